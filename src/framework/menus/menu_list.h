#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/json.h"

#include "framework/core/asset_single.h"

namespace Vesk::MenuManagers {

// One entry of the menu list: which scene holds the menu of a class.
struct Data {
    std::string name;
    std::string type;   // qualified class name, "Menus.Home"
    std::string scene;  // "Menu_Home"

    const std::string& Name() const { return name; }
    const std::string& Type() const { return type; }
    const std::string& Scene() const { return scene; }
    bool operator==(const Data&) const = default;
};

// Every menu class with its scene, authored in data/Datas/Vesk.MenuManagers.MenuList.json.
class MenuList : public AssetSingle<MenuList> {
  public:
    static constexpr std::string_view kClassName = "Vesk.MenuManagers.MenuList";
    static constexpr std::string_view kAssetPath = "Datas";

    std::vector<Data> list;

    // The loaded list (loaded on first use when the start-up has not done it).
    static std::vector<Data>& List();
    static void AddData(std::string _name, std::string _type, std::string _scene);
    static void AddData(Data _data);
    static void RemoveData(const Data& _data);

    void FromJson(const Engine::OrderedJson& _json);
};

}  // namespace Vesk::MenuManagers
