#pragma once

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace Games {

// A glint that grows and fades over a coin, then rests, forever.
class CoinShiny : public Engine::Component {
  public:
    Engine::Ref<Engine::Render::SpriteRenderer> spriteRenderer;
    Engine::Ref<Engine::Node> spriteTransform;
    float animationDuration = 1.0f;       // seconds
    float animationPauseDuration = 1.0f;  // seconds

    const Engine::Tween& Animation() const { return m_sequence; }

  protected:
    void OnStart() override;
    void OnDestroy() override;

  private:
    Engine::Tween m_sequence;
};

}  // namespace Games
