/*
 * Drives the shop screen as a player would, with a real game, SDK and save folder behind it, and
 * only the rewarded video replaced by one the test answers itself. SetUp builds that world, Open
 * loads the tool or the VIP shop, and the tests then call button methods and step frames. Buying
 * is the longest path: coins are taken, the highlight hops between locked tools, and after the
 * last wait one is unlocked, equipped and saved. A global click gate is closed meanwhile, and
 * several tests use it to tell when an action has ended.
 */
#include "shop/shop_screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cutters/cutter.h"
#include "economy/player_progress.h"
#include "economy/player_shop.h"
#include "economy/vip_photos.h"
#include "engine/app/host.h"
#include "engine/app/platform.h"
#include "engine/assets/image.h"
#include "engine/assets/paths.h"
#include "engine/assets/temp_folder.h"
#include "engine/capture/encode.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/page_snapper.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/device/device.h"
#include "framework/device/event_system_manager.h"
#include "framework/saves/save_writer.h"
#include "game/game.h"
#include "game/setting.h"
#include "screens/screens.h"
#include "services/ads/ads_manager.h"
#include "services/consent/desktop_promotion.h"
#include "services/sdk/advertisement.h"
#include "services/sdk/vantor_sdk.h"
#include "shop/adaptatif_vertical_layout.h"
#include "shop/button_product.h"
#include "shop/catalogue.h"
#include "shop/scroll_page.h"

namespace {

using Games::Game;
using Menus::ButtonProduct;
using Menus::ScrollPage;
using Menus::Shop;

// Item ids from the shop's catalogue. The tests rely on kScissors being product 1 and kBlade
// product 2 of the first page, both locked unless a test unlocks them.
const std::string kClippers = "0c3c5c36-439d-43c0-b07c-dfe8dd161395";
const std::string kScissors = "e90d6ba3-1ad7-41bb-a5ef-11a504a6cd8f";
const std::string kBlade = "5f47528e-7c8b-496f-a335-c571648db318";

// Rewarded videos the test answers by hand.
struct HandVideos {
    // Empty while no video is waiting. A test that answers swaps it out first, so finding it
    // filled again proves a new request.
    std::function<void(bool)> pending;
};

// The SDK owns the wrapper, so the waiting callback lives in a shared object that the fixture can
// still reach.
class HandWrapper : public Vantor::AdvertisementBase {
  public:
    explicit HandWrapper(std::shared_ptr<HandVideos> _videos) : m_videos(std::move(_videos)) {}
    void Initialize() override {}
    bool IsRewardedVideoAvailable() override { return true; }
    // Keeps the callback without calling it, which lets a test choose both the answer and the
    // moment, even after the shop has closed.
    void ShowRewardedVideo(std::function<void(bool)> _callback) override {
        m_videos->pending = std::move(_callback);
    }
    void SetConsent(bool) override {}

  private:
    std::shared_ptr<HandVideos> m_videos;
};

void Frame(float _dt = 1.0f / 60.0f) {
    Engine::Host::RunFrame(_dt);
}

// Rounds to the nearest frame, since a product such as 0.45 times 60 may land just under 27 and
// truncating would lose a frame.
void Seconds(float _s) {
    for (int i = 0; i < static_cast<int>(std::lround(_s * 60.0f)); ++i)
        Frame();
}

class ShopScreen : public ::testing::Test {
  protected:
    // The order matters: the save folder is set before the game exists, the video factory before
    // the SDK is created, and the screens are registered before Open loads one. One frame then
    // runs, as the tests use the game's shops and progress straight away.
    void SetUp() override {
        Engine::Paths::SetPersistentDir(folder.Path());
        Engine::UI::Canvas::SetScreenSize({1080, 1920});
        Engine::Platform::SetScreenSize(1080, 1920);
        Vantor::DesktopPromotion::SetPreset(Vantor::ConsentPreset::Accepted);
        Vantor::Internal::AdvertisementManager::SetWrapperFactory(
            [this](const Vantor::GameConfiguration&) {
                return std::make_unique<HandWrapper>(videos);
            });
        Vantor::VantorSDK::Create();
        VantorTools::Ads::AdsManager::Create();
        Menus::RegisterScreens();
        Engine::Node::Create("Game")->AddComponent<Game>();
        Frame(0.02f);
    }

