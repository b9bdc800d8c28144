#include "cutters/scissor_cutter.h"

#include "engine/scene/node.h"

namespace Games {
namespace {

// _node turns in its own frame from _from to 0 degrees and back, forever.
void Swing(const Engine::Ref<Engine::Node>& _node, float _from, float _duration) {
    Engine::Node* node = _node.Get();
    if (!node)
        return;
    Engine::Ref<Engine::Node> ref = _node;
    Engine::Tweens::FromTo(_from, 0.0f, _duration,
                           [ref](float _degrees) {
                               if (Engine::Node* n = ref.Get())
                                   n->SetLocalRotation(_degrees);
                           })
        .SetEase(Engine::Ease::Linear)
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .SetOwner(node);
}

}  // namespace

void ScissorCutter::OnCreate() {
    SetupDisplay();
    if (rotationDuration > 0.0f) {
        Swing(transformRotationA, -rotationAngle, rotationDuration);
        Swing(transformRotationB, rotationAngle, rotationDuration);
    }
}

void ScissorCutter::OnStartCutting() {
    Show();
    StartDirection();
}

void ScissorCutter::OnStopCutting() {
    Hide();
}

}  // namespace Games
