#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/render/drawable.h"
#include "engine/render/texture.h"

namespace Engine::Render {

// Stands in for every drawable under its node while that node only moves (a customer sliding
// in or out): they are drawn once into a picture of their size, and each frame the picture is
// drawn where the node has moved, instead of each of them. What they would do meanwhile (a
// blink, a new face) waits until the picture ends: remove the component, or disable it, and
// they draw themselves again. Drawables that cannot say what they draw (particles), masks and
// what is masked stay drawn directly, as do drawables enabled after the picture began. The
// software renderer draws everything directly.
class MovingPicture : public Drawable {
  public:
    void Submit(const DrawContext& _context) override;
    Rect WorldBounds() const override;

    // How many drawables it stands in for.
    size_t Held() const;
    // Pictures drawn anew since the program began (tests and benchmarks).
    static long Redraws();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Hold();
    void Release();
    bool Capture(const DrawContext& _context);
    Vector2 Moved() const;  // world units the node moved since the picture was drawn

    std::vector<Ref<Drawable>> m_held;
    Rect m_bounds;       // the held drawables' world bounds when they were looked at
    Vector2 m_boundsAt;  // the node's position then
    std::shared_ptr<Texture> m_picture;
    Transform2D m_drawnWith;  // world to frame pixels when the picture was drawn
    Vector2 m_drawnAt;        // the node's position then
    Vector2 m_corner;         // frame pixels of the picture's lower-left corner then
};

}  // namespace Engine::Render
