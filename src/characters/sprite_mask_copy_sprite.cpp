#include "characters/sprite_mask_copy_sprite.h"

#include "engine/scene/node.h"

namespace Games {

// Both sit on this node; missing ones are looked up there.
void SpriteMaskCopySprite::OnCreate() {
    if (spriteMask.IsNone())
        spriteMask = GetNode().GetComponent<Engine::Render::SpriteMask>();
    if (spriteRenderer.IsNone())
        spriteRenderer = GetNode().GetComponent<Engine::Render::SpriteRenderer>();
}

void SpriteMaskCopySprite::CopySprite() {
    Engine::Render::SpriteMask* mask = spriteMask.Get();
    Engine::Render::SpriteRenderer* renderer = spriteRenderer.Get();
    if (mask && renderer && mask->sprite != renderer->sprite)
        mask->sprite = renderer->sprite;
}

}  // namespace Games
