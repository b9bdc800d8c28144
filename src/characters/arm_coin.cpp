/*
 * Runs the hand that pays: an animator flag moves the arm in and out, and a payment starts one
 * delayed call per coin, each of which shows its coin with a growing tween. Coins start hidden,
 * and both classes keep their tween handles so that destruction can stop what is still running.
 */
#include "characters/arm_coin.h"

#include <algorithm>

#include "cutters/vibration.h"
#include "engine/log/log.h"
#include "engine/tween/node_tweens.h"

namespace Games {

void Coin::Show() {
    Vibration::Floating();
    Engine::Node* node = &GetNode();
    node->SetActive(true);
    node->SetLocalScale({0.5f, 0.5f});
    // Stops an earlier growth first, or two tweens would drive the same scale.
    m_scale.Kill();
    m_scale = Engine::Tweens::ScaleTo(node, 1.0f, 0.25f).SetEase(Engine::Ease::OutBack);
}

void Coin::Hide() {
    m_scale.Kill();
    GetNode().SetActive(false);
}

void Coin::OnDestroy() {
    m_scale.Kill();
}

void ArmCoin::OnCreate() {
    for (const auto& coin : coins) {
        if (Coin* c = coin.Get())
            c->Hide();
    }
}

void ArmCoin::OnDestroy() {
    for (Engine::Tween& pending : m_pending)
        pending.Kill();
    m_pending.clear();
}

void ArmCoin::DisplayArm() {
    if (Engine::Animator* a = animator.Get())
        a->SetBool(kDisplayed, true);
}

void ArmCoin::HideArm() {
    if (Engine::Animator* a = animator.Get())
        a->SetBool(kDisplayed, false);
}

void ArmCoin::DropCoinOnHand(int _number) {
    if (Engine::Render::ParticleSystem* pop = particleSystemPop.Get())
        pop->Play();
    const int count = static_cast<int>(coins.size());
    if (count == 0) {
        // Clamping to 1..0 would index past an empty list.
        Engine::Log::Warning("The paying hand of " + GetNode().Name() + " has no coins to drop");
        return;
    }
    // With 5 coins, a request for 0 drops 1 and a request for 9 drops 5.
    const int n = std::clamp(_number, 1, count);
    // Handles of finished calls are dropped here, so the list does not grow with every payment.
    std::erase_if(m_pending, [](const Engine::Tween& _t) { return !_t.IsActive(); });
    for (int i = 0; i < n; ++i) {
        Engine::Ref<Coin> coin = coins[i];
        // Listed at once, before the coin is seen: coin 3 appears 0.15 seconds later.
        inHandCoins.push_back(coin);
        m_pending.push_back(Engine::Tweens::DelayedCall(
                                static_cast<float>(i) * kCoinInterval,
                                [coin] {
                                    if (Coin* c = coin.Get())
                                        c->Show();
                                },
                                true)
                                .SetOwner(&GetNode()));
    }
}

}  // namespace Games
