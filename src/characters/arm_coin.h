#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/render/particles.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/animator.h"

namespace Games {

// One coin in the customer's paying hand (not the shop group of the same name).
class Coin : public Engine::Component {
  public:
    // A light buzz; the coin appears and grows from half size with a little overshoot.
    void Show();
    void Hide();

  protected:
    void OnDestroy() override;

  private:
    Engine::Tween m_scale;
};

// The customer's paying hand: coins drop into it when the customer pays.
class ArmCoin : public Engine::Component {
  public:
    static constexpr const char* kDisplayed = "Displayed";
    // Real seconds between two coins dropping.
    static constexpr float kCoinInterval = 0.05f;

    Engine::Ref<Engine::Animator> animator;  // boolean "Displayed"
    Engine::Ref<Engine::Render::ParticleSystem> particleSystemPop;
    Engine::Ref<Engine::Node> coinsTransform;
    std::vector<Engine::Ref<Coin>> coins;
    std::vector<Engine::Ref<Coin>> inHandCoins;

    void DisplayArm();
    void HideArm();
    // Drops _number coins (at least one, at most all of them), one every kCoinInterval real
    // seconds. A hand without coins only pops.
    void DropCoinOnHand(int _number);

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    std::vector<Engine::Tween> m_pending;
};

}  // namespace Games
