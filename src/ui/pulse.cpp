/*
 * Builds one endless sequence at start and leaves the rest to the tween system, with no per-frame
 * code here. The aspects that are on start from their range's minimum and share the same timing.
 * Switches, ranges and frequency are read only in OnStart, so later changes don't reach the
 * running sequence.
 */
#include "ui/pulse.h"

namespace Vesk {

namespace {

// Min to max in half a cycle; the sequence's back-and-forth loops bring it back.
void MinToMax(Engine::Tween& _sequence, Range _range, float _half,
                  const Engine::Tweens::Setter& _set) {
    // Inserting at time 0 makes the aspects run side by side; appending would play them one after
    // another.
    _sequence.Insert(0.0f, Engine::Tweens::FromTo(_range.min, _range.max, _half, _set)
                               .SetEase(Engine::Ease::InOutSine));
}

}  // namespace

void Pulse::OnStart() {
    // The yoyo doubles the length, so a frequency of 1 means 0.5 s up and 0.5 s back.
    const float half = frequency * 0.5f;
    sequence = Engine::Tweens::Sequence();
    int aspects = 0;
    if (Engine::UI::CanvasGroup* group = canvasGroup.Get(); fade && group) {
        ++aspects;
        group->SetAlpha(fadeRange.min);
        Engine::Ref<Engine::UI::CanvasGroup> ref(group);
        MinToMax(sequence, fadeRange, half, [ref](float _a) {
            if (ref)
                ref->SetAlpha(_a);
        });
    }
    Engine::Node* node = transform.Get();
    Engine::Ref<Engine::Node> ref(node);
    if (scale && node) {
        ++aspects;
        node->SetLocalScale({scaleRange.min, scaleRange.min});
        MinToMax(sequence, scaleRange, half, [ref](float _s) {
            if (ref)
                ref->SetLocalScale({_s, _s});
        });
    }
    if (rotation && node) {
        ++aspects;
        node->SetLocalRotation(rotationRange.min);
        MinToMax(sequence, rotationRange, half, [ref](float _deg) {
            if (ref)
                ref->SetLocalRotation(_deg);
        });
    }
    // An empty sequence looping forever would never hand back its frame time.
    if (aspects == 0) {
        sequence.Kill();
        return;
    }
    sequence.SetLoops(-1, Engine::LoopType::Yoyo).SetOwner(&GetNode());
}

void Pulse::OnDestroy() {
    // The sequence loops without end, so it has to be stopped explicitly.
    sequence.Kill();
}

}  // namespace Vesk
