#include "economy/wallet.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/host.h"
#include "engine/app/platform.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/time/vesk_time.h"

namespace {

using Menus::FloatingCoin;
using Menus::Wallet;

class WalletTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::UI::Canvas::SetScreenSize({1080, 1920});
        Engine::Platform::SetScreenSize(1080, 1920);
        Vesk::VeskTime::Create();
        Menus::RegisterWalletScene();
        Wallet::Loader().Start();
        for (int i = 0; i < 3 && !Wallet::IsLoaded(); ++i)
            Frame();
        ASSERT_TRUE(Wallet::IsLoaded());
        w = Wallet::instanceTyped();
    }
    static void Frame() { Engine::Host::RunFrame(1.0f / 60.0f); }
    static void Seconds(float _s) {
        for (int i = 0; i < static_cast<int>(std::lround(_s * 60.0f)); ++i)
            Frame();
    }
    float BarX() const { return w->moneyBarTransform.Get()->AnchoredPosition().x; }
    std::string GiftText() const { return w->floatingTextText.Get()->GetText(); }
    int Flying() const {
        int n = 0;
        for (const auto& c : w->floatingCoins)
            n += c.Get() && !c.Get()->IsAvailable() ? 1 : 0;
        return n;
    }
    Wallet* w = nullptr;
};

TEST_F(WalletTest, LoadingParksTheBarAndMakesThePoolOfCoins) {
    EXPECT_EQ(BarX(), 500.0f);
    EXPECT_EQ(w->moneyBarCanvasGroup.Get()->Alpha(), 0.0f);
    ASSERT_EQ(w->floatingCoins.size(), 25u);
    EXPECT_EQ(Flying(), 0);
    EXPECT_FALSE(w->floatingCoin.Get()->GetNode().ActiveSelf());
}

TEST_F(WalletTest, AGiftOfNothingFliesNothingAndStillRefreshes) {
    Wallet::AnimateGiftMoney(0, 1.0f, 0.2f, {540, 960}, 0.33f, Engine::Color::White());
    EXPECT_EQ(GiftText(), "+0");
    Frame();
    EXPECT_EQ(Flying(), 0);
    // The count is rewritten and the icon pulses once the duration is over.
    w->moneyText.Get()->SetText("stale");
    Seconds(0.9f);
    EXPECT_EQ(w->moneyText.Get()->GetText(), "stale");
    Seconds(0.2f);
    EXPECT_EQ(w->moneyText.Get()->GetText(), "0");
    EXPECT_NE(w->floatingCoinIcon.Get()->LocalScale().x, 1.0f);
}

TEST_F(WalletTest, AGiftAboveThePoolShowsThePoolAndTheWholeAmount) {
    Wallet::AnimateGiftMoney(40, 1.0f, 0.2f, {540, 960}, 0.33f, Engine::Color::White());
    EXPECT_EQ(GiftText(), "+40");
    EXPECT_EQ(Flying(), 25);
}

// Coins scatter around the gift's centre by a share of the screen's width, in screen pixels,
// and land on the bar's coin icon, where it is once the bar has slid in.
TEST_F(WalletTest, GiftCoinsStartAroundTheCentreAndLandOnTheIcon) {
    const Engine::Vector2 centre{540, 960};
    Wallet::Show(1.5f);
    Wallet::AnimateGiftMoney(25, 1.0f, 0.2f, centre, 0.33f, Engine::Color::White());
    Frame();
    float farthest = 0.0f;
    for (const auto& c : w->floatingCoins) {
        Engine::Vector2 at = c.Get()->GetNode().Position().XY();
        EXPECT_LE(std::fabs(at.x - centre.x), 1080 * 0.33f + 1.0f);
        EXPECT_LE(std::fabs(at.y - centre.y), 1080 * 0.33f + 1.0f);
        farthest = std::max(farthest, std::fabs(at.x - centre.x));
    }
    EXPECT_GT(farthest, 1080 * 0.33f * 0.5f);
    Seconds(1.3f);
    // Each lands (and hides) at the icon when its move ends.
    EXPECT_EQ(Flying(), 0);
    const Engine::Vector2 icon = w->floatingCoinIconPosition.Get()->Position().XY();
    EXPECT_LT(icon.x, 1080.0f - 48.0f);
    for (const auto& c : w->floatingCoins) {
        Engine::Vector2 at = c.Get()->GetNode().Position().XY();
        EXPECT_NEAR(at.x, icon.x, 1.0f);
        EXPECT_NEAR(at.y, icon.y, 1.0f);
    }
}

