/*
 * Moves a camera to whichever enabled rig currently wins. Rigs enter and leave one shared list as
 * they are enabled and disabled; in each late step the brain asks Live for the winner, starts a
 * blend when it differs from the last one, and writes position and size to its own node and
 * camera.
 */
#include "engine/render/virtual_camera.h"

#include <cmath>
#include <vector>

#include "engine/core/reset.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace Engine::Render {
namespace {

std::vector<Ref<VirtualCamera>>& Rigs() {
    static std::vector<Ref<VirtualCamera>> rigs;
    static bool registered = false;
    if (!registered) {
        registered = true;
        RegisterReset("Engine.Render.VirtualCameras", [] { Rigs().clear(); });
    }
    return rigs;
}

// Smoothstep with flat ends: 0.25 gives 0.0625 * 2.5 = 0.15625, and input past 1 stays at 1.
float EaseInOut(float _t) {
    float t = Clamp01(_t);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

VirtualCamera* VirtualCamera::Live() {
    auto& rigs = Rigs();
    // Dead references must go first, because the loop below dereferences each entry.
    std::erase_if(rigs, [](const Ref<VirtualCamera>& r) { return !r.Alive(); });
    VirtualCamera* best = nullptr;
    for (auto& r : rigs) {  // enable order: a later one wins a tie
        if (r->IsActiveAndEnabled() && (!best || r->priority >= best->priority))
            best = r.Get();
    }
    return best;
}

void VirtualCamera::OnEnable() {
    Rigs().emplace_back(this);
}
void VirtualCamera::OnDisable() {
    std::erase(Rigs(), Ref<VirtualCamera>(this));
}

const VirtualCamera* CameraBrain::Current() const {
    return m_current.Get();
}

void CameraBrain::OnLateFrame() {
    Advance(Time::Delta());
}

void CameraBrain::Advance(float _dt) {
    Camera* camera = GetNode().GetComponent<Camera>();
    VirtualCamera* live = VirtualCamera::Live();
    if (!camera || !live)
        return;
    Node& node = GetNode();
    if (live != m_current.Get()) {
        bool first = m_current.IsNone();
        m_current = live;
        // The blend starts from the camera's present pose, not the old rig's, so a switch in the
        // middle of a blend does not jump.
        m_fromPosition = node.Position().XY();
        m_fromSize = camera->orthographicSize;
        m_elapsed = 0.0f;
        m_blending = !first && defaultBlend > 0.0f;
    }
    // Read again each step, so a blend also follows a rig that moves.
    Vector2 target = live->GetNode().Position().XY();
    float size = live->orthographicSize;
    if (m_blending) {
        m_elapsed += std::max(0.0f, _dt);
        float t = EaseInOut(m_elapsed / defaultBlend);
        target = Vector2::Lerp(m_fromPosition, target, t);
        size = Lerp(m_fromSize, size, t);
        // The clamped t is already 1 here, so this step lands exactly on the rig.
        if (m_elapsed >= defaultBlend)
            m_blending = false;
    }
    float z = node.Position().z;
    node.SetPosition({target.x, target.y, z});
    camera->orthographicSize = size;
}

}  // namespace Engine::Render
