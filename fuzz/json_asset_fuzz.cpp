// Feeds arbitrary bytes to every authored JSON asset the way the game reads them: as the file of
// the tuning, the VIP list, the palette, the language list, the menu list and the shop catalogue,
// each loaded by its own loader, and the catalogue initialised against a save. Every mistake must
// be logged and defaulted, never crash, throw or hang.
#include <cstddef>
#include <cstdint>

#include "engine/assets/paths.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "framework/device/color_list.h"
#include "framework/device/languages.h"
#include "framework/menus/menu_list.h"
#include "fuzz_folder.h"
#include "game/character_vip_list.h"
#include "game/setting.h"
#include "shop/catalogue.h"
#include "shop/catalogue_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size) {
    const std::string& folder = Fuzz::ProcessFolder("json-asset-fuzz");
    Engine::ResetAll();
    Engine::Paths::SetDataDir(folder);
    Engine::Paths::SetPersistentDir(folder);
    Engine::LogCapture quiet;
    for (const char* asset : {"Datas/Games.Setting.json", "Datas/Games.CharacterVipList.json",
                              "Datas/Vesk.ColorList.json", "Datas/Vesk.LangueList.json",
                              "Datas/Vesk.MenuManagers.MenuList.json", "shop/Shop.json"}) {
        Fuzz::WriteFile(folder + "/" + asset, _data, _size);
    }
    Games::Setting::Load();
    for (const auto& gradient : Games::Setting::HairColors())
        (void)gradient.Evaluate(0.5f);
    (void)Games::Setting::HairBlinkAnimationCurve().Evaluate(0.5f);
    (void)Games::Setting::DisplayTutoAfter(3);
    (void)Games::Setting::LevelProgressionFor(7);
    Games::CharacterVipList::Load();
    (void)Vesk::ColorList::GetColor("UI_Primary");
    (void)Vesk::Languages::LangueList::LoadResource();
    (void)Vesk::MenuManagers::MenuList::List();
    auto shop = Shops::LoadShop();
    shop->Initialize();
    return 0;
}
