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
    List().push_back(std::move(_data));
}

void MenuList::RemoveData(const Data& _data) {
    auto& entries = List();
    auto it = std::find(entries.begin(), entries.end(), _data);
    if (it != entries.end())
        entries.erase(it);
}

void MenuList::FromJson(const nlohmann::json& _json) {
    auto it = _json.find("list");
    if (it == _json.end())
        return;
    if (!it->is_array()) {
        Engine::Log::Warning("The menu list's \"list\" is not a list: no menu can be opened");
        return;
    }
    for (const auto& item : *it) {
        auto text = [&item](const char* _key) {
            auto v = item.find(_key);
            return v != item.end() && v->is_string() ? v->get<std::string>() : std::string();
        };
        if (!item.is_object() || text("type").empty() || text("scene").empty()) {
            Engine::Log::Warning(
                "A menu list entry has no \"type\" or \"scene\" text: it is skipped");
            continue;
        }
        list.push_back(Data{text("name"), text("type"), text("scene")});
    }
}

}  // namespace Vesk::MenuManagers
