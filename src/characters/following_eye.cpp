/*
 * Records one finger through handlers that stay registered only between enable and disable, then
 * each frame aims the pupil at the loaded cutter. Step rebuilds the target from zero, so without a
 * finger or a cutter the pupil eases back to the centre.
 */
#include "characters/following_eye.h"

#include <algorithm>

#include "cutters/cutter.h"
#include "engine/input/input.h"
#include "framework/core/smooth_damp.h"
#include "framework/time/vesk_time.h"

namespace Games {

void FollowingEye::OnEnable() {
    // Back from a blink: the finger followed before it is followed still, unless it lifted
    // meanwhile (its up went unheard).
    if (m_finger >= 0 && !Engine::Input::FindFinger(m_finger))
        m_finger = -1;
    m_down = Engine::Input::AddFingerDown([this](const Engine::Finger& _finger) {
        // The first finger wins; others are ignored until it lifts.
        if (m_finger < 0 && !_finger.startedOverInterface)
            m_finger = _finger.id;
    });
    m_up = Engine::Input::AddFingerUp([this](const Engine::Finger& _finger) {
        if (_finger.id == m_finger)
            m_finger = -1;
    });
}

void FollowingEye::OnDisable() {
    Engine::Input::RemoveHandler(m_down);
    Engine::Input::RemoveHandler(m_up);
    m_down = m_up = 0;
}

void FollowingEye::OnFrame() {
    Step(Vesk::VeskTime::Delta());
}

void FollowingEye::Step(float _deltaTime) {
    eyePositionTarget = {};
    Cutter* cutter = Cutter::LoadedCutter();
    if (m_finger >= 0 && cutter) {
        Engine::Vector2 v = cutter->GetNode().Position().XY() - GetNode().Position().XY();
        float distance = v.Length();
        // Closer than this the target stays centred, which also keeps the division below away from
        // zero.
        if (distance > 0.05f) {
            // With the defaults a tool 2 units away gives 0.5, and from 4 units on the offset
            // stays at 1.
            Engine::Vector2 offset =
                v / distance * std::min(displacementMax, distance * displacementFactor);
            eyePositionTarget = {offset, 0.0f};
        }
    }
    Engine::Vector3 target{eyePositionTarget.x * mirrorFactor.x,
                           eyePositionTarget.y * mirrorFactor.y, 0.0f};
    eyePosition = Vesk::SmoothDamp(eyePosition, target, eyePositionVelocity, eyePositionSmoothTime,
                                   _deltaTime);
    if (Engine::Node* pupil = eyeCenterTransform.Get())
        pupil->SetLocalPosition(eyePosition);
}

}  // namespace Games
