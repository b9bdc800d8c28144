#include "ui/pulse.h"

namespace Vesk {

namespace {

// There (min to max) in the first half of the cycle and back in the second, InOutSine both
// ways; the sequence then restarts, so the pair plays back and forth forever.
void ThereAndBack(Engine::Tween& _sequence, Range _range, float _half,
                  const Engine::Tweens::Setter& _set) {
    _sequence.Insert(0.0f, Engine::Tweens::FromTo(_range.min, _range.max, _half, _set)
                               .SetEase(Engine::Ease::InOutSine));
    _sequence.Insert(_half, Engine::Tweens::FromTo(_range.max, _range.min, _half, _set)
                                .SetEase(Engine::Ease::InOutSine));
}

}  // namespace

void Pulse::OnStart() {
    const float half = frequency * 0.5f;
    sequence = Engine::Tweens::Sequence();
    int aspects = 0;
    if (Engine::UI::CanvasGroup* group = canvasGroup.Get(); fade && group) {
        ++aspects;
        group->SetAlpha(fadeRange.min);
        Engine::Ref<Engine::UI::CanvasGroup> ref(group);
        ThereAndBack(sequence, fadeRange, half, [ref](float _a) {
            if (ref)
                ref->SetAlpha(_a);
        });
    }
    Engine::Node* node = transform.Get();
    Engine::Ref<Engine::Node> ref(node);
    if (scale && node) {
        ++aspects;
        node->SetLocalScale({scaleRange.min, scaleRange.min});
        ThereAndBack(sequence, scaleRange, half, [ref](float _s) {
            if (ref)
                ref->SetLocalScale({_s, _s});
        });
    }
    if (rotation && node) {
        ++aspects;
        node->SetLocalRotation(rotationRange.min);
        ThereAndBack(sequence, rotationRange, half, [ref](float _deg) {
            if (ref)
                ref->SetLocalRotation(_deg);
        });
    }
    // An empty sequence looping forever would never hand back its frame time.
    if (aspects == 0) {
        sequence.Kill();
        return;
    }
    sequence.SetLoops(-1, Engine::LoopType::Restart).SetOwner(&GetNode());
}

void Pulse::OnDestroy() {
    sequence.Kill();
}

}  // namespace Vesk
