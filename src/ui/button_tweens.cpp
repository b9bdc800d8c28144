/*
 * Builds the scale and rotation tweens that the button components share. Scale changes go through
 * AddScale as relative amounts, so idle, hover and press can overlap on one icon without any of
 * them knowing its resting scale.
 */
#include "ui/button_tweens.h"

namespace Vesk::ButtonTweens {

namespace {
constexpr float kHoverDuration = 0.25f;
constexpr float kPressDuration = 0.25f;
}  // namespace

Engine::Tween AddScale(Engine::Node* _node, float _change, float _duration, Engine::Ease _ease) {
    Engine::Ref<Engine::Node> ref(_node);
    return Engine::Tweens::By(
               [ref] { return ref ? ref->LocalScale().x : 0.0f; },
               [ref](float _x) {
                   if (Engine::Node* n = ref.Get()) {
                       // The step is measured on x and added to both axes, which keeps a
                       // difference between them: at {1, 1.2}, an _x of 1.1 gives {1.1, 1.3}.
                       const float step = _x - n->LocalScale().x;
                       n->SetLocalScale(n->LocalScale() + Engine::Vector2{step, step});
                   }
               },
               _change, _duration)
        .SetEase(_ease)
        .SetOwner(_node);
}

Engine::Tween IdleLoop(Engine::Node* _icon, float _rotation, float _scale, float _duration) {
    Engine::Ref<Engine::Node> ref(_icon);
    auto turn = [ref](float _deg) {
        if (Engine::Node* n = ref.Get())
            n->SetLocalRotation(_deg);
    };
    _icon->SetLocalRotation(-_rotation);
    // With a _duration of 1 and a _scale of 0.05, a scale of 1 reaches 1.05 at 0.5 s and is back
    // at 1 when the sway ends at 1 s.
    const float half = _duration * 0.5f;
    // Played forwards, then backwards: the sway returns and the breathing plays again.
    Engine::Tween seq = Engine::Tweens::Sequence();
    seq.Insert(0.0f, Engine::Tweens::FromTo(-_rotation, _rotation, _duration, turn)
                         .SetEase(Engine::Ease::InOutQuad))
        .Insert(0.0f, AddScale(_icon, _scale, half, Engine::Ease::InOutSine))
        .Insert(half, AddScale(_icon, -_scale, half, Engine::Ease::InOutSine));
    seq.SetLoops(-1, Engine::LoopType::Yoyo).SetOwner(_icon).Pause();
    return seq;
}

void Hover(Engine::Node* _icon, float _hoverScale, bool _entering) {
    // Being relative, entering and leaving must come in pairs to cancel out: 1 grows to 1.25 and
    // returns to 1.
    AddScale(_icon, _entering ? _hoverScale : -_hoverScale, kHoverDuration, Engine::Ease::OutBack);
}

void Press(Engine::Node* _icon, float _clickScale) {
    Engine::Tween seq = Engine::Tweens::Sequence();
    seq.Append(AddScale(_icon, -_clickScale, kPressDuration, Engine::Ease::OutCubic))
        .Append(AddScale(_icon, _clickScale, kPressDuration, Engine::Ease::OutBack))
        .SetOwner(_icon);
}

}  // namespace Vesk::ButtonTweens
