#pragma once

#include <memory>
#include <span>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace Engine::Render {

// A sprite whose alpha cuts what drawables with a mask interaction show: VisibleInsideMask
// draws only where some mask covers, VisibleOutsideMask only where none does. The masks of the
// cameras' layers add up. The masks' coverage is kept in the frame's alpha channel while the
// masked drawables draw, with custom blend modes, so no render target is needed; masked
// drawables are composited as ordinary transparency. The software fallback has no such blend,
// so there masks are ignored (logged once). The world pass draws them into the frame.
class SpriteMask : public Component {
  public:
    std::shared_ptr<Sprite> sprite;

    static std::vector<SpriteMask*> Enabled();
    // The same into _out (cleared first), which keeps its room.
    static void Enabled(std::vector<SpriteMask*>& _out);

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

namespace Masks {
// Draws a run of consecutive drawables that share one interaction (world pass).
void DrawRun(std::span<Drawable* const> _run, MaskInteraction _interaction,
             const DrawContext& _context);
}  // namespace Masks

}  // namespace Engine::Render
