/*
 * Keeps integer settings in a map in memory and mirrors it to one JSON file. The first access
 * loads the file, and a change rewrites it whole from the map. A file that cannot be loaded is
 * left in place until the first change, which moves it aside before writing a new one.
 */
#include "engine/assets/preferences.h"

#include <map>
#include <mutex>

#include "engine/assets/files.h"
#include "engine/assets/json.h"
#include "engine/assets/paths.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"

namespace Engine::Preferences {
namespace {

struct Store {
    bool loaded = false;
    bool damaged = false;  // the file failed to load and has not been set aside yet
    std::map<std::string, int> values;
};

// Like the save records: the newest three damaged files are kept beside the new one.
constexpr const char* kDamagedSuffix = ".damaged";
constexpr int kDamagedCopiesKept = 3;

Store& S() {
    static Store store;
    static bool registered = [] {
        // After a reset the next access reads the file again.
        RegisterReset("Engine::Preferences", [] { S() = Store{}; });
        return true;
    }();
    (void)registered;
    return store;
}

std::string FilePath() {
    return Paths::Persistent(kFileName);
}

Store& Loaded() {
    Store& s = S();
    if (s.loaded)
        return s;
    // Set before reading, so a damaged file is warned about once and not on every access.
    s.loaded = true;
    std::string path = FilePath();
    if (!Files::Exists(path))
        return s;
    std::string error;
    auto json = Json::LoadFile(path, &error);
    if (!json || !json->is_object()) {
        Log::Warning("The preferences file " + path + " is damaged (" +
                     (json ? std::string("not an object") : error) +
                     "); starting from empty preferences");
        s.damaged = true;
        return s;
    }
    for (auto it = json->begin(); it != json->end(); ++it) {
        const auto& v = it.value();
        int32_t n = 0;
        if (Json::ToInt32(v, n) == Json::NumberRead::Ok) {
            s.values[it.key()] = n;
            continue;
        }
        // The entry never enters the map, so the next write drops it from the file.
        Log::Warning("The preference \"" + it.key() + "\" in " + path +
                     " is not a 32-bit integer and is ignored");
    }
    return s;
}

void Write() {
    Store& s = S();
    const std::string path = FilePath();
    if (s.damaged && Files::Exists(path)) {
        std::string why;
        if (!Files::MoveAside(path, kDamagedSuffix, kDamagedCopiesKept, &why)) {
            Log::Error(
                "The damaged preferences file could not be set aside, so it was not "
                "replaced: " +
                why);
            // The damaged flag stays set, so the next change tries again. The new value lives only
            // in memory until then.
            return;
        }
        Log::Warning("The damaged preferences file " + path + " was kept as " + path +
                     kDamagedSuffix + " before being replaced");
    }
    s.damaged = false;
    // Starts as an object so that an empty map is written as {} and not as null, which Loaded
    // would refuse as damaged.
    OrderedJson json = OrderedJson::object();
    for (const auto& [key, value] : S().values)
        json[key] = value;
    std::string error;
    // A failed write loses nothing in memory: the next change writes the whole map again.
    if (!Files::WriteAtomic(path, Json::Dump(json), &error)) {
        Log::Error("The preferences could not be saved: " + error);
    }
}

}  // namespace

bool HasKey(const std::string& _key) {
    return Loaded().values.count(_key) != 0;
}

int GetInt(const std::string& _key, int _default) {
    const Store& s = Loaded();
    auto it = s.values.find(_key);
    return it == s.values.end() ? _default : it->second;
}

void SetInt(const std::string& _key, int _value) {
    // Loading comes first because Write replaces the whole file: entries not yet read would be
    // lost.
    Loaded().values[_key] = _value;
    Write();
}

void DeleteKey(const std::string& _key) {
    if (Loaded().values.erase(_key) != 0)
        Write();
}

}  // namespace Engine::Preferences
