/*
 * Gives each input axis a compile-time name, so code refers to an axis by identifier and a
 * misspelt one fails to compile instead of failing at lookup. The text of each constant equals its
 * identifier, and the two should be changed together.
 */
#pragma once

#include <string_view>
#include <vector>

namespace Games {

// The input axes of the project. The game plays by touch only; these mirror its input
// settings.
struct Inputs {
    // These views point at string literals, so copies of them stay valid for the whole run.
    static constexpr std::string_view Submit = "Submit";
    static constexpr std::string_view Cancel = "Cancel";
    static constexpr std::string_view Horizontal = "Horizontal";
    static constexpr std::string_view Vertical = "Vertical";
    // The sticks and the directional pad take two axes each, horizontal and vertical; the
    // triggers, bumpers and buttons take one each.
    static constexpr std::string_view PlayerA_LeftStickHorizontal = "PlayerA_LeftStickHorizontal";
    static constexpr std::string_view PlayerA_LeftStickVertical = "PlayerA_LeftStickVertical";
    static constexpr std::string_view PlayerA_RightStickHorizontal = "PlayerA_RightStickHorizontal";
    static constexpr std::string_view PlayerA_RightStickVertical = "PlayerA_RightStickVertical";
    static constexpr std::string_view PlayerA_DirectionalPadHorizontal =
        "PlayerA_DirectionalPadHorizontal";
    static constexpr std::string_view PlayerA_DirectionalPadVertical =
        "PlayerA_DirectionalPadVertical";
    static constexpr std::string_view PlayerA_LeftTrigger = "PlayerA_LeftTrigger";
    static constexpr std::string_view PlayerA_RightTrigger = "PlayerA_RightTrigger";
    static constexpr std::string_view PlayerA_AButton = "PlayerA_AButton";
    static constexpr std::string_view PlayerA_BButton = "PlayerA_BButton";
    static constexpr std::string_view PlayerA_XButton = "PlayerA_XButton";
    static constexpr std::string_view PlayerA_YButton = "PlayerA_YButton";
    static constexpr std::string_view PlayerA_LeftBumper = "PlayerA_LeftBumper";
    static constexpr std::string_view PlayerA_RightBumper = "PlayerA_RightBumper";
    static constexpr std::string_view PlayerA_ViewButton = "PlayerA_ViewButton";
    static constexpr std::string_view PlayerA_MenuButton = "PlayerA_MenuButton";
    static constexpr std::string_view PlayerA_LeftStickButton = "PlayerA_LeftStickButton";
    static constexpr std::string_view PlayerA_RightStickButton = "PlayerA_RightStickButton";

    // Returns a reference to a const vector, so callers can walk the names without copying or
    // changing them.
    static const std::vector<std::string_view>& List();
};

}  // namespace Games
