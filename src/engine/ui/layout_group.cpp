#include "engine/ui/layout_group.h"

namespace Engine::UI {

float LayoutGroup::AlignX() const {
    switch (childAlignment) {
        case ChildAlignment::UpperCenter:
        case ChildAlignment::MiddleCenter:
            return 0.5f;
        case ChildAlignment::UpperRight:
        case ChildAlignment::MiddleRight:
            return 1.0f;
        default:
            return 0.0f;
    }
}

float LayoutGroup::AlignY() const {
    switch (childAlignment) {
        case ChildAlignment::MiddleLeft:
        case ChildAlignment::MiddleCenter:
        case ChildAlignment::MiddleRight:
            return 0.5f;
        default:
            return 0.0f;
    }
}

}  // namespace Engine::UI
