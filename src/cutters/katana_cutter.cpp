#include "cutters/katana_cutter.h"

#include <cmath>

#include "engine/scene/node.h"

namespace Games {

void KatanaCutter::OnCreate() {
    SetupDisplay();
}

void KatanaCutter::OnStartCutting() {
    Show();
    StartDirection();
}

void KatanaCutter::OnStopCutting() {
    Hide();
}

Engine::Vector2 KatanaCutter::TargetDirection(const Engine::Finger& _finger,
                                              Engine::Vector2 _movement) const {
    Engine::Vector2 toCentre = (ScreenCentre() - _finger.position).Normalized();
    return DirectionOr(toCentre - _movement / _movement.Length() * influenceMovement, orientation);
}

// The frame: transformSaw turns about the depth axis only, its art points along its local +y,
// and its right axis is its local +x after that turn, (cos r, sin r) for a rotation of r
// degrees, whatever its scale. The blade flips when that axis points along the movement.
void KatanaCutter::AfterPointing(Engine::Vector2 _direction) {
    Engine::Node* node = transformSaw.Get();
    if (!node)
        return;
    float r = node->Rotation() * Engine::kDegToRad;
    Engine::Vector2 right{std::cos(r), std::sin(r)};
    node->SetLocalScale(Engine::Vector2::Dot(right, _direction) > 0.0f
                            ? Engine::Vector2{-1.0f, 1.0f}
                            : Engine::Vector2{1.0f, 1.0f});
}

}  // namespace Games