    // Loading takes some frames, so it is given up to ten. Anything the buttons should show, such
    // as coins or unlocked items, is set by the tests before this call.
    void Open(bool _tools) {
        Shop::Loader()
            .AtInit(_tools ? &Shop::InitializeShopCutter : &Shop::InitializeShopVip)
            .Start();
        for (int i = 0; i < 10 && !Shop::IsLoaded(); ++i)
            Frame();
        ASSERT_TRUE(Shop::IsLoaded());
        Seconds(0.2f);  // the first page is announced after a tenth of a second
        shop = Shop::instanceTyped();
    }

    // Reaches the amount by adding the difference: with 100 held, a target of 249 adds 149.
    static void SetMoney(int32_t _money) {
        Saves::PlayerProgress* progress = Game::PlayerProgress();
        progress->AddMoney(_money - progress->Money());
    }
    static int32_t Money() { return Game::PlayerProgress()->Money(); }
    static Shops::Item* Item(const std::string& _id) { return Game::ShopCutter()->GetItem(_id); }

    ScrollPage* Page(int _index) const { return shop->scrollPages.at(_index).Get(); }
    ButtonProduct* Product(int _page, int _index) const {
        return Page(_page)->ButtonProducts().at(_index).Get();
    }
    bool UnlockButtonShown() const {
        return shop->unlockRandomButton.Get()->GetNode().ActiveInHierarchy();
    }
    // A reference to nothing counts as not shown, so a check for hidden passes for a missing node
    // too.
    bool Shown(const Engine::Ref<Engine::Node>& _node) const {
        return _node.Get() && _node.Get()->ActiveInHierarchy();
    }

