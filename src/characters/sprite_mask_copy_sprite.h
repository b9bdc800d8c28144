#pragma once

#include "engine/core/object.h"
#include "engine/render/mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

namespace Games {

// Keeps a sprite mask cut to the shape of the sprite beside it, as that sprite changes (an
// eye's mood sprite masks its pupil).
class SpriteMaskCopySprite : public Engine::Component {
  public:
    Engine::Ref<Engine::Render::SpriteMask> spriteMask;
    Engine::Ref<Engine::Render::SpriteRenderer> spriteRenderer;

    uint8_t Steps() const override { return Engine::kStepFrame; }
    // One step: the mask takes the renderer's sprite when they differ.
    void CopySprite();

  protected:
    void OnCreate() override;
    void OnFrame() override { CopySprite(); }
};

}  // namespace Games
