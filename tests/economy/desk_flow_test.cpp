// The desk in the level flow, on the real game scene: the calendar's boxes, the pig's savings
// and its breaking at the end of a week.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "characters/character.h"
#include "characters/hair_mesh.h"
#include "economy/calendar.h"
#include "economy/desk.h"
#include "economy/desk_flow.h"
#include "economy/open_the_pig.h"
#include "economy/piggy_bank.h"
#include "economy/piggy_savings.h"
#include "economy/player_progress.h"
#include "engine/app/host.h"
#include "engine/app/platform.h"
#include "engine/assets/json.h"
#include "engine/assets/temp_folder.h"
#include "engine/capture/capture.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/render/frame.h"
#include "engine/render/render_fixture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "framework/device/event_system_manager.h"
#include "framework/menus/menu_manager.h"
#include "framework/saves/save_writer.h"
#include "framework/signals/signal_hub.h"
#include "game/common.h"
#include "game/game.h"
#include "game/game_scene.h"
#include "game/level_fixture.h"
#include "game/names/scenes.h"
#include "game/preview_level.h"
#include "screens/continue.h"
#include "screens/fail.h"
#include "screens/magic_menu.h"
#include "screens/perfect.h"
#include "screens/picture.h"
#include "screens/rate_app.h"
#include "screens/screens.h"
#include "screens/speaking_bubble.h"
#include "services/consent/desktop_promotion.h"
#include "services/local/journal.h"
#include "services/sdk/vantor_sdk.h"

