/*
 * Keeps the registered camera rigs and the playing shakes in lists shared by the static methods.
 * PlayShake builds or copies a shake and passes it to PlayShakeInstanced, which starts and stores
 * it; the late frame step runs ApplyShakes, which merges all shakes into one view transform and
 * drops the finished ones. Rigs add and remove themselves, and SwitchToManagedCamera activates the
 * one of the wanted class and deactivates the rest. The references to the camera and brain are set
 * when the component is created.
 */
#include "framework/cameras/vesk_camera.h"

#include <algorithm>

#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "framework/cameras/managed_camera.h"

namespace Vesk {
namespace {

struct CameraLists {
    std::vector<Engine::Ref<ManagedCameraNotTyped>> managed;
    std::vector<std::unique_ptr<Shake>> shakes;  // in the order started
};

// Built on first use, which also registers the reset that empties both lists. The list owns the
// shakes, so a reset destroys those still playing.
CameraLists& L() {
    static CameraLists lists;
    static bool registered = false;
    if (!registered) {
        registered = true;
        Engine::RegisterReset("Vesk.VeskCamera", [] { L() = {}; });
    }
    return lists;
}

}  // namespace

void VeskCamera::OnCreate() {
    SceneSingle<VeskCamera>::OnCreate();
    s_camera = GetNode().GetComponent<Engine::Render::Camera>();
    s_brain = GetNode().GetComponent<Engine::Render::CameraBrain>();
    if (s_camera.IsNone() || s_brain.IsNone())
        Engine::Log::Warning("The main camera's node lacks a camera or a blending brain.");
    static bool registered = false;
    if (!registered) {
        registered = true;
        Engine::RegisterReset("Vesk.VeskCamera.Statics", ResetState);
    }
}

void VeskCamera::OnDestroy() {
    // Only the current instance clears the shake, so another VeskCamera being destroyed leaves the
    // view alone.
    if (instance() == this) {
        if (Engine::Render::Camera* camera = s_camera.Get())
            camera->ClearViewShake();
    }
    SceneSingle<VeskCamera>::OnDestroy();
}

void VeskCamera::ResetState() {
    s_camera.Reset();
    s_brain.Reset();
}

Engine::Ref<Shake> VeskCamera::PlayShake(const Shake& _shake) {
    return PlayShakeInstanced(_shake.Clone());
}

Engine::Ref<Shake> VeskCamera::PlayShake(Shake::SmoothTypes _smooth, Shake::NoiseTypes _noise,
                                         Engine::Vector3 _moveExtent, Engine::Vector3 _rotateExtent,
                                         float _speed) {
    return PlayShakeInstanced(Shake::Create(_smooth, _noise, _moveExtent, _rotateExtent, _speed));
}

Engine::Ref<Shake> VeskCamera::PlayShake(Shake::SmoothTypes _smooth, Shake::NoiseTypes _noise,
                                         Engine::Vector3 _moveExtent, Engine::Vector3 _rotateExtent,
                                         float _speed, float _duration) {
    return PlayShakeInstanced(
        Shake::Create(_smooth, _noise, _moveExtent, _rotateExtent, _speed, _duration));
}

Engine::Ref<Shake> VeskCamera::PlayShakeInstanced(std::unique_ptr<Shake> _shake) {
    if (!_shake)
        return {};
    _shake->Initialize();
    // The handle is taken before the move, which leaves _shake null. The shake itself stays at the
    // same address when its owner moves into the list.
    Engine::Ref<Shake> handle(_shake.get());
    L().shakes.push_back(std::move(_shake));
    return handle;
}

void VeskCamera::StopAllShakes(bool _immediate) {
    // Stopped shakes stay in the list, and in ShakeCount, until the next ApplyShakes finds them
    // done, even with _immediate.
    for (auto& shake : L().shakes)
        shake->Stop(_immediate);
}

int VeskCamera::ShakeCount() {
    return static_cast<int>(L().shakes.size());
}

void VeskCamera::OnLateFrame() {
    ApplyShakes();
}

void VeskCamera::ApplyShakes() {
    auto& shakes = L().shakes;
    Engine::Transform2D m;
    // Walking from the back keeps the remaining indices valid after an erase. The newest shake is
    // therefore the leftmost factor. This runs before the camera check, so finished shakes are
    // dropped even when there is no camera.
    for (size_t i = shakes.size(); i-- > 0;) {
        m = m * shakes[i]->ComputeMatrix();
        if (shakes[i]->IsDone())
            shakes.erase(shakes.begin() + static_cast<std::ptrdiff_t>(i));
    }
    Engine::Render::Camera* camera = s_camera.Get();
    if (!camera)
        return;
    // The offset is composed with the camera node's position when the frame is drawn, so a
    // rig blend that moves the node after this step is followed in the same frame.
    if (shakes.empty())
        camera->ClearViewShake();
    else
        camera->SetViewShake(m);
}

void VeskCamera::AddManagedCamera(ManagedCameraNotTyped* _camera) {
    if (!_camera)
        return;
    // typeid of the dereferenced pointer gives the rig's actual class, not the base. A refused rig
    // is not in the list, so switches pass it by.
    if (FindManagedCamera(typeid(*_camera))) {
        Engine::Log::Warning("A second camera rig of one class is refused.");
        return;
    }
    L().managed.emplace_back(_camera);
}

void VeskCamera::RemoveManagedCamera(ManagedCameraNotTyped* _camera) {
    auto& managed = L().managed;
    auto it =
        std::find(managed.begin(), managed.end(), Engine::Ref<ManagedCameraNotTyped>(_camera));
    if (it != managed.end())
        managed.erase(it);
}

int VeskCamera::ManagedCameraCount() {
    return static_cast<int>(L().managed.size());
}

ManagedCameraNotTyped* VeskCamera::FindManagedCamera(const std::type_info& _class) {
    // A rig's class is asked of the rig itself: only a live rig can answer, and only a live one
    // is ever wanted.
    for (const auto& rig : L().managed) {
        // The class must match exactly; a rig derived from _class is not found. This is what makes
        // the static_cast in GetManagedCamera valid.
        if (ManagedCameraNotTyped* c = rig.Get(); c && typeid(*c) == _class)
            return c;
    }
    return nullptr;
}

void VeskCamera::SwitchToManagedCamera(const std::type_info& _class, float _fadeTime) {
    if (Engine::Render::CameraBrain* brain = s_brain.Get())
        brain->defaultBlend = _fadeTime;
    // A copy: activating a rig may register or drop others.
    auto rigs = L().managed;
    // A rig destroyed by an earlier step of this loop yields null and is skipped. If no rig has
    // the wanted class, all the others are still deactivated.
    for (const auto& handle : rigs) {
        ManagedCameraNotTyped* rig = handle.Get();
        if (!rig)
            continue;
        // Without force, a rig that is already active only has its pending hide cancelled. The
        // others stay shown a little longer than the blend: a fade of 0.5 hides them after 0.6
        // seconds, and a fade of 0 after 0.1.
        if (typeid(*rig) == _class)
            rig->Activate(false);
        else
            rig->Deactivate(_fadeTime + 0.1f);
    }
}

}  // namespace Vesk
