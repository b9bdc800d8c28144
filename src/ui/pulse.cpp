#include "ui/pulse.h"

namespace Vesk {

void Pulse::OnStart() {
    const float half = frequency * 0.5f;
    sequence = Engine::Tweens::Sequence();
    int aspects = 0;
    if (fade) {
        if (Engine::UI::CanvasGroup* group = canvasGroup.Get()) {
            ++aspects;
            group->SetAlpha(fadeRange.min);
            Engine::Ref<Engine::UI::CanvasGroup> ref(group);
            sequence.Insert(
                0.0f, Engine::Tweens::FromTo(fadeRange.min, fadeRange.max, half, [ref](float _a) {
                          if (ref)
                              ref->SetAlpha(_a);
                      }).SetEase(Engine::Ease::InOutSine));
        }
    }
    Engine::Node* node = transform.Get();
    Engine::Ref<Engine::Node> ref(node);
    if (scale && node) {
        ++aspects;
        node->SetLocalScale({scaleRange.min, scaleRange.min});
        sequence.Insert(
            0.0f, Engine::Tweens::FromTo(scaleRange.min, scaleRange.max, half, [ref](float _s) {
                      if (ref)
                          ref->SetLocalScale({_s, _s});
                  }).SetEase(Engine::Ease::InOutSine));
    }
    if (rotation && node) {
        ++aspects;
        node->SetLocalRotation(rotationRange.min);
        sequence.Insert(
            0.0f,
            Engine::Tweens::FromTo(rotationRange.min, rotationRange.max, half, [ref](float _deg) {
                if (ref)
                    ref->SetLocalRotation(_deg);
            }).SetEase(Engine::Ease::InOutSine));
    }
    // An empty sequence looping forever would never hand back its frame time.
    if (aspects == 0) {
        sequence.Kill();
        return;
    }
    sequence.SetLoops(-1, Engine::LoopType::Yoyo).SetOwner(&GetNode());
}

void Pulse::OnDestroy() {
    sequence.Kill();
}

}  // namespace Vesk
