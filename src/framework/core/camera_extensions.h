#pragma once

#include <cstdint>

#include "engine/render/camera.h"

namespace Vesk {

namespace CameraExtensions {
// The culling mask without the bits of _layerMask.
constexpr uint32_t LayerCullingHide(uint32_t _cullingMask, uint32_t _layerMask) {
    return _cullingMask & ~_layerMask;
}
// Removes the bits of _layerMask from the layers the camera draws.
inline void LayerCullingHide(Engine::Render::Camera& _camera, uint32_t _layerMask) {
    _camera.cullingMask = LayerCullingHide(_camera.cullingMask, _layerMask);
}
}  // namespace CameraExtensions

}  // namespace Vesk
