#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/json.h"

namespace Games {

// The VIP customer templates (asset paths), one of which closes every ordinary level.
class CharacterVipList {
  public:
    static constexpr std::string_view kClassName = "Games.CharacterVipList";
    static constexpr std::string_view kAssetPath = "Datas";

    std::vector<std::string> _vips;

    void FromJson(const Engine::OrderedJson& _json);

    // Loads the asset and copies its list into the static list.
    static void Load();
    static const std::vector<std::string>& Vips();
    // A uniformly random template from the global generator; _level is not used. An empty list
    // logs an error and gives an empty path.
    static std::string GetVipCharacter(int _level);
};

}  // namespace Games
