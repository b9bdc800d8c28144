#include "game/character_templates.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "characters/character_asset.h"
#include "engine/assets/paths.h"
#include "engine/core/reset.h"
#include "engine/render/texture_cache.h"
#include "framework/core/json_file.h"

namespace Games::Levels::CharacterTemplates {
namespace {

struct Cache {
    // A path that could not be read stays here without a template, so it is reported once.
    std::map<std::string, std::optional<CharacterTemplate>> templates;
    std::set<std::string> prefetched;
};

Cache& C() {
    static Cache cache;
    static bool registered = [] {
        Engine::RegisterReset("Games::Levels::CharacterTemplates", [] { C() = Cache{}; });
        return true;
    }();
    (void)registered;
    return cache;
}

bool EndsWith(const std::string& _text, const char* _end) {
    std::string end(_end);
    return _text.size() >= end.size() &&
           _text.compare(_text.size() - end.size(), end.size(), end) == 0;
}

// The pictures a template file names, directly or through the files it names (mood sets,
// patterns, hats, layout). Hair pattern images and faces are read back by the game, so they
// are asked for readable.
void CollectImages(const Engine::OrderedJson& _json, bool _readable, std::set<std::string>& _files,
                   std::vector<Engine::Render::Textures::PreloadItem>& _images) {
    if (_json.is_string()) {
        const std::string& text = _json.get_ref<const std::string&>();
        if (EndsWith(text, ".png")) {
            _images.push_back({text, _readable});
        } else if (EndsWith(text, ".json") && _files.insert(text).second) {
            if (auto json = Vesk::ReadJsonFile(Engine::Paths::Data(text)))
                CollectImages(*json, false, _files, _images);
        }
    } else if (_json.is_array()) {
        for (const auto& item : _json)
            CollectImages(item, _readable, _files, _images);
    } else if (_json.is_object()) {
        for (auto it = _json.begin(); it != _json.end(); ++it) {
            bool readable = _readable || it.key() == "image" || it.key() == "faces";
            CollectImages(it.value(), readable, _files, _images);
        }
    }
}

}  // namespace

const CharacterTemplate* Get(const std::string& _path) {
    auto it = C().templates.find(_path);
    if (it == C().templates.end()) {
        std::optional<CharacterTemplate> decoded;
        if (!_path.empty())
            decoded = CharacterAssets::LoadCharacter(_path);
        it = C().templates.emplace(_path, std::move(decoded)).first;
    }
    return it->second ? &*it->second : nullptr;
}

void Prefetch(const std::string& _path) {
    if (_path.empty() || C().templates.count(_path) || !C().prefetched.insert(_path).second)
        return;
    auto json = Vesk::ReadJsonFile(Engine::Paths::Data(_path));
    if (!json)
        return;
    std::set<std::string> files{_path};
    std::vector<Engine::Render::Textures::PreloadItem> images;
    CollectImages(*json, false, files, images);
    Engine::Render::Textures::Preload(images);
}

bool Prefetching() {
    return Engine::Render::Textures::PendingPreloads() > 0;
}

bool IsDecoded(const std::string& _path) {
    return C().templates.count(_path) > 0;
}

}  // namespace Games::Levels::CharacterTemplates
