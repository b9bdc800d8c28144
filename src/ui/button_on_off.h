#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace Vesk {

// A two-sprite switch for settings such as sound and vibration.
class ButtonOnOff : public Engine::Component {
  public:
    bool state = false;
    Engine::Ref<Engine::UI::Image> image;
    std::shared_ptr<Engine::Render::Sprite> spriteOn;
    std::shared_ptr<Engine::Render::Sprite> spriteOff;

    void SetState(bool _value);
    void SwitchState() { SetState(!state); }
};

}  // namespace Vesk
