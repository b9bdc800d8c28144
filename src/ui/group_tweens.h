#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace Engine {
class Node;
namespace UI {
class CanvasGroup;
}
}  // namespace Engine

namespace Vesk {

// Tweens of an opacity group and of a node's uniform scale that outlive what they animate:
// once the group or node is gone they set nothing.
namespace GroupTweens {
// From the opacity read when the tween starts.
Engine::Tween AlphaTo(const Engine::Ref<Engine::UI::CanvasGroup>& _group, float _to,
                      float _duration);
Engine::Tween AlphaFromTo(const Engine::Ref<Engine::UI::CanvasGroup>& _group, float _from,
                          float _to, float _duration);
// From the scale read when the tween starts (its x).
Engine::Tween ScaleTo(const Engine::Ref<Engine::Node>& _node, float _to, float _duration);
Engine::Tween ScaleFromTo(const Engine::Ref<Engine::Node>& _node, float _from, float _to,
                          float _duration);
// The fade and swell of a flying icon, inserted into _sequence at _at: opacity to 1 over a
// quarter of _duration, held 0.8 of it, to 0 over a tenth; scale from 0.5 to _scale over a
// quarter (OutBack), held half, back to 0.5 over a quarter.
void InsertFlyingFade(Engine::Tween& _sequence, float _at,
                      const Engine::Ref<Engine::UI::CanvasGroup>& _group,
                      const Engine::Ref<Engine::Node>& _node, float _scale, float _duration);
}  // namespace GroupTweens

}  // namespace Vesk
