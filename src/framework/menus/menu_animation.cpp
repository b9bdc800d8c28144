#include "framework/menus/menu_not_typed.h"

namespace Vesk {

// The menu's own animation controller plays the authored "Load" and "Unload" animations.
void MenuNotTyped::FindAnimator() {}

void MenuNotTyped::SetTrigger(std::string_view) {}

}  // namespace Vesk
