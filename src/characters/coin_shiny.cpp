/*
 * Plays an endless tween that grows the glint from half to three times its size while its alpha
 * rises, holds and falls, with a pause before each repeat.
 */
#include "characters/coin_shiny.h"

namespace Games {

void CoinShiny::OnStart() {
    Engine::Node* node = spriteTransform.Get();
    Engine::Render::SpriteRenderer* renderer = spriteRenderer.Get();
    if (!node || !renderer)
        return;
    Engine::Ref<Engine::Node> target(node);
    Engine::Ref<Engine::Render::SpriteRenderer> sprite(renderer);
    // Both setters look up their target at every step, so a target destroyed during the animation
    // is simply skipped.
    auto scale = [target](float _s) {
        if (Engine::Node* n = target.Get())
            n->SetLocalScale({_s, _s});
    };
    auto alpha = [sprite](float _a) {
        if (Engine::Render::SpriteRenderer* r = sprite.Get())
            r->SetAlpha(_a);
    };
    const float d = animationDuration;
    m_sequence = Engine::Tweens::Sequence();
    // With d = 1, alpha rises from 0 to 0.25 s, stays at 1 until 0.75 s and is back at 0 at 1 s;
    // the default pause makes the loop 2 s long.
    m_sequence.Insert(0.0f, Engine::Tweens::FromTo(0.5f, 3.0f, d, scale))
        .Insert(0.0f, Engine::Tweens::FromTo(0.0f, 1.0f, d * 0.25f, alpha))
        .Insert(d * 0.75f, Engine::Tweens::FromTo(1.0f, 0.0f, d * 0.25f, alpha))
        .AppendInterval(animationPauseDuration)
        .SetLoops(-1)
        .SetOwner(&GetNode());
}

void CoinShiny::OnDestroy() {
    m_sequence.Kill();
}

}  // namespace Games
