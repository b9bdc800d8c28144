#include "cutters/saw_cutter.h"

#include "engine/scene/node.h"

namespace Games {

void SawCutter::OnCreate() {
    SetupDisplay();
    if (rotationDurationA > 0.0f) {
        // A full turn ends where it began, so each turn carries on from the last; the two
        // parts turn opposite ways.
        LoopRotation(transformRotationA, 360.0f, rotationDurationA, Engine::LoopType::Restart);
        LoopRotation(transformRotationB, -360.0f, rotationDurationB, Engine::LoopType::Restart);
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
