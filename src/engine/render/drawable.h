#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine::Render {

class Camera;
class MovingPicture;

// How a drawable meets the sprite masks (see mask.h).
enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// FNV-1a over what decides a picture, so that a cached drawing can tell it is still right.
struct DrawHash {
    uint64_t value = 14695981039346656037ull;
    void Add(const void* _bytes, size_t _size) {
        const auto* p = static_cast<const unsigned char*>(_bytes);
        for (size_t i = 0; i < _size; ++i)
            value = (value ^ p[i]) * 1099511628211ull;
    }
    template <typename T>
    void Add(const T& _value) {
        Add(&_value, sizeof _value);
    }
    // Where something is drawn (depth aside).
    void AddPlacement(const Transform2D& _t) {
        for (float v : {_t.a, _t.b, _t.c, _t.d, _t.tx, _t.ty})
            Add(v);
    }
};

// What a drawable needs to put itself on screen.
struct DrawContext {
    const Camera* camera = nullptr;
    Transform2D worldToScreen;  // world units to frame pixels (lower-left origin)
    Vector2 screenSize;
    Rect viewRect;  // visible world rectangle, for culling
    float pixelsPerUnit = 1.0f;
};

// Base of everything the world pass draws (sprites, particles, trails). Drawables are sorted
// by sorting layer, then order in layer, then depth (further first), then tree order, and the
// main camera draws those whose node layer it sees. A subclass that overrides OnEnable /
// OnDisable calls these first.
class Drawable : public Component {
  public:
    int sortingLayer = 0;
    int sortingOrder = 0;
    MaskInteraction maskInteraction = MaskInteraction::None;

    // Draws through Render::Draw with the context's transform.
    virtual void Submit(const DrawContext& _context) = 0;
    // World-space bounds for culling; an empty rectangle means "always draw".
    virtual Rect WorldBounds() const { return {}; }
    // Mixes into _hash everything that decides what Submit draws; false when that cannot be
    // told (it changes by itself, like particles), so drawings that contain it are redone.
    virtual bool Signature(DrawHash&) const { return false; }

    // Every enabled drawable the camera sees, in drawing order (those a MovingPicture draws
    // left out).
    static std::vector<Drawable*> Visible(const Camera& _camera, const Rect& _viewRect);
    // The same into _out (cleared first), which keeps its room from frame to frame.
    static void Visible(const Camera& _camera, const Rect& _viewRect, std::vector<Drawable*>& _out);
    static bool DrawsBefore(const Drawable* _a, const Drawable* _b);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend struct DrawableRegistry;
    friend struct KeptPictureAccess;
    friend class MovingPicture;
    bool m_inPicture = false;              // a MovingPicture draws it
    uint32_t m_enabledIndex = UINT32_MAX;  // its entry in the list of enabled drawables
    // How long Signature has stayed the same, for the kept picture (kept_picture.h).
    uint64_t m_stillSignature = 0;
    uint64_t m_stillSeen = 0;  // the kept picture's frame count when it was last looked at
    int m_stillFrames = 0;
};

// Named sorting layers in drawing order: "Default" is 0; names registered later draw above.
namespace SortingLayers {
int Id(const std::string& _name);  // registers an unknown name at the top
}

}  // namespace Engine::Render
