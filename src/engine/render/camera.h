#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine::Render {

// An orthographic camera on a node: it looks at the node's position, `orthographicSize` world
// units from the centre of the screen to its top edge. Screen positions are in pixels with the
// origin at the lower-left corner of the frame (y up, like world space); SDL's window
// coordinates (origin top-left) convert with ScreenFromWindow.
class Camera : public Component {
  public:
    float orthographicSize = 5.0f;
    // Bit n set: nodes on layer n are drawn.
    uint32_t cullingMask = 0xFFFFFFFFu;
    Color backgroundColor = Color::FromHex(0x2B2233);

    // The camera drawn by the world pass: the first enabled camera created, unless one was
    // made main explicitly.
    static Camera* Main();
    void MakeMain();

    // While set, a transform in view space (turn about the depth axis, then offset, in world
    // units) laid over the view. It is composed with the node's position whenever a
    // conversion or a frame reads the camera, so whatever moves the node later in the frame
    // (a rig blend) is followed without a frame's lag. Shakes move the view this way.
    void SetViewShake(Transform2D _viewSpace) { m_viewShake = _viewSpace; }
    void ClearViewShake() { m_viewShake.reset(); }
    bool HasViewShake() const { return m_viewShake.has_value(); }
    const std::optional<Transform2D>& ViewShake() const { return m_viewShake; }
    // The world point at the centre of the screen now.
    Vector2 ViewPosition() const;

    // Conversions for a frame of the given size (the open device's frame by default).
    Vector2 WorldToScreen(Vector3 _world) const;
    Vector3 ScreenToWorld(Vector2 _screen) const;
    Vector2 WorldToScreen(Vector3 _world, Vector2 _screenSize) const;
    Vector3 ScreenToWorld(Vector2 _screen, Vector2 _screenSize) const;
    // World units per screen pixel is 1 / PixelsPerUnit.
    float PixelsPerUnit(Vector2 _screenSize) const;
    // The world transform to screen pixels.
    Transform2D WorldToScreenMatrix(Vector2 _screenSize) const;
    // The visible world rectangle: the bounds of the view, turned when a shake turns it.
    Rect ViewRect(Vector2 _screenSize) const;
    bool Sees(int _layer) const {
        return _layer >= 0 && _layer < 32 && (cullingMask >> _layer) & 1u;
    }

    static Vector2 ScreenFromWindow(Vector2 _window, float _frameHeight);
    static Vector2 FrameSize();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::optional<Transform2D> m_viewShake;
};

}  // namespace Engine::Render
