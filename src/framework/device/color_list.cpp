/*
 * Looks up and edits the named colours of one shared palette, and fills it from JSON. The static
 * methods reach the palette through List(), which loads it when no instance exists yet. Bad JSON
 * entries are logged and either skipped or kept with defaults, so one mistake does not lose the
 * rest.
 */
#include "framework/device/color_list.h"

#include "engine/log/log.h"
#include "framework/core/json_color.h"

namespace Vesk {

std::vector<ColorData>& ColorList::List() {
    // The returned reference is to the palette's own list, so changes made through it are seen by
    // every later lookup.
    ColorList* palette = instance() ? instance() : LoadResource();
    return palette->list;
}

Engine::Color ColorList::GetColor(const std::string& _name) {
    for (const ColorData& entry : List()) {
        // With duplicate names the first entry wins, here and in SetColor(), so a colour that was
        // set is the one read back.
        if (entry.Name == _name)
            return entry.Color;
    }
    return DEFAULT_COLOR;
}

// Changes existing entries only; an unknown name adds nothing. Setters already showing the old
// colour keep it until ColorSetter::SetColors() runs.
void ColorList::SetColor(const std::string& _name, Engine::Color _color) {
    for (ColorData& entry : List()) {
        if (entry.Name == _name) {
            entry.Color = _color;
            return;
        }
    }
}

std::vector<std::string> ColorList::ColorNameList() {
    std::vector<std::string> names;
    for (const ColorData& entry : List())
        names.push_back(entry.Name);
    return names;
}

void ColorList::FromJson(const Engine::OrderedJson& _json) {
    constexpr const char* kSource = "Datas/Vesk.ColorList.json";
    auto it = _json.find("list");
    if (it == _json.end())
        return;
    if (!it->is_array()) {
        Engine::Log::Warning("The palette's \"list\" is not a list: the palette stays empty");
        return;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        const auto& item = (*it)[i];
        const std::string where = std::string(kSource) + ", entry " + std::to_string(i);
        ColorData entry;
        if (!item.is_object()) {
            Engine::Log::Warning(where + " is not an object: it is skipped");
            continue;
        }
        // A missing "Name" keeps the default "NoName" and the entry stays, whereas a "Name" of the
        // wrong type drops the entry.
        if (auto name = item.find("Name"); name != item.end()) {
            if (name->is_string()) {
                entry.Name = name->get<std::string>();
            } else {
                Engine::Log::Warning(where + ": \"Name\" should be a text: it is skipped");
                continue;
            }
        }
        if (auto color = item.find("Color"); color != item.end()) {
            if (auto value = ColorFromJson(*color)) {
                entry.Color = *value;
            } else {
                Engine::Log::Warning("The palette colour \"" + entry.Name +
                                     "\" is not \"#RRGGBB\", \"#RRGGBBAA\" or "
                                     "{\"r\", \"g\", \"b\", \"a\"} numbers: it stays white");
            }
        }
        // Appends without clearing, so reading a second document adds to the entries already
        // there.
        list.push_back(std::move(entry));
    }
}

}  // namespace Vesk
