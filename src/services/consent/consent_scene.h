#pragma once

#include <string_view>

namespace Vantor {

inline constexpr std::string_view kConsentSceneName = "Menu_ConsentWindow";

// Registers the scene of the consent window: a dimmed backdrop, a panel with the shield, the
// title, the short text and the two answer buttons.
void RegisterConsentScene();

}  // namespace Vantor
