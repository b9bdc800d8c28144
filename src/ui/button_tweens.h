#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace Vesk::ButtonTweens {

// A relative, blendable change of a node's uniform scale: several running at once add up.
Engine::Tween AddScale(Engine::Node* _node, float _change, float _duration, Engine::Ease _ease);

// The idle sway and breathing of a button icon, built paused: the icon turns from -_rotation
// to +_rotation degrees over _duration (InOutQuad, the start angle set at once) while its
// scale gains _scale over the first half and gives it back over the second (InOutSine); the
// whole plays back and forth forever.
Engine::Tween IdleLoop(Engine::Node* _icon, float _rotation, float _scale, float _duration);

// Pointer over / away: +/- _hoverScale in 0.25 s (OutBack).
void Hover(Engine::Node* _icon, float _hoverScale, bool _entering);
// Press squash: -_clickScale in 0.25 s (OutCubic), then +_clickScale in 0.25 s (OutBack).
void Press(Engine::Node* _icon, float _clickScale);

}  // namespace Vesk::ButtonTweens
