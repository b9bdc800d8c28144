/*
 * Starts the endless blade loops once, at creation, so strokes just show, aim and hide the tool.
 */
#include "cutters/scissor_cutter.h"

#include "engine/scene/node.h"

namespace Games {

void ScissorCutter::OnCreate() {
    SetupDisplay();
    if (rotationDuration > 0.0f) {
        // Back and forth: the blades open and close.
        LoopRotation(transformRotationA, -rotationAngle, rotationDuration, Engine::LoopType::Yoyo);
        // Mirrors the first blade: with 30 degrees, they swing from -30 and 30 to 0.
        LoopRotation(transformRotationB, rotationAngle, rotationDuration, Engine::LoopType::Yoyo);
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
