/*
 * Turns the screen's ratio into a factor from 0 to 1 that interpolates both the camera's
 * orthographic size and the node's height, once at start and again whenever the device reports a
 * new ratio.
 */
#include "characters/character_camera.h"

#include "engine/scene/node.h"
#include "framework/device/device.h"

namespace Games {

void CharacterCamera::OnStart() {
    // Must be read before OnRatioChanged moves the node: later framings take x and z from it and
    // replace y.
    defaultPosition = GetNode().LocalPosition();
    OnRatioChanged();
    m_onRatioChanged = Vesk::Delegate<>::Bind(this, &CharacterCamera::OnRatioChanged);
    Vesk::Device::AddOnRatioChanged(m_onRatioChanged);
    m_subscribed = true;
}

void CharacterCamera::OnDestroy() {
    if (m_subscribed)
        Vesk::Device::RemoveOnRatioChanged(m_onRatioChanged);
    m_subscribed = false;
}

// An empty range (max = min) would divide by zero: every ratio then frames as its one end.
float CharacterCamera::RatioPercent(float _ratio) const {
    float span = ratioRange.max - ratioRange.min;
    if (span == 0.0f)
        return 0.0f;
    // With a range of 0.5 to 0.75, a ratio of 0.6 gives 0.1 / 0.25 = 0.4, and 0.9 is clamped to
    // give 1.
    return (ratioRange.Clamp(_ratio) - ratioRange.min) / span;
}

void CharacterCamera::OnRatioChanged() {
    float t = RatioPercent(Vesk::Device::Ratio());
    if (Engine::Render::VirtualCamera* camera = virtualCamera.Get())
        camera->orthographicSize = sizeRange.min + t * (sizeRange.max - sizeRange.min);
    Engine::Vector3 position = defaultPosition;
    position.y = heightRange.min + t * (heightRange.max - heightRange.min);
    GetNode().SetLocalPosition(position);
}

}  // namespace Games
