/*
 * Shows and hides a camera rig's node and keeps the rig registered with VeskCamera from creation
 * to destruction. VeskCamera's switch calls Activate on the chosen rig and Deactivate on the
 * others. A delayed hide is held in m_pendingHide, which Activate cancels.
 */
#include "framework/cameras/managed_camera.h"

#include "engine/scene/node.h"

namespace Vesk {

void ManagedCameraNotTyped::OnCreate() {
    VeskCamera::AddManagedCamera(this);
    // The activate flag defaults to true, so without the force OnActivate would be skipped here.
    if (startActivate || stayActivate)
        Activate(true);
    else
        Deactivate(0.0f);
}

void ManagedCameraNotTyped::OnDestroy() {
    // The delayed call holds a raw node pointer, so it must not outlive the rig.
    m_pendingHide.Kill();
    VeskCamera::RemoveManagedCamera(this);
}

void ManagedCameraNotTyped::Activate(bool _force) {
    // A hide still pending from an earlier switch away would otherwise blank the rig just
    // switched back to.
    m_pendingHide.Kill();
    if (!activate || _force) {
        OnActivate();
        GetNode().SetActive(true);
        OnAfterFrame();
    }
    activate = true;
}

void ManagedCameraNotTyped::Deactivate(float _delay) {
    if (activate) {
        OnDeactivate();
        // A stayActivate rig still gets OnDeactivate and loses its flag, but its node stays shown.
        if (!stayActivate) {
            m_pendingHide.Kill();
            if (_delay <= 0.0f) {
                GetNode().SetActive(false);
            } else {
                Engine::Node* node = &GetNode();
                m_pendingHide = Engine::Tweens::DelayedCall(_delay, [node] {
                                    node->SetActive(false);
                                }).SetOwner(node);
            }
        }
    }
    activate = false;
}

}  // namespace Vesk
