#include "engine/scene/node.h"
#include "engine/ui/animator.h"
#include "framework/menus/menu_not_typed.h"

namespace Vesk {

// The menu's own animation controller plays the authored "Load" and "Unload" animations. A menu
// without one simply opens and closes after its authored times.
void MenuNotTyped::FindAnimator() {
    animator = Engine::Ref<Engine::Component>(GetNode().GetComponent<Engine::Animator>());
}

void MenuNotTyped::SetTrigger(std::string_view _trigger) {
    if (auto* found = static_cast<Engine::Animator*>(animator.Get())) {
        found->SetTrigger(std::string(_trigger));
    }
}

}  // namespace Vesk
