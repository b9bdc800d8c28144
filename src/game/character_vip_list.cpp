/*
 * Keeps one program-wide list of VIP paths: FromJson filters the JSON entries into an instance,
 * Load copies them to the static list, and both getters read only that. Until Load runs, and again
 * after a reset, they see an empty list.
 */
#include "game/character_vip_list.h"

#include "engine/assets/paths.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "framework/core/asset_single.h"
#include "framework/core/list_extensions.h"
#include "game/data_reader.h"

namespace Games {
namespace {

std::vector<std::string>& StaticVips() {
    static std::vector<std::string> vips;
    static bool registered = [] {
        Engine::RegisterReset("Games::CharacterVipList", [] { StaticVips().clear(); });
        return true;
    }();
    (void)registered;
    return vips;
}

}  // namespace

void CharacterVipList::FromJson(const Engine::OrderedJson& _json) {
    DataReader reader(_json, "Datas/Games.CharacterVipList.json");
    // Starts from the current entries, so they are filtered again if Read leaves the vector
    // untouched.
    std::vector<std::string> vips = _vips;
    reader.Read("_vips", vips);
    _vips.clear();
    for (size_t i = 0; i < vips.size(); ++i) {
        std::string why;
        // Moved only once it resolves, so the warning can still print it. If entry 1 of three
        // fails, entry 2 lands at index 1.
        if (Engine::Paths::ResolveData(vips[i], nullptr, &why))
            _vips.push_back(std::move(vips[i]));
        else
            Engine::Log::Warning(std::string("Datas/Games.CharacterVipList.json: \"_vips[") +
                                 std::to_string(i) + "]\" names \"" + vips[i] + "\", which " + why +
                                 ": it is left out");
    }
}

void CharacterVipList::Load() {
    StaticVips() = Vesk::AssetSingle<CharacterVipList>::LoadResource()->_vips;
}

// Refers to the shared list itself: a later Load or reset changes what the holder sees.
const std::vector<std::string>& CharacterVipList::Vips() {
    return StaticVips();
}

std::string CharacterVipList::GetVipCharacter(int) {
    return Vesk::ListExtensions::RandomItem(StaticVips());
}

}  // namespace Games
