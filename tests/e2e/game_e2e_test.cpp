// The whole game as a player meets it, on the real scene: seeded, headless, every step a tap
// on a named button or a finger on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "characters/character.h"
#include "e2e/e2e_fixture.h"
#include "economy/player_progress.h"
#include "economy/vip_photos.h"
#include "engine/assets/paths.h"
#include "engine/core/reset.h"
#include "engine/time/time.h"
#include "framework/saves/save_writer.h"
#include "game/common.h"
#include "game/game.h"
#include "game/phone_events.h"
#include "game/setting.h"
#include "screens/character_dot.h"
#include "screens/continue.h"
#include "screens/fail.h"
#include "screens/free_tool.h"
#include "screens/picture.h"
#include "screens/progress.h"
#include "screens/rate_app.h"
#include "screens/tuto.h"
#include "screens/vip.h"
#include "services/local/remote_values.h"
#include "services/remote_config/easy_remote_config.h"
#include "shop/catalogue.h"

#include <SDL.h>

namespace {

using EndToEnd::GameFixture;
using Games::Game;

// The player's record as the save file on disk holds it.
struct OnDisk {
    int32_t level = -1, money = -1;
};
OnDisk ReadProgressBack() {
    Vesk::Saves::SaveWriter::Flush();
    auto progress = Saves::PlayerProgress::Create(Saves::PlayerProgress::kSaveName);
    if (!progress->Load())
        return {};
    return {progress->Level(), progress->Money()};
}

class NewPlayer : public GameFixture {};

// The tutorial, then levels 1 and 2: the finger guides the tutorial customers only; after each
// level the money is what its customers paid, plus the photo's bonus when it is claimed; the
// rating prompt comes once, after the third level.
TEST_F(NewPlayer, TheFirstThreeLevelsPayWhatTheyShowAndAskForARatingOnce) {
    StartGame(0);
    ASSERT_EQ(Money(), 0);
    int32_t expected = 0;
    int prompts = 0;
    for (int32_t number = 0; number <= 3; ++number) {
        ASSERT_EQ(Game::PlayerProgress()->Level(), number);
        Games::Levels::Common* level = Level();
        int32_t paid = 0;
        for (int32_t place = 0; place < level->NumberOfCharacterToDo(); ++place) {
            ASSERT_TRUE(drive.RunUntil(Drive::Cutting, 10.0f))
                << "level " << number << ", place " << place;
            EXPECT_EQ(Customer()->IsTuto(), number == 0);
            if (number == 0) {
                EXPECT_TRUE(drive.RunUntil([] { return Menus::Tuto::IsLoaded(); }, 2.0f))
                    << "the tutorial finger shows";
            }
            const int32_t before = Money();
            ASSERT_FALSE(drive.Finish(/*_wrong=*/place % 2));
            paid += Money() - before;
            EXPECT_EQ(Money() - before,
                      Games::Levels::Common::CoinsFor(Customer()->Score01(),
                                                      Games::Setting::DefaultCharacterMoney()));
        }
        // Level 1's photo is claimed: the video multiplies the level's coins.
        const bool claim = number == 1;
        ASSERT_TRUE(drive.RunUntil([] { return Menus::Picture::IsLoaded(); }, 10.0f));
        const int32_t multiplier = Menus::Picture::instanceTyped()->multiplicator;
        ASSERT_TRUE(ThePhoto(claim)) << "level " << number;
        expected += paid + (claim ? paid * (multiplier - 1) : 0);
        std::vector<std::string> met;
        if (number < 3) {
            ASSERT_TRUE(ToTheNextLevel(&met));
            const bool prompted = std::count(met.begin(), met.end(), "RateApp") > 0;
            prompts += prompted;
            EXPECT_EQ(prompted, number == 2) << "after level " << number;
            EXPECT_EQ(Money(), expected) << "after level " << number;
            EXPECT_EQ(ReadProgressBack().money, expected) << "saved after level " << number;
        }
        if (number == 3) {
            EXPECT_EQ(Money(), expected);
        }
    }
    EXPECT_EQ(prompts, 1);
}

class LostCustomer : public GameFixture {};

// A lost customer: the failure banner, then the second chance. Taken, the same customer sits
// again with its dot still the current one; declined, the level starts again from its first
// customer in a new copy, the money kept.
TEST_F(LostCustomer, TheSecondChanceKeepsTheCustomerOrRestartsTheLevel) {
    StartGame(2);
    ASSERT_FALSE(drive.Finish(0));
    const int32_t earned = Money();
    ASSERT_TRUE(drive.RunUntil(Drive::Cutting, 10.0f));
    Games::Character* second = Customer();

    ASSERT_TRUE(drive.Finish(0, /*_lose=*/true));
    EXPECT_TRUE(drive.RunUntil([] { return Menus::Fail::IsLoaded(); }, 2.0f));
    ASSERT_TRUE(drive.Tap("ButtonYes", 5.0f)) << "the second chance's offer";
    ASSERT_TRUE(drive.RunUntil(Drive::Cutting, 20.0f)) << "the video ends and the customer waits";
    EXPECT_EQ(Customer(), second);
    EXPECT_EQ(Level()->NumberOfCharacterDone(), 1);
    Menus::Progress* progress = Menus::Progress::instanceTyped();
    ASSERT_NE(progress, nullptr);
    ASSERT_GE(progress->characterDotInstanciateds.size(), 2u);
    EXPECT_TRUE(progress->characterDotInstanciateds[1]->currentSequence.IsActive())
        << "its dot is still the current one";
    EXPECT_EQ(progress->characterDotInstanciateds[0]->doneCanvasGroup->Alpha(), 1.0f);

    Games::Levels::Common* copy = Level();
    ASSERT_TRUE(drive.Finish(0, /*_lose=*/true));
    ASSERT_TRUE(drive.Tap("ButtonNo", 5.0f));
    ASSERT_TRUE(drive.RunUntil(Drive::Cutting, 10.0f));
    EXPECT_NE(Level(), copy);
    EXPECT_EQ(Level()->NumberOfCharacterDone(), 0);
    EXPECT_EQ(Money(), earned);
    EXPECT_EQ(Game::PlayerProgress()->Level(), 2);
}

// Away during the second chance's countdown: it stands still however long, and the save file
// already holds what the level paid.
TEST_F(LostCustomer, AwayDuringTheCountdownStopsItWithThePaymentsSaved) {
    StartGame(2);
    ASSERT_FALSE(drive.Finish(0));
    const int32_t earned = Money();
    ASSERT_TRUE(drive.RunUntil(Drive::Cutting, 10.0f));
    ASSERT_TRUE(drive.Finish(0, /*_lose=*/true));
    ASSERT_TRUE(drive.RunUntil([] { return Menus::Continue::IsLoaded(); }, 3.0f));
    for (int i = 0; i < 30; ++i)
        Frame();
    SDL_Event away{};
    away.type = SDL_WINDOWEVENT;
    away.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Games::PhoneEvents::HandleEvent(away);
    EXPECT_EQ(ReadProgressBack().money, earned);
    const float percent = Menus::Continue::instanceTyped()->percent;
    for (int i = 0; i < 60 * 12; ++i)
        Frame();
    ASSERT_TRUE(Menus::Continue::IsLoaded()) << "no decline while away";
    EXPECT_EQ(Menus::Continue::instanceTyped()->percent, percent);
    SDL_Event back = away;
    back.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    Games::PhoneEvents::HandleEvent(back);
    EXPECT_TRUE(drive.RunUntil([] { return !Menus::Continue::IsLoaded(); }, 15.0f))
        << "the countdown runs out once back";
}

class VipCustomer : public GameFixture {
  protected:
    // Plays level 1 to its last customer, the VIP.
    Games::Character* ToTheVip() {
        StartGame(1);
        while (Level()->NumberOfCharacterDone() + 1 < Level()->NumberOfCharacterToDo()) {
            EXPECT_FALSE(drive.Finish(0));
            EXPECT_TRUE(drive.RunUntil(Drive::Cutting, 10.0f));
        }
        return Customer();
    }
    // Whether the shop's item of the VIP named _vipName is unlocked.
    static bool ItemUnlocked(const std::string& _vipName) {
        for (const auto& group : Game::ShopVip()->Groups())
            for (const auto& item : group->Items())
                if (item->Label() == _vipName)
                    return item->IsUnlocked();
        ADD_FAILURE() << "no shop item for " << _vipName;
        return false;
    }
    static std::filesystem::path PhotoOf(const Games::Character& _vip) {
        return Saves::VipPhotos::PhotoPath(_vip.VipName());
    }
};

// The VIP at the last place comes with its band and flashes; a kept haircut is photographed
// into the album and unlocks the VIP's item in the shop.
TEST_F(VipCustomer, AtTheLastPlaceShowsItsBandAndItsPhotoJoinsTheAlbum) {
    Games::Character* vip = ToTheVip();
    ASSERT_TRUE(vip && vip->IsVip());
    EXPECT_TRUE(Menus::Vip::IsLoaded() || Menus::Vip::instanceTyped()) << "the band and flashes";
    const auto photo = PhotoOf(*vip);
    ASSERT_FALSE(std::filesystem::exists(photo));
    ASSERT_FALSE(drive.Finish(0));
    ASSERT_TRUE(drive.RunUntil([] { return Menus::Picture::IsLoaded(); }, 10.0f));
    ASSERT_TRUE(ThePhoto(false));
    EXPECT_TRUE(drive.RunUntil([&] { return std::filesystem::exists(photo); }, 5.0f)) << photo;
    EXPECT_TRUE(ItemUnlocked(vip->VipName()));
}

// A lost VIP: the second chance declined starts the level again, with no photo kept and the
// VIP still locked in the shop.
TEST_F(VipCustomer, ALostVipIsNeitherPhotographedIntoTheAlbumNorUnlocked) {
    Games::Character* vip = ToTheVip();
    ASSERT_TRUE(vip && vip->IsVip());
    const auto photo = PhotoOf(*vip);
    const std::string name = vip->VipName();  // the customer goes with the restart
    ASSERT_FALSE(ItemUnlocked(name));
    ASSERT_TRUE(drive.Finish(0, /*_lose=*/true));
    ASSERT_TRUE(drive.Tap("ButtonNo", 5.0f));
    ASSERT_TRUE(drive.RunUntil(Drive::Cutting, 10.0f));
    EXPECT_EQ(Level()->NumberOfCharacterDone(), 0) << "the level starts again";
    EXPECT_FALSE(Menus::Picture::IsLoaded());
    EXPECT_FALSE(std::filesystem::exists(photo));
    EXPECT_FALSE(ItemUnlocked(name));
}

}  // namespace

