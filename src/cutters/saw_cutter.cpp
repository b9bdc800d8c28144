#include "cutters/saw_cutter.h"

#include "engine/scene/node.h"

namespace Games {
namespace {

// _node turns from _from to 0 degrees in _duration, again and again; a full turn ends where it
// began, so each turn carries on from the last.
void Spin(const Engine::Ref<Engine::Node>& _node, float _from, float _duration) {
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
        .SetLoops(-1, Engine::LoopType::Restart)
        .SetOwner(node);
}

}  // namespace

void SawCutter::OnCreate() {
    SetupDisplay();
    if (rotationDurationA > 0.0f) {
        Spin(transformRotationA, 360.0f, rotationDurationA);
        Spin(transformRotationB, -360.0f, rotationDurationB);
    }
}

void SawCutter::OnStartCutting() {
    Show();
    GetNode().SetPosition({CursorPosition().x, CursorPosition().y, 0.0f});
    if (auto* t = trail.Get())
        t->Clear();
}

void SawCutter::OnStopCutting() {
    Hide();
}

}  // namespace Games
