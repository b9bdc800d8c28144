/*
 * Checks that a hand's coins start hidden, that a drop takes at least one and at most all of them,
 * and that they show one by one in unscaled time. A drop fills inHandCoins at once, while the
 * coins' nodes turn active over the following frames, so the tests step the host before counting
 * with Shown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "characters/arm_coin.h"
#include "engine/app/host.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/ui/animator.h"

namespace {

using Games::ArmCoin;
using Games::Coin;

ArmCoin* MakeHand(int _coins) {
    // The batch lives until the function returns, so it also spans the assignments made after the
    // components are added.
    Engine::CreationBatch batch;
    Engine::Node* root = Engine::Node::Create("hand");
    std::vector<Engine::Ref<Coin>> coins;
    for (int i = 0; i < _coins; ++i)
        coins.emplace_back(Engine::Node::Create("coin", root)->AddComponent<Coin>());
    auto* hand = root->AddComponent<ArmCoin>();
    hand->coins = coins;
    hand->animator = root->AddComponent<Engine::Animator>();
    return hand;
}

int Shown(const ArmCoin& _hand) {
    int shown = 0;
    for (const auto& coin : _hand.coins)
        shown += coin->GetNode().ActiveSelf() ? 1 : 0;
    return shown;
}

TEST(ArmCoin, HidesItsCoinsWhenCreated) {
    ArmCoin* hand = MakeHand(3);
    EXPECT_EQ(Shown(*hand), 0);
    EXPECT_TRUE(hand->inHandCoins.empty());
}

TEST(ArmCoin, DropsBetweenOneAndAllItsCoins) {
    struct Case {
        int asked, dropped;
    };
    // A hand of five limits the request to 1..5: -2 becomes 1 and 9 becomes 5.
    for (const Case& c : {Case{0, 1}, Case{-2, 1}, Case{2, 2}, Case{5, 5}, Case{9, 5}}) {
        Engine::ResetAll();
        ArmCoin* hand = MakeHand(5);
        hand->DropCoinOnHand(c.asked);
        EXPECT_EQ(static_cast<int>(hand->inHandCoins.size()), c.dropped) << c.asked;
        // Ten frames make 0.5 s, well past the fifth coin's turn at 4 * 0.05 = 0.2 s.
        for (int i = 0; i < 10; ++i)
            Engine::Host::RunFrame(0.05f);
        EXPECT_EQ(Shown(*hand), c.dropped) << c.asked;
    }
}

// One coin every 0.05 s of real time, whatever the time scale.
TEST(ArmCoin, CoinsAppearOneAfterAnotherInRealTime) {
    ArmCoin* hand = MakeHand(4);
    Engine::Time::SetTimeScale(0.0f);
    hand->DropCoinOnHand(4);
    // -1 marks a coin not seen yet; one that never appears keeps it and fails the comparison
    // below.
    std::vector<float> shownAt(4, -1.0f);
    const float step = 0.01f;
    for (int frame = 1; frame <= 30; ++frame) {
        Engine::Host::RunFrame(step);
        for (int i = 0; i < 4; ++i) {
            if (shownAt[i] < 0.0f && hand->coins[i]->GetNode().ActiveSelf())
                shownAt[i] = static_cast<float>(frame) * step;
        }
    }
    // Coin 0 is due at once but can first be seen after one frame, hence the max: the expected
    // times are 0.01, 0.05, 0.10 and 0.15 s. The tolerance allows one frame of delay plus
    // rounding.
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(shownAt[i], std::max(step, i * ArmCoin::kCoinInterval), step * 1.1f) << i;
}

TEST(ArmCoin, AHandWithoutCoinsSaysSoAndDropsNothing) {
    Engine::LogCapture log;
    ArmCoin* hand = MakeHand(0);
    hand->DropCoinOnHand(3);
    EXPECT_TRUE(hand->inHandCoins.empty());
    EXPECT_TRUE(log.Contains("has no coins", Engine::LogLevel::Warning));
}

TEST(ArmCoin, DisplayAndHideSetTheAnimatorsBoolean) {
    ArmCoin* hand = MakeHand(1);
    hand->DisplayArm();
    EXPECT_TRUE(hand->animator->GetBool(ArmCoin::kDisplayed));
    hand->HideArm();
    EXPECT_FALSE(hand->animator->GetBool(ArmCoin::kDisplayed));
}

}  // namespace
