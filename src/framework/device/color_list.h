#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/json.h"

#include "engine/core/math.h"
#include "framework/core/asset_single.h"

namespace Vesk {

struct ColorData {
    std::string Name = "NoName";
    Engine::Color Color = Engine::Color::White();
};

// The named palette of the interface, authored in data/Datas/Vesk.ColorList.json.
class ColorList : public AssetSingle<ColorList> {
  public:
    static constexpr std::string_view kClassName = "Vesk.ColorList";
    static constexpr std::string_view kAssetPath = "Datas";
    // A wrong name shows on screen in this colour.
    static constexpr Engine::Color DEFAULT_COLOR{1.0f, 0.0f, 1.0f, 1.0f};

    std::vector<ColorData> list;

    // The loaded palette (loaded on first use when the start-up has not done it).
    static std::vector<ColorData>& List();
    static Engine::Color GetColor(const std::string& _name);
    static void SetColor(const std::string& _name, Engine::Color _color);
    static std::vector<std::string> ColorNameList();

    void FromJson(const Engine::OrderedJson& _json);
};

}  // namespace Vesk
