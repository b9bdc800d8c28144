#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "ui/flying_icon.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace Menus {

// A like or dislike icon of the progress bar's pools, flying from a cut strand to the gauge.
// Free while its node is inactive. Positions are interface world positions (screen pixels).
class FloatingLike : public Vesk::FlyingIcon {
  public:
    void ShowPlusMoins(Engine::Vector2 _from, Engine::Vector2 _to, float _duration);
    // Waits _delay real seconds, then half of _duration, and flies in the other half.
    void Show(Engine::Vector2 _from, Engine::Vector2 _to, float _duration, float _delay);
};

}  // namespace Menus