// A second gift restarts pool coins 0 … n-1 from their new places; the first flight's end
// does not hide them early.
TEST_F(WalletTest, ASecondGiftInFlightRestartsTheSameCoinsWithoutHidingThem) {
    Wallet::AnimateGiftMoney(10, 1.0f, 0.0f, {540, 960}, 0.33f, Engine::Color::White());
    Seconds(0.6f);
    Wallet::AnimateGiftMoney(6, 1.0f, 0.0f, {200, 400}, 0.0f, Engine::Color::White());
    Frame();
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(w->floatingCoins[i].Get()->GetNode().Position().x, 200.0f, 1.0f) << i;
    // The first gift's flights would have ended by now.
    Seconds(0.5f);
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(w->floatingCoins[i].Get()->IsAvailable()) << i;
    Seconds(0.6f);
    EXPECT_EQ(Flying(), 0);
}

TEST_F(WalletTest, AnAutomaticHideWinsOverAPlainHideButNotOverAForcedOne) {
    Wallet::Show(1.5f);
    Seconds(0.3f);
    EXPECT_EQ(BarX(), 0.0f);
    EXPECT_NEAR(w->moneyBarCanvasGroup.Get()->Alpha(), 1.0f, 1e-4f);
    // Showing again for good cancels the timer but leaves the flag: a plain hide is ignored.
    Wallet::Show(0.0f);
    EXPECT_TRUE(w->autoHide);
    Seconds(2.0f);
    EXPECT_EQ(BarX(), 0.0f);
    Wallet::Hide(false);
    Seconds(0.3f);
    EXPECT_EQ(BarX(), 0.0f);
    Wallet::Hide(true);
    Seconds(0.3f);
    EXPECT_EQ(BarX(), 500.0f);
    EXPECT_NEAR(w->moneyBarCanvasGroup.Get()->Alpha(), 0.0f, 1e-4f);
}

TEST_F(WalletTest, AForcedHideCancelsThePendingHide) {
    Wallet::Show(1.0f);
    Seconds(0.3f);
    Wallet::Hide(true);
    Seconds(0.3f);
    EXPECT_EQ(BarX(), 500.0f);
    // The cancelled timer does not come back to clear the flag or hide again later.
    Wallet::Show(0.0f);
    Seconds(1.0f);
    EXPECT_EQ(BarX(), 0.0f);
    EXPECT_TRUE(w->autoHide);
}

TEST_F(WalletTest, TheWalletPositionIsTheBarsAnchoredHeight) {
    Wallet::SetWalletPosition(-500.0f, 0.0f);
    EXPECT_EQ(w->barRectTransform.Get()->AnchoredPosition().y, -500.0f);
    Wallet::SetWalletPosition(-150.0f, 0.5f);
    Seconds(0.6f);
    EXPECT_NEAR(w->barRectTransform.Get()->AnchoredPosition().y, -150.0f, 1e-3f);
}

// A gift asked for as the wallet opens (before its first layout) still flies from its scatter
// to the icon, and the coins it does not use stay parked off-screen.
TEST(WalletOpening, AGiftAtOpeningFliesFromItsScatter) {
    Engine::UI::Canvas::SetScreenSize({1080, 1920});
    Engine::Platform::SetScreenSize(1080, 1920);
    Vesk::VeskTime::Create();
    Menus::RegisterWalletScene();
    Wallet::Loader()
        .AtEnd([] {
            Wallet::AnimateGiftMoney(12, 1.0f, 0.2f, {540, 960}, 0.33f, Engine::Color::White());
        })
        .Start();
    float spread = 0.0f;
    for (int i = 0; i < 12; ++i) {
        Engine::Host::RunFrame(1.0f / 60.0f);
        if (Wallet::IsLoaded() && !Wallet::instanceTyped()->floatingCoins[0].Get()->IsAvailable())
            break;
    }
    Wallet* w = Wallet::instanceTyped();
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < 25; ++i) {
        Engine::Vector2 at = w->floatingCoins[i].Get()->GetNode().Position().XY();
        if (i < 12)
            spread = std::max(spread, std::fabs(at.x - 540.0f) + std::fabs(at.y - 960.0f));
        else
            EXPECT_EQ(at.x, -999.0f) << i;
    }
    EXPECT_GT(spread, 100.0f);
    const Engine::Vector2 icon = w->floatingCoinIconPosition.Get()->Position().XY();
    EXPECT_GT(icon.y, 1920.0f - 400.0f);  // the bar sits at the top right
    EXPECT_GT(icon.x, 540.0f);
}

TEST(WalletUnloaded, EveryOperationIsHarmless) {
    Wallet::Show(1.0f);
    Wallet::Hide(true);
    Wallet::SetWalletPosition(-500.0f, 0.0f);
    Wallet::AnimateRemoveMoney();
    Wallet::AnimateGiftMoney(5, 1.0f, 0.2f, {0, 0}, 0.33f, Engine::Color::White());
    Wallet::AnimateFloatingCoin({0, 0, 0}, 1.0f);
    EXPECT_FALSE(Wallet::IsLoaded());
}

}  // namespace