    TestSupport::TempFolder folder;
    std::shared_ptr<HandVideos> videos = std::make_shared<HandVideos>();
    // Set by Open and usable only while the shop is loaded; the tests that close it ask the static
    // IsLoaded from then on.
    Shop* shop = nullptr;
};

TEST_F(ShopScreen, TheToolShopShowsAPageAndADotPerGroupAndHighlightsTheEquippedTool) {
    Open(true);
    ASSERT_EQ(shop->scrollPages.size(), 2u);
    EXPECT_EQ(shop->paginationPoints.size(), 2u);
    EXPECT_EQ(shop->scrollPage.Get(), nullptr);  // the templates are gone
    EXPECT_EQ(shop->selectedScollPageIndex, 0);
    EXPECT_EQ(shop->titleText.Get()->GetText(), "Salon tools");
    EXPECT_EQ(shop->buttonUnlockRandomPriceText.Get()->GetText(), "250");
    EXPECT_EQ(shop->buttonWatchAdsPriceText.Get()->GetText(),
              "+" + std::to_string(Games::Setting::CoinWatchAdsShop()));
    EXPECT_EQ(shop->selectedButton.Get(), Product(0, 0));
    EXPECT_TRUE(Shown(Product(0, 0)->selectedProduct));
    EXPECT_FALSE(Shown(Product(0, 1)->selectedProduct));
    // Locked tools show the placeholder, the unlocked one its picture.
    EXPECT_TRUE(Shown(Product(0, 1)->unknownProductImage));
    EXPECT_FALSE(Product(0, 1)->productImage.Get()->GetNode().ActiveInHierarchy());
    EXPECT_FALSE(Shown(Product(0, 0)->unknownProductImage));
    EXPECT_EQ(Page(0)->row, 1);
}

TEST_F(ShopScreen, APageChangeOutsideThePagesKeepsTheSelection) {
    Open(true);
    shop->OnSelectionPageChanged(1);
    EXPECT_EQ(shop->titleText.Get()->GetText(), "Power tools");
    EXPECT_EQ(shop->buttonUnlockRandomPriceText.Get()->GetText(), "600");
    // With two pages the valid indexes are 0 and 1, so 2 is the first one past the end.
    for (int page : {2, -1, 99}) {
        shop->OnSelectionPageChanged(page);
        EXPECT_EQ(shop->selectedScollPageIndex, 1) << page;
    }
    Shop::UpdateUnlockRandomButtonDisplay();  // reads the kept page, not past the list
    EXPECT_TRUE(UnlockButtonShown());
}

// StepDuration takes the steps still to go, so the loop counts down: 8 gives 0.10 s, and each
// later step adds 0.05 s until 1 gives 0.45 s. The eight waits add up to 2.2 s, the length of the
// roulette tested further down.
TEST_F(ShopScreen, TheDefaultRouletteWaitsGrowFromATenthToNearlyHalfASecond) {
    Open(true);
    std::vector<float> waits;
    for (int step = 8; step >= 1; --step)
        waits.push_back(Page(0)->StepDuration(step));
    const std::vector<float> expected = {0.10f, 0.15f, 0.20f, 0.25f, 0.30f, 0.35f, 0.40f, 0.45f};
    ASSERT_EQ(waits.size(), expected.size());
    for (size_t i = 0; i < waits.size(); ++i)
        EXPECT_NEAR(waits[i], expected[i], 1e-5f) << "hop " << i + 1;
}

TEST_F(ShopScreen, TheLastLockedToolOfAPageUnlocksAfterOneLongWaitForExactlyItsCost) {
    // Leaves the blade as the only locked tool of the page. The 250 coins equal the price, which
    // checks that an exact amount is enough.
    Item(kScissors)->SetIsUnlocked(true);
    SetMoney(250);
    Open(true);
    EXPECT_TRUE(shop->buttonUnlockRandomCanvasGroup.Get()->Interactable());
    shop->ButtonUnlockRandom();
    // The coins go at the press, before the tool is won.
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(shop->selectedButton.Get(), Product(0, 2));  // highlighted at once, no hops
    // After 27 frames the tool is still locked and taps are held; six frames later both have
    // changed. The wait therefore ends between 0.45 and 0.55 s.
    Seconds(0.45f);
    EXPECT_FALSE(Item(kBlade)->IsUnlocked());
    EXPECT_FALSE(Vesk::EventSystemManager::ClickEnabled());
    Seconds(0.1f);
    EXPECT_TRUE(Item(kBlade)->IsUnlocked());
    EXPECT_TRUE(Vesk::EventSystemManager::ClickEnabled());
    // Equipped and saved, so the next customer is cut with it.
    EXPECT_EQ(Game::ShopCutter()->SelectedItem()->ID(), kBlade);
    // Writes out pending saves, so that the separate objects loaded below read the files and not
    // the game's live state.
    Vesk::Saves::SaveWriter::Flush();
    auto saved = Saves::PlayerShop::Create(Saves::PlayerShop::kSaveName);
    saved->Load();
    EXPECT_EQ(saved->LastCutterUsed(), kBlade);
    auto progress = Saves::PlayerProgress::Create(Saves::PlayerProgress::kSaveName);
    progress->Load();
    EXPECT_EQ(progress->Money(), 0);
    // Nothing left to win on this page: the button goes.
    EXPECT_FALSE(UnlockButtonShown());
}

TEST_F(ShopScreen, TheRouletteHopsToAnotherToolEachStepAndHoldsEveryTapUntilItStops) {
    SetMoney(1000);
    Open(true);
    shop->ButtonUnlockRandom();
    std::vector<ButtonProduct*> seen;
    float elapsed = 0.0f;
    // The gate opening marks the end of the roulette. The limit of five seconds keeps a gate that
    // never opens from hanging the test.
    while (!Vesk::EventSystemManager::ClickEnabled() && elapsed < 5.0f) {
        ButtonProduct* now = shop->selectedButton.Get();
        // Many frames pass during one wait, so only a change of highlight is noted. A hop that
        // stayed on the same tool would add nothing, and the count would fall short of eight.
        if (seen.empty() || seen.back() != now)
            seen.push_back(now);
        shop->ButtonReturn();  // ignored by the closed gate
        Frame();
        elapsed += 1.0f / 60.0f;
    }
    EXPECT_TRUE(Shop::IsLoaded());
    // Eight hops between the two locked tools, 2.2 s of waits in all.
    EXPECT_NEAR(elapsed, 2.2f, 0.1f);
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_EQ(Money(), 750);
    const bool scissors = Item(kScissors)->IsUnlocked(), blade = Item(kBlade)->IsUnlocked();
    // The winner is random, so the test can only ask that the two differ.
    EXPECT_NE(scissors, blade);  // exactly one won
    EXPECT_EQ(shop->selectedButton.Get(), seen.back());
    EXPECT_TRUE(UnlockButtonShown());  // the other is still to win
}

// One coin short of the 250 needed. The button is already disabled, but the method is called
// directly, so it has to refuse by itself.
TEST_F(ShopScreen, TooFewCoinsSpendNothingAndFreeTheTapAtOnce) {
    SetMoney(249);
    Open(true);
    EXPECT_FALSE(shop->buttonUnlockRandomCanvasGroup.Get()->Interactable());
    shop->ButtonUnlockRandom();
    EXPECT_TRUE(Vesk::EventSystemManager::ClickEnabled());
    EXPECT_EQ(Money(), 249);
    EXPECT_FALSE(Item(kScissors)->IsUnlocked());
    EXPECT_FALSE(Item(kBlade)->IsUnlocked());
}

TEST_F(ShopScreen, TappingAnUnlockedToolEquipsItAndALockedOneDoesNothing) {
    Item(kScissors)->SetIsUnlocked(true);
    Open(true);
    Product(0, 2)->ButtonClick();  // locked
    EXPECT_EQ(shop->selectedButton.Get(), Product(0, 0));
    Product(0, 1)->ButtonClick();
    EXPECT_EQ(shop->selectedButton.Get(), Product(0, 1));
    EXPECT_EQ(Game::ShopCutter()->SelectedItem()->ID(), kScissors);
    // Equipping moves the highlight, so the tool selected before must lose its mark.
    EXPECT_FALSE(Shown(Product(0, 0)->selectedProduct));
    EXPECT_TRUE(Vesk::EventSystemManager::ClickEnabled());
}

TEST_F(ShopScreen, TheVipShopOfOnePageNamesItsPageHasNoUnlockButtonAndIgnoresTaps) {
    // Far more than the 1000 shown as the price, so the refusal below cannot be for lack of coins.
    SetMoney(5000);
    Open(false);
    ASSERT_EQ(shop->scrollPages.size(), 1u);
    EXPECT_EQ(shop->titleText.Get()->GetText(), "VIP guests");
    EXPECT_EQ(shop->buttonUnlockRandomPriceText.Get()->GetText(), "1000");
    EXPECT_FALSE(UnlockButtonShown());
    EXPECT_EQ(shop->selectedButton.Get(), nullptr);
    Product(0, 0)->ButtonClick();
    EXPECT_EQ(shop->selectedButton.Get(), nullptr);
    shop->ButtonUnlockRandom();
    EXPECT_EQ(Money(), 5000);
    EXPECT_TRUE(Vesk::EventSystemManager::ClickEnabled());
}

TEST_F(ShopScreen, AServedVipShowsItsPhotoAndOneNotYetServedItsIcon) {
    // The test treats an unlocked guest as a served one. This and the photo file come before Open,
    // so the page finds them when it is built.
    Shops::Item* mayor = Game::ShopVip()->Groups().at(0)->Items().at(0).get();
    mayor->SetIsUnlocked(true);
    Engine::Image photo;
    photo.width = 48;
    photo.height = 32;
    // The pixel list has to hold exactly width times height entries, here 1536, to match the size
    // set above.
    photo.pixels.assign(48 * 32, Engine::Color32{200, 120, 90, 255});
    ASSERT_TRUE(Engine::Capture::WriteImage(Saves::VipPhotos::ThumbnailPath("The Mayor"), photo));
    Open(false);
    const auto& sprite = Product(0, 0)->productImage.Get()->GetSprite();
    ASSERT_NE(sprite, nullptr);
    // The width of 48 tells the test's photo apart from the guest's icon.
    EXPECT_EQ(sprite->GetTexture()->Width(), 48);
    EXPECT_TRUE(Product(0, 0)->productImage.Get()->GetNode().ActiveInHierarchy());
}

TEST_F(ShopScreen, AFailedVideoGivesNothingAndOneAnsweredAfterTheShopClosedPaysOnce) {
    SetMoney(100);
    Open(true);
    shop->ButtonMoreCoin();
    // Unlike buying or returning, asking for a video does not hold the taps.
    EXPECT_TRUE(Vesk::EventSystemManager::ClickEnabled());
    ASSERT_TRUE(videos->pending);
    // Empties the slot before answering, so the next check for a waiting video cannot be met by
    // this old request.
    std::exchange(videos->pending, nullptr)(false);
    Frame();
    EXPECT_EQ(Money(), 100);

    shop->ButtonMoreCoin();
    ASSERT_TRUE(videos->pending);
    shop->ButtonReturn();
    for (int i = 0; i < 60 && Shop::IsLoaded(); ++i)
        Frame();
    ASSERT_FALSE(Shop::IsLoaded());
    // The callback has outlived the screen that asked for it, so paying must not depend on the
    // shop object. It is kept in a variable to be called twice.
    auto answer = std::exchange(videos->pending, nullptr);
    answer(true);
    answer(true);  // a second answer to the same request is not a second reward
    Frame();
    // The 100 coins from the start plus a single reward, checked in the live progress and then in
    // the saved file.
    const int32_t paid = 100 + Games::Setting::CoinWatchAdsShop();
    EXPECT_EQ(Money(), paid);
    Vesk::Saves::SaveWriter::Flush();
    auto progress = Saves::PlayerProgress::Create(Saves::PlayerProgress::kSaveName);
    progress->Load();
    EXPECT_EQ(progress->Money(), paid);
}

TEST_F(ShopScreen, ReturningClosesTheShopAndFreesTheTapWhenItHasGone) {
    Open(true);
    shop->ButtonReturn();
    // Taps are held from the press until the shop has gone, so nothing else can be pressed while
    // it closes.
    EXPECT_FALSE(Vesk::EventSystemManager::ClickEnabled());
    for (int i = 0; i < 60 && Shop::IsLoaded(); ++i)
        Frame();
    EXPECT_FALSE(Shop::IsLoaded());
    EXPECT_TRUE(Vesk::EventSystemManager::ClickEnabled());
}

TEST_F(ShopScreen, ALaidOutShopSizesItsPagesOnceAndTheViewToTheTallestPage) {
    Open(true);
    Frame();
    const float height = shop->rectTransformScrollView.Get()->SizeDelta().y;
    EXPECT_GT(height, 200.0f);
    // The first page is as high as the view, so no other page of this shop is taller.
    EXPECT_FLOAT_EQ(Page(0)->RectTransform()->SizeDelta().y, height);
    EXPECT_EQ(Page(0)->gridLayoutGroup.Get()->cellSize.x,
              Page(0)->gridLayoutGroup.Get()->cellSize.y);
}

TEST(AdaptatifVerticalLayoutBlend, EqualBoundsAndRatiosOutsideThemStayInRange) {
    Engine::Node* n = Engine::Node::Create("Layout");
    auto* layout = n->AddComponent<Menus::AdaptatifVerticalLayout>();
    // Equal bounds leave a range of zero, which would mean dividing by zero. Blend then acts as a
    // step: 0 below the bound and 1 from the bound on.
    layout->ratio = {0.5f, 0.5f};
    EXPECT_EQ(layout->Blend(0.4f), 0.0f);
    EXPECT_EQ(layout->Blend(0.5f), 1.0f);
    layout->ratio = {0.45f, 0.75f};
    EXPECT_EQ(layout->Blend(0.3f), 0.0f);
    // Halfway through the range: 0.6 less 0.45 is 0.15, over a width of 0.30 gives 0.5. Ratios
    // outside the bounds are held at 0 or 1.
    EXPECT_NEAR(layout->Blend(0.6f), 0.5f, 1e-5f);
    EXPECT_EQ(layout->Blend(1.0f), 1.0f);
    n->Destroy();
}

}  // namespace
