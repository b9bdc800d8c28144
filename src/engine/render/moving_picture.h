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
    // _count targets for pictures of at least _width x _height frame pixels made now, on a frame
    // with time to spare, and kept until a picture takes it. Pictures that end keep theirs
    // for the next, until ReleaseSpares.
    static void Reserve(int _width, int _height, size_t _count = 1);
    static void ReleaseSpares();
    static size_t Spares();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Hold();
    void Release();
    Rect Order();                             // fills m_order; the bounds of what it holds
    bool Begin(const DrawContext& _context);  // a cleared picture the size of the drawables
    // Draws the next _count of m_order into the picture, moved by _offset frame pixels.
    bool Fill(size_t _count, const DrawContext& _context, Vector2 _offset);
    void DrawDirectly(size_t _from, const DrawContext& _context);
    Vector2 Moved() const;  // world units the node moved since the picture was drawn

    std::vector<Ref<Drawable>> m_held;
    Rect m_bounds;       // the held drawables' world bounds when they were looked at
    Vector2 m_boundsAt;  // the node's position then
    std::shared_ptr<Texture> m_picture;
    Transform2D m_drawnWith;             // world to frame pixels when the picture was drawn
    Vector2 m_drawnAt;                   // the node's position then
    Vector2 m_corner;                    // frame pixels of the picture's lower-left corner then
    Vector2 m_size;                      // its pixels, in the target's lower-left corner
    bool m_rowsCut = false;              // rows above or below the frame were left out
    std::vector<Ref<Drawable>> m_order;  // those active when it began, in drawing order
    size_t m_filled = 0;                 // the first this many of m_order are in it
    bool m_begun = false;                // past the frame it was made in
};

}  // namespace Engine::Render
