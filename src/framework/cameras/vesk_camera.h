#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "framework/cameras/shake.h"
#include "framework/core/scene_single.h"

namespace Vesk {

class ManagedCameraNotTyped;

// On the game's main camera: static access to it and its blending brain, the shakes laid over
// its view, and the switch between managed camera rigs.
class VeskCamera : public SceneSingle<VeskCamera> {
  public:
    static constexpr std::string_view kClassName = "Vesk.VeskCamera";

    int ExecutionOrder() const override { return ExecutionOrder::kVeskCamera; }
    uint8_t Steps() const override { return Engine::kStepLateFrame; }

    static Engine::Render::Camera* Camera() { return s_camera.Get(); }
    static Engine::Render::CameraBrain* Brain() { return s_brain.Get(); }

    // Plays a copy of an authored shake; the asset stays as it is. The handle dies when the
    // copy has ended.
    static Engine::Ref<Shake> PlayShake(const Shake& _shake);
    static Engine::Ref<Shake> PlayShake(Shake::SmoothTypes _smooth, Shake::NoiseTypes _noise,
                                        Engine::Vector3 _moveExtent, Engine::Vector3 _rotateExtent,
                                        float _speed);
    static Engine::Ref<Shake> PlayShake(Shake::SmoothTypes _smooth, Shake::NoiseTypes _noise,
                                        Engine::Vector3 _moveExtent, Engine::Vector3 _rotateExtent,
                                        float _speed, float _duration);
    // Plays the given shake itself.
    static Engine::Ref<Shake> PlayShakeInstanced(std::unique_ptr<Shake> _shake);
    static void StopAllShakes(bool _immediate);
    static int ShakeCount();

    // At most one rig per class.
    static void AddManagedCamera(ManagedCameraNotTyped* _camera);
    static void RemoveManagedCamera(ManagedCameraNotTyped* _camera);
    static int ManagedCameraCount();
    template <class T>
    static T* GetManagedCamera() {
        ManagedCameraNotTyped* found = FindManagedCamera(typeid(T));
        return found ? static_cast<T*>(found) : nullptr;
    }
    // Blends to the rig of class T over _fadeTime and hides the others once the blend is over.
    template <class T>
    static void SwitchToManagedCamera(float _fadeTime) {
        SwitchToManagedCamera(typeid(T), _fadeTime);
    }
    static void SwitchToManagedCamera(const std::type_info& _class, float _fadeTime);

    // Composes the playing shakes onto the camera's view (after every ordinary step; tests
    // call it directly).
    static void ApplyShakes();

  protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLateFrame() override;

  private:
    static ManagedCameraNotTyped* FindManagedCamera(const std::type_info& _class);
    static void ResetState();

    inline static Engine::Ref<Engine::Render::Camera> s_camera;
    inline static Engine::Ref<Engine::Render::CameraBrain> s_brain;
};

}  // namespace Vesk
