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

    // While set, the camera looks from here instead of its node's position (shakes add their
    // offset this way without moving the node).
    void SetViewOverride(Vector2 _position) { m_viewOverride = _position; }
    void ClearViewOverride() { m_viewOverride.reset(); }
    bool HasViewOverride() const { return m_viewOverride.has_value(); }
    // Where the camera looks from now.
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
    // The visible world rectangle.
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
    std::optional<Vector2> m_viewOverride;
};

}  // namespace Engine::Render
