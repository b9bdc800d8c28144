/*
 * Reads the VIP paths from the asset into an instance, copies them to a static list and serves
 * queries from that list. Load must run first, and again after a reset, or the queries see an
 * empty list.
 */
#include "game/character_vip_list.h"

#include "engine/core/reset.h"
#include "framework/core/asset_single.h"
#include "framework/core/list_extensions.h"
#include "game/data_reader.h"

namespace Games {
namespace {

std::vector<std::string>& StaticVips() {
    static std::vector<std::string> vips;
    // The initializer runs once, so the reset is registered a single time.
    static bool registered = [] {
        Engine::RegisterReset("Games::CharacterVipList", [] { StaticVips().clear(); });
        return true;
    }();
    (void)registered;
    return vips;
}

}  // namespace

void CharacterVipList::FromJson(const Engine::OrderedJson& _json) {
    DataReader(_json, "Datas/Games.CharacterVipList.json").Read("_vips", _vips);
}

void CharacterVipList::Load() {
    // Assignment replaces the earlier contents, so loading twice does not duplicate entries.
    StaticVips() = Vesk::AssetSingle<CharacterVipList>::LoadResource()->_vips;
}

const std::vector<std::string>& CharacterVipList::Vips() {
    return StaticVips();
}

std::string CharacterVipList::GetVipCharacter(int) {
    return Vesk::ListExtensions::RandomItem(StaticVips());
}

}  // namespace Games
