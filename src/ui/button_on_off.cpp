/*
 * Stores an on/off state and, when an image is set, shows the matching sprite.
 */
#include "ui/button_on_off.h"

namespace Vesk {

void ButtonOnOff::SetState(bool _value) {
    state = _value;
    if (Engine::UI::Image* target = image.Get())
        target->SetSprite(state ? spriteOn : spriteOff);
}

}  // namespace Vesk