namespace {

class Resume : public GameFixture {};

// Quitting in the middle of a level: a new start reads the save files back and plays the same
// level again from its first customer, with the money it had paid.
TEST_F(Resume, QuittingMidLevelAndStartingAgainResumesTheLevelWithTheMoney) {
    StartGame(2);
    ASSERT_FALSE(drive.Finish(0));
    ASSERT_TRUE(drive.RunUntil(Drive::Cutting, 10.0f));
    const int32_t money = Money();
    ASSERT_GT(money, 0);

    // The process ends; a new one starts on the same save folder.
    Vesk::Saves::SaveWriter::Flush();
    device.reset();
    Engine::ResetAll();
    Engine::Paths::SetPersistentDir(folder.Path());
    const OnDisk disk = ReadProgressBack();
    EXPECT_EQ(disk.level, 2);
    EXPECT_EQ(disk.money, money);
    StartGame(0);  // writes nothing: the saves decide
    EXPECT_EQ(Game::PlayerProgress()->Level(), 2);
    EXPECT_EQ(Money(), money);
    EXPECT_EQ(Level()->NumberOfCharacterDone(), 0);
    EXPECT_FALSE(Customer()->IsTuto());
}

class FreeToolOffer : public GameFixture {
  protected:
    void WriteEvery(int _every) {
        folder.Write(Vantor::Local::RemoteValues::kFileName,
                     "{\"CPEvery\": \"" + std::to_string(_every) + "\"}");
    }
    // Ends the level at once and goes on to the next (the photo, the pig at a week's end, the
    // panel); whether the free tool was offered.
    bool NextLevelOffers() {
        Game::instance()->DebugEndCurrentLevel();
        std::vector<std::string> met;
        EXPECT_TRUE(ToTheNextLevel(&met));
        return std::count(met.begin(), met.end(), "FreeTool") > 0;
    }
};

// The free tool is offered every CPEvery levels of the session, and a new value written to the
// remote values while the game runs sets the cadence from then on.
TEST_F(FreeToolOffer, ComesAtTheRemoteCadenceAlsoAfterItChanges) {
    WriteEvery(2);
    Vantor::Local::RemoteValues::Start();
    VantorTools::EasyRemoteConfig::SetRegistry(
        [] { return std::vector<VantorTools::RemoteConfigClass>{Game::RemoteConfigs()}; });
    StartGame(1);
    VantorTools::EasyRemoteConfig::Create();
    ASSERT_TRUE(drive.RunUntil([] { return Game::CrossPromoEvery() == 2; }, 2.0f));
    std::vector<bool> offers;
    for (int i = 0; i < 4; ++i)
        offers.push_back(NextLevelOffers());
    WriteEvery(3);
    ASSERT_TRUE(drive.RunUntil([] { return Game::CrossPromoEvery() == 3; }, 3.0f))
        << "the file is looked at once a second";
    for (int i = 0; i < 6; ++i)
        offers.push_back(NextLevelOffers());
    // Which levels of the session offer it: every second, then every third.
    std::vector<int> at;
    for (size_t i = 0; i < offers.size(); ++i)
        if (offers[i])
            at.push_back(static_cast<int>(i));
    ASSERT_GE(at.size(), 4u) << ::testing::PrintToString(offers);
    EXPECT_EQ(at[1] - at[0], 2) << ::testing::PrintToString(offers);
    EXPECT_EQ(at.back() - at[at.size() - 2], 3) << ::testing::PrintToString(offers);
}

}  // namespace
