#pragma once

#include <cstdint>

namespace Vesk {

namespace CameraExtensions {
// The culling mask without the bits of _layerMask.
constexpr uint32_t LayerCullingHide(uint32_t _cullingMask, uint32_t _layerMask) {
    return _cullingMask & ~_layerMask;
}
// Removes the bits of _layerMask from the layers a camera draws (any camera with
// CullingMask() / SetCullingMask()).
template <class Camera>
void LayerCullingHide(Camera& _camera, uint32_t _layerMask) {
    _camera.SetCullingMask(LayerCullingHide(_camera.CullingMask(), _layerMask));
}
}  // namespace CameraExtensions

}  // namespace Vesk
