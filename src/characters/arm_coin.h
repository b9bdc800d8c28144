#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/render/particles.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/animator.h"

namespace Games {

// One coin in the customer's paying hand (not the shop group of the same name).
class Coin : public Engine::Component {};

// The customer's paying hand: coins drop into it when the customer pays.
class ArmCoin : public Engine::Component {
  public:
    Engine::Ref<Engine::Animator> animator;  // boolean "Displayed"
    Engine::Ref<Engine::Render::ParticleSystem> particleSystemPop;
    Engine::Ref<Engine::Node> coinsTransform;
    std::vector<Engine::Ref<Coin>> coins;
    std::vector<Engine::Ref<Coin>> inHandCoins;
};

}  // namespace Games
