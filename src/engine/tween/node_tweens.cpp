#include "engine/tween/node_tweens.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/scene/node.h"

namespace Engine::Tweens {
namespace {

// A 0 → 1 tween whose setter reads the start on its first call (the tween's first step). The
// tween sets exactly 1 at its end; eases that overshoot pass other values above 1 on the way.
template <class T, class Read, class Write>
Tween Between(Node* _node, T _to, float _duration, Read _read, Write _write) {
    Ref<Node> ref(_node);
    bool started = false;
    T from{};
    Tween t = FromTo(0.0f, 1.0f, _duration, [=](float _p) mutable {
        Node* n = ref.Get();
        if (!n)
            return;
        if (!started) {
            started = true;
            from = _read(*n);
        }
        _write(*n, _p == 1.0f ? _to : from + (_to - from) * _p);
    });
    return t.SetOwner(_node);
}

}  // namespace

Tween MoveTo(Node* _node, Vector3 _world, float _duration) {
    return Between(
        _node, _world, _duration, [](Node& n) { return n.Position(); },
        [](Node& n, Vector3 v) { n.SetPosition(v); });
}

Tween LocalMoveTo(Node* _node, Vector3 _local, float _duration) {
    return Between(
        _node, _local, _duration, [](Node& n) { return n.LocalPosition(); },
        [](Node& n, Vector3 v) { n.SetLocalPosition(v); });
}

Tween ScaleTo(Node* _node, Vector2 _scale, float _duration) {
    return Between(
        _node, _scale, _duration, [](Node& n) { return n.LocalScale(); },
        [](Node& n, Vector2 v) { n.SetLocalScale(v); });
}

Tween RotateTo(Node* _node, float _degrees, float _duration) {
    Ref<Node> ref(_node);
    bool started = false;
    float from = 0.0f, turn = 0.0f;
    Tween t = FromTo(0.0f, 1.0f, _duration, [=](float _p) mutable {
        Node* n = ref.Get();
        if (!n)
            return;
        if (!started) {
            started = true;
            from = n->LocalRotation();
            turn = std::remainder(_degrees - from, 360.0f);  // within ±180: the short way
        }
        n->SetLocalRotation(_p == 1.0f ? _degrees : from + turn * _p);
    });
    return t.SetOwner(_node);
}

Tween PunchScale(Node* _node, float _strength, float _duration, int _vibrato, float _elasticity) {
    Ref<Node> ref(_node);
    // The punch runs on a factor around 1 so both axes keep their proportion.
    bool started = false;
    Vector2 base;
    Tween t = Punch([] { return 1.0f; },
                    [=](float _f) mutable {
                        Node* n = ref.Get();
                        if (!n)
                            return;
                        if (!started) {
                            started = true;
                            base = n->LocalScale();
                        }
                        n->SetLocalScale(_f == 1.0f ? base : base * _f);
                    },
                    _strength, _duration, _vibrato, _elasticity);
    return t.SetOwner(_node);
}

}  // namespace Engine::Tweens
