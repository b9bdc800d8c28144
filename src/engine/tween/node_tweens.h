#pragma once

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace Engine {

class Node;

// Tweens of a node's transform. Each reads its start when it starts, is owned by the node (it
// ends quietly when the node dies) and ends exactly on the target.
namespace Tweens {
Tween MoveTo(Node* _node, Vector3 _world, float _duration);
Tween LocalMoveTo(Node* _node, Vector3 _local, float _duration);
Tween ScaleTo(Node* _node, Vector2 _scale, float _duration);
inline Tween ScaleTo(Node* _node, float _scale, float _duration) {
    return ScaleTo(_node, Vector2(_scale, _scale), _duration);
}
// Turns the short way round to _degrees (local rotation).
Tween RotateTo(Node* _node, float _degrees, float _duration);
// A uniform punch of the local scale, back exactly to where it started.
Tween PunchScale(Node* _node, float _strength, float _duration, int _vibrato = 10,
                 float _elasticity = 1.0f);
}  // namespace Tweens

}  // namespace Engine
