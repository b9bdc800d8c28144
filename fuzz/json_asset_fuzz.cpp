// Feeds arbitrary bytes to every JSON file the game reads, the way it reads them: as the file of
// the tuning, the VIP list, the palette, the language list, the menu list, the shop catalogue,
// the customer assets (template, mood and eye sets, hair pattern, hat), a tool template, the two
// SDK resources and the remote values, each loaded by its own loader, and the catalogue
// initialised against a save. Every mistake must be logged and defaulted, never crash, throw or
// hang.
#include <cstddef>
#include <cstdint>

#include "characters/character_asset.h"
#include "cutters/cutter_template.h"
#include "engine/assets/paths.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "framework/device/color_list.h"
#include "framework/device/languages.h"
#include "framework/menus/menu_list.h"
#include "fuzz_folder.h"
#include "game/character_vip_list.h"
#include "game/setting.h"
#include "services/local/remote_values.h"
#include "services/sdk/vantor_internal.h"
#include "shop/catalogue.h"
#include "shop/catalogue_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size) {
    const std::string& folder = Fuzz::ProcessFolder("json-asset-fuzz");
    Engine::ResetAll();
    Engine::Paths::SetDataDir(folder);
    Engine::Paths::SetPersistentDir(folder);
    Engine::LogCapture quiet;
    for (const char* asset :
         {"Datas/Games.Setting.json", "Datas/Games.CharacterVipList.json",
          "Datas/Vesk.ColorList.json", "Datas/Vesk.LangueList.json",
          "Datas/Vesk.MenuManagers.MenuList.json", "shop/Shop.json", "characters/fuzz.json",
          "cutters/fuzz.json", "sdk/VantorSettings.json", "sdk/VantorConstants.json",
          Vantor::Local::RemoteValues::kFileName}) {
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
    namespace Characters = Games::CharacterAssets;
    (void)Characters::LoadCharacter("characters/fuzz.json");
    (void)Characters::LoadMoodSet("characters/fuzz.json");
    (void)Characters::LoadEyeSet("characters/fuzz.json");
    (void)Characters::LoadHairPattern("characters/fuzz.json");
    (void)Characters::LoadHat("characters/fuzz.json");
    (void)Games::CutterTemplate::Load("cutters/fuzz.json");
    auto shop = Shops::LoadShop();
    shop->Initialize();
    (void)Vantor::VantorInternal::ConfigurationObject();
    (void)Vantor::VantorInternal::ConfigurationConstants();
    Vantor::Local::RemoteValues::Start();
    (void)Vantor::Local::RemoteValues::GetValue("CPEvery", "3");
    return 0;
}
