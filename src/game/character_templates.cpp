#include "game/character_templates.h"

#include <map>
#include <memory>
#include <optional>

#include "characters/character_asset.h"
#include "engine/core/reset.h"

namespace Games::Levels::CharacterTemplates {
namespace {

struct Cache {
    // A path that could not be read stays here without a template, so it is reported once.
    std::map<std::string, std::optional<CharacterTemplate>> templates;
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

}  // namespace Games::Levels::CharacterTemplates
