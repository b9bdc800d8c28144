/*
 * Holds the table that maps a menu class to its scene, filled from JSON and editable at run time.
 * Each accessor goes through List(), so the asset is loaded on first need. FromJson checks entries
 * one by one: a bad one is reported and skipped while the rest still load.
 */
#include "framework/menus/menu_list.h"

#include <algorithm>

#include "engine/log/log.h"

namespace Vesk::MenuManagers {

std::vector<Data>& MenuList::List() {
    MenuList* menus = instance() ? instance() : LoadResource();
    return menus->list;
}

void MenuList::AddData(std::string _name, std::string _type, std::string _scene) {
    AddData(Data{std::move(_name), std::move(_type), std::move(_scene)});
}

void MenuList::AddData(Data _data) {
    // Changes the list in memory only, with no check for an entry of the same type.
    List().push_back(std::move(_data));
}

void MenuList::RemoveData(const Data& _data) {
    auto& entries = List();
    // All three fields must match, and only the first equal entry is removed.
    auto it = std::find(entries.begin(), entries.end(), _data);
    if (it != entries.end())
        entries.erase(it);
}

void MenuList::FromJson(const Engine::OrderedJson& _json) {
    constexpr const char* kSource = "Datas/Vesk.MenuManagers.MenuList.json";
    auto it = _json.find("list");
    if (it == _json.end())
        return;
    if (!it->is_array()) {
        Engine::Log::Warning("The menu list's \"list\" is not a list: no menu can be opened");
        return;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        const auto& item = (*it)[i];
        const std::string where = std::string(kSource) + ", entry " + std::to_string(i);
        if (!item.is_object()) {
            Engine::Log::Warning(where + " is not an object: it is skipped");
            continue;
        }
        bool ok = true;
        // A missing key gives an empty text and leaves ok alone, while a wrong type clears ok.
        auto text = [&](const char* _key) {
            auto v = item.find(_key);
            if (v == item.end())
                return std::string();
            if (!v->is_string()) {
                Engine::Log::Warning(where + ": \"" + _key + "\" should be a text");
                ok = false;
                return std::string();
            }
            return v->get<std::string>();
        };
        Data entry{text("name"), text("type"), text("scene")};
        // The wrong type was already reported, so the entry is dropped without a second warning,
        // even if only the name was bad.
        if (!ok)
            continue;
        // A missing name is accepted; type and scene are required.
        if (entry.type.empty() || entry.scene.empty()) {
            Engine::Log::Warning(where + " has no \"type\" or \"scene\" text: it is skipped");
            continue;
        }
        list.push_back(std::move(entry));
    }
}

}  // namespace Vesk::MenuManagers
