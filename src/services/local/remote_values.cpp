#include "services/local/remote_values.h"

#include <filesystem>
#include <map>
#include <optional>

#include "engine/assets/files.h"
#include "engine/assets/json.h"
#include "engine/assets/paths.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace Vantor::Local::RemoteValues {
namespace {

// What was last seen of the file, so an unchanged file is neither re-read nor re-reported.
struct FileStamp {
    bool exists = false;
    std::filesystem::file_time_type time{};
    std::uintmax_t size = 0;
    bool operator==(const FileStamp&) const = default;
};

struct State {
    bool ready = false;
    std::map<std::string, std::string> values;
    Vesk::Multicast<> onUpdated;
    std::optional<FileStamp> stamp;
    std::string content;  // the last content read, good or not
    bool contentKnown = false;
    double lastCheck = 0.0;
    Engine::Ref<Engine::Node> watcher;
};

State& S() {
    static State state;
    static bool registered = [] {
        Engine::RegisterReset("Vantor::Local::RemoteValues", [] { S() = State{}; });
        return true;
    }();
    (void)registered;
    return state;
}

FileStamp Stamp(const std::string& _path) {
    FileStamp stamp;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(_path, ec))
        return stamp;
    stamp.exists = true;
    stamp.time = std::filesystem::last_write_time(_path, ec);
    stamp.size = std::filesystem::file_size(_path, ec);
    return stamp;
}

// Parses the content; on a fault logs one line naming the file and gives nothing.
std::optional<std::map<std::string, std::string>> Parse(const std::string& _content,
                                                        const std::string& _path) {
    std::string error;
    auto json = Engine::Json::Parse(_content, _path, &error);
    const std::string keep = "; the last good remote values stay in force";
    if (!json) {
        Engine::Log::Warning("The remote values file is not JSON (" + error + ")" + keep);
        return std::nullopt;
    }
    if (!json->is_object()) {
        Engine::Log::Warning("The remote values file " + _path +
                             " is not an object of key to text" + keep);
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    for (auto it = json->begin(); it != json->end(); ++it) {
        if (!it.value().is_string()) {
            Engine::Log::Warning("The remote values file " + _path +
                                 " holds a value that is not a text (key \"" + it.key() + "\")" +
                                 keep);
            return std::nullopt;
        }
        values[it.key()] = it.value().get<std::string>();
    }
    return values;
}

// Reads the file when it changed; returns true when the values were replaced.
bool Refresh() {
    State& s = S();
    std::string path = Engine::Paths::Persistent(kFileName);
    FileStamp stamp = Stamp(path);
    if (s.stamp && *s.stamp == stamp)
        return false;
    s.stamp = stamp;
    std::string content;
    if (stamp.exists) {
        std::string error;
        Engine::ReadResult read =
            Engine::Files::Read(path, content, Engine::Files::kDefaultMaxBytes, &error);
        if (read != Engine::ReadResult::Ok) {
            Engine::Log::Warning("The remote values file " + path + " cannot be read (" + error +
                                 "); the last good remote values stay in force");
            return false;
        }
    }
    if (s.contentKnown && content == s.content)
        return false;
    s.content = content;
    s.contentKnown = true;
    if (!stamp.exists) {
        bool had = !s.values.empty();
        s.values.clear();
        return had;
    }
    auto values = Parse(content, path);
    if (!values)
        return false;
    s.values = std::move(*values);
    return true;
}

}  // namespace

void Start() {
    State& s = S();
    if (s.ready)
        return;
    Refresh();
    s.ready = true;
    s.lastCheck = Engine::Time::RealNow();
    Engine::Node* node = Engine::Node::Create(std::string(RemoteValuesWatcher::kNodeName));
    node->SetSurvivesSceneChanges();
    node->AddComponent<RemoteValuesWatcher>();
    s.watcher = Engine::Ref<Engine::Node>(node);
    s.onUpdated.Invoke();
}

bool IsReady() {
    return S().ready;
}

std::string GetValue(const std::string& _key, const std::string& _default) {
    const auto& values = S().values;
    auto it = values.find(_key);
    return it == values.end() ? _default : it->second;
}

Vesk::Multicast<>& OnUpdated() {
    return S().onUpdated;
}

void Poll() {
    State& s = S();
    if (!s.ready)
        return;
    double now = Engine::Time::RealNow();
    if (now - s.lastCheck < kCheckInterval)
        return;
    CheckNow();
}

void CheckNow() {
    State& s = S();
    if (!s.ready)
        return;
    s.lastCheck = Engine::Time::RealNow();
    if (Refresh())
        s.onUpdated.Invoke();
}

}  // namespace Vantor::Local::RemoteValues