namespace {

using Games::Character;
using Games::Game;
using Games::HairMesh;
using Games::Levels::Common;
using Phase = Common::Phase;

class DeskFlowTest : public LevelTests::LevelFixture {};

using Economy::Calendar;
using Toggle = Calendar::ToggleStates;

// Puts coins in the pig's save before the game starts. The record is created but not loaded, so
// the amount replaces whatever was stored under that name instead of adding to it. Call it before
// Start, as the tests below do, so that the game finds the amount.
void SeedSavings(int32_t _coins) {
    auto savings = Saves::PiggySavings::Create(Saves::PiggySavings::kSaveName);
    savings->Add(_coins);
    savings->Save();
    // The flush makes sure the file is written before the game starts and reads it.
    Vesk::Saves::SaveWriter::Flush();
}

// Which mark a box shows once its pop is over (Default when none).
Toggle Shown(int _box) {
    // Without a calendar the answer is Default too, so a Default result alone does not prove that
    // a sheet exists.
    Calendar* sheet = Economy::CurrentDesk().calendar;
    if (!sheet)
        return Toggle::Default;
    // The index is not clamped here: _box must be a box of the sheet, 0 to 5.
    Economy::CalendarToggle* t = sheet->calendarToggles[static_cast<size_t>(_box)].Get();
    auto on = [](const Engine::Ref<Engine::Render::SpriteRenderer>& _s) {
        // A mark still fading in is below 0.99 and counts as not shown, so callers let the pop
        // finish, or poll, before they compare.
        return _s->color.a > 0.99f;
    };
    // The first opaque mark wins, in the order selected, VIP, validated, failed.
    if (on(t->selectedSpriteRenderer))
        return Toggle::Selected;
    if (on(t->vipSpriteRenderer))
        return Toggle::Vip;
    if (on(t->validatedSpriteRenderer))
        return Toggle::Validated;
    if (on(t->failedSpriteRenderer))
        return Toggle::Failed;
    return Toggle::Default;
}

TEST_F(DeskFlowTest, ALevelMarksItsBoxAndFillsThePigOnTopOfThePayments) {
    SeedSavings(40);
    Start(2);
    // A condition that is never met simply runs the game for the given time, here 0.6 s for the
    // pops to end.
    RunUntil([] { return false; }, 0.6f);
    Economy::PiggyBank* pig = Economy::CurrentDesk().piggyBank;
    ASSERT_NE(pig, nullptr);
    EXPECT_EQ(Shown(0), Toggle::Validated) << "the week's played boxes show done";
    EXPECT_EQ(Shown(1), Toggle::Validated);
    EXPECT_EQ(Shown(2), Toggle::Selected);
    EXPECT_EQ(Shown(3), Toggle::Default);
    EXPECT_EQ(pig->valueDisplayed, 40) << "the savings survive a restart of the game";

    const int32_t before = Money();
    Finish(false);
    const int32_t paid = Money() - before;
    ASSERT_GT(paid, 0);
    // Rounded up: a share of 12.2 coins goes in as 13.
    const int32_t share = static_cast<int32_t>(std::ceil(paid * Economy::DeskFlow::kPigShare));
    EXPECT_EQ(Economy::DeskFlow::Savings().Coins(), 40 + share);
    EXPECT_EQ(Economy::DeskFlow::Tally().savedIn, share) << "only what this run put in";
    EXPECT_EQ(pig->valueDisplayed, 40 + share);
    // Box 2 is the third of six, so two boxes lie behind it, and finishing it must take the fill
    // past 2/6.
    EXPECT_GT(pig->percentDisplayed, 2.0f / 6.0f);
    EXPECT_EQ(Money(), before + paid) << "the share comes on top of the payment";
    Vesk::Saves::SaveWriter::Flush();
    // A second record, loaded from the file instead of taken from the game, shows that the new
    // total reached the disk. The flush has to come first.
    auto saved = Saves::PiggySavings::Create(Saves::PiggySavings::kSaveName);
    saved->Load();
    EXPECT_EQ(saved->Coins(), 40 + share);
}

TEST_F(DeskFlowTest, ARestartShowsTheBoxFailedThenSelectedAgain) {
    Start(1);
    Finish(/*_lose=*/true);
    // The Continue screen needs some frames to load after a loss, and the next step uses its
    // instance, so wait for it. Answering no is what leads to the Failed mark and the restart.
    ASSERT_TRUE(RunUntil([] { return Menus::Continue::IsLoaded(); }, 3.0f));
    Menus::Continue::instanceTyped()->ButtonNo();
    // Failed is a passing state, since the restart puts Selected back. It has to be caught by
    // polling before the wait for the next cut.
    ASSERT_TRUE(RunUntil([] { return Shown(1) == Toggle::Failed; }, 2.0f));
    ASSERT_TRUE(RunUntil(Cutting, 5.0f));
    RunUntil([] { return false; }, 0.6f);
    EXPECT_EQ(Shown(1), Toggle::Selected);
    EXPECT_EQ(Shown(0), Toggle::Validated);
}

// The debug key pays each customer without the haircut's end, where the VIP's carpet goes:
// it still goes with the level.
TEST_F(DeskFlowTest, TheVipsCarpetGoesWithTheLevelEvenWhenTheDebugKeyPaysTheVip) {
    Start(1);
    auto carpet = Economy::CurrentDesk().vipDecor->carpetSpriteRenderer;
    bool rolledOut = false;
    Common* level = Level();
    for (int32_t place = 0; place < level->NumberOfCharacterToDo(); ++place) {
        ASSERT_TRUE(RunUntil(Cutting, 8.0f)) << place;
        // Time for the carpet to become opaque before it is sampled; the debug key then moves on
        // to the next customer.
        RunUntil([] { return false; }, 0.8f);
        // Latched across the customers: the carpet need be out for just one of them, and a later
        // sample would otherwise overwrite the result.
        rolledOut = rolledOut || carpet->color.a > 0.99f;
        Game::instance()->DebugNextCharacter();
    }
    EXPECT_TRUE(rolledOut) << "the VIP came with the carpet";
    ASSERT_TRUE(ThroughThePhoto(15.0f));
    EXPECT_LT(carpet->color.a, 0.01f);
}

// The week's last box: the pig breaks before the photo, its claim pays the savings once, and
// a blank sheet and an empty pig wait for the next week.
TEST_F(DeskFlowTest, TheWeeksLastLevelBreaksThePigAndPaysItsClaimOnce) {
    SeedSavings(100);
    // Boxes count from 0, so level 5 is the sixth and last box of the week.
    Start(5);
    Common* level = Level();
    int32_t paid = 0;
    for (int32_t place = 0; place < level->NumberOfCharacterToDo(); ++place) {
        ASSERT_TRUE(RunUntil(Cutting, 8.0f)) << place;
        // Measured around each Finish, so the sum holds the customers' payments alone; the pig's
        // claim comes later.
        const int32_t before = Money();
        Finish(false);
        paid += Money() - before;
    }
    // Read now, because the claim empties the pig and the checks below still need the amount.
    const int32_t savings = Economy::DeskFlow::Savings().Coins();
    ASSERT_GT(savings, 100);
    ASSERT_TRUE(RunUntil([] { return Menus::OpenThePig::IsLoaded(); }, 6.0f));
    EXPECT_FALSE(Menus::Picture::IsLoaded()) << "the pig breaks before the photo";
    EXPECT_EQ(Menus::OpenThePig::instanceTyped()->bandText->GetText(), "LEVEL 5\n COMPLETED!")
        << "the level played, not the stored one after it";
    Menus::SpeakingBubble* bubble = Menus::SpeakingBubble::instanceTyped();
    ASSERT_NE(bubble, nullptr);
    EXPECT_LT(bubble->speakingBubbleCanvasGroup->Alpha(), 0.01f)
        << "the last verdict is not left over the pig's glory";
    EXPECT_EQ(Economy::CurrentDesk().piggyBank->State(), Economy::PiggyBank::States::Exploded);
    RunUntil([] { return false; }, 0.5f);
    Menus::OpenThePig::instanceTyped()->ButtonNoThank();
    // The second press is deliberate: a repeated answer must not pay again.
    Menus::OpenThePig::instanceTyped()->ButtonNoThank();
    ASSERT_TRUE(ThroughThePhoto(15.0f));
    // The sum relies on a balance that starts at 0. With 200 paid and 130 saved it must end at
    // 330; a second payout would make it 460.
    EXPECT_EQ(Money(), paid + savings) << "paid once, times 1";
    EXPECT_EQ(Economy::DeskFlow::Tally().paidOut, savings);
    EXPECT_EQ(Economy::DeskFlow::Tally().breaks, 1);
    EXPECT_EQ(Economy::DeskFlow::Savings().Coins(), 0);
    EXPECT_FALSE(Menus::OpenThePig::IsLoaded()) << "its caller closed it";
    Economy::PiggyBank* pig = Economy::CurrentDesk().piggyBank;
    EXPECT_EQ(pig->State(), Economy::PiggyBank::States::OnTheTable);
    EXPECT_EQ(pig->valueDisplayed, 0);
    EXPECT_TRUE(pig->cochonouTransform->ActiveSelf()) << "a new pig rolled in";
    for (int box = 0; box < 6; ++box)
        EXPECT_EQ(Shown(box), Toggle::Default) << "a blank sheet, box " << box;
}

}  // namespace
