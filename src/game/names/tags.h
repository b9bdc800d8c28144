/*
 * Holds the tag names as compile-time string views, with List() returning them as one vector that
 * is filled by hand in names.cpp and must be extended there along with the constants.
 */
#pragma once

#include <string_view>
#include <vector>

namespace Games {

struct Tags {
    static constexpr std::string_view Untagged = "Untagged";
    static constexpr std::string_view Respawn = "Respawn";
    static constexpr std::string_view Finish = "Finish";
    static constexpr std::string_view EditorOnly = "EditorOnly";
    static constexpr std::string_view MainCamera = "MainCamera";
    static constexpr std::string_view Player = "Player";
    static constexpr std::string_view GameController = "GameController";
    static constexpr std::string_view FxTemporaire = "FxTemporaire";

    static const std::vector<std::string_view>& List();
};

}  // namespace Games
