#pragma once

#include <memory>
#include <span>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace Engine::Render {

// A sprite whose alpha cuts what drawables with a mask interaction show: VisibleInsideMask
// draws only where some mask covers, VisibleOutsideMask only where none does. The masks of the
// cameras' layers add up. Drawn through render targets no larger than the masks' rectangle on
// screen, with a custom blend mode, and redrawn only when what they hold changes; the software
// fallback has no such blend, so there masks are ignored (logged once).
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
