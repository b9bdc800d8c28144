#include "game/character_vip_list.h"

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
    constexpr const char* kSource = "Datas/Games.CharacterVipList.json";
    if (!_json.is_object()) {
        Engine::Log::Warning(std::string(kSource) +
                             " is not a JSON object; the VIP list is left empty");
        return;
    }
    DataReader(_json, kSource).Read("_vips", _vips);
}

void CharacterVipList::Load() {
    StaticVips() = Vesk::AssetSingle<CharacterVipList>::LoadResource()->_vips;
}

const std::vector<std::string>& CharacterVipList::Vips() {
    return StaticVips();
}

std::string CharacterVipList::GetVipCharacter(int) {
    return Vesk::ListExtensions::RandomItem(StaticVips());
}

}  // namespace Games
