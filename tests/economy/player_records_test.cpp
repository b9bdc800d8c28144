/*
 * Checks the player's saved records one by one: progress counters, settings, unlocked cutters and
 * the app version. Most tests work on a fresh record in memory and compare its values after a few
 * calls. The tests that touch files use a temporary folder and read the data back through a second
 * record or a simulated second start, so that they see what was stored and not what was still in
 * memory.
 */
#include <gtest/gtest.h>

#include "economy/app_version.h"
#include "economy/player_progress.h"
#include "economy/player_setting.h"
#include "economy/player_shop.h"
#include "engine/app/platform.h"
#include "engine/assets/temp_folder.h"
#include "engine/core/reset.h"
#include "framework/saves/hex_text.h"
#include "framework/saves/persistent_data_path_file.h"
#include "framework/saves/save_writer.h"

namespace {

TEST(PlayerProgress, AddMoneyCountsOnlyGainsTowardsTheTotal) {
    struct Case {
        int32_t add;
        int32_t money;
        int32_t total;
    };
    // Each case starts from 100 coins. Adding -30 leaves a balance of 70 but a total of 100,
    // because spending does not undo what was earned.
    const Case cases[] = {{0, 100, 100}, {-30, 70, 100}, {1, 101, 101}, {25, 125, 125}};
    for (const Case& c : cases) {
        auto p = Saves::PlayerProgress::Create("p");
        p->AddMoney(100);
        p->AddMoney(c.add);
        EXPECT_EQ(p->Money(), c.money) << c.add;
        EXPECT_EQ(p->MoneyTotal(), c.total) << c.add;
    }
    auto p = Saves::PlayerProgress::Create("p");
    p->AddMoney(40);
    p->IncrementLevel();
    p->IncrementNumberCutDone();
    // Clears the balance and the total together, and must leave the level and the haircut count
    // alone.
    p->ResetMoney();
    EXPECT_EQ(p->Money(), 0);
    EXPECT_EQ(p->MoneyTotal(), 0);
    EXPECT_EQ(p->Level(), 1);
    EXPECT_EQ(p->NumberCutDone(), 1);
}

// A balance near the 32-bit limit once wrapped to a large negative one.
TEST(PlayerProgress, CountersStopAtThe32BitLimits) {
    constexpr int32_t kMax = INT32_MAX, kMin = INT32_MIN;
    struct Case {
        int32_t start;
        int32_t add;
        int32_t money;
        int32_t total;
    };
    // The sums stop at the limit: 2147483640 + 10 would be 2147483650, past the maximum of
    // 2147483647. In the negative cases the total stays 0, since a loss never counts as a gain.
    const Case cases[] = {
        {2147483640, 10, kMax, kMax},
        {kMax, kMax, kMax, kMax},
        {-2147483640, -10, kMin, 0},
        {kMin, kMin, kMin, 0},
        {5, -5, 0, 5},
    };
    for (const Case& c : cases) {
        auto p = Saves::PlayerProgress::Create("p");
        p->AddMoney(c.start);
        p->AddMoney(c.add);
        EXPECT_EQ(p->Money(), c.money) << c.start << " + " << c.add;
        EXPECT_EQ(p->MoneyTotal(), c.total) << c.start << " + " << c.add;
    }
    auto p = Saves::PlayerProgress::Create("p");
    // ResetLevel and ResetNumberCutDone set the given value, which puts the counters at the limit
    // without counting up to it. One more increment must then change nothing.
    p->ResetLevel(kMax);
    p->IncrementLevel();
    p->ResetNumberCutDone(kMax);
    p->IncrementNumberCutDone();
    for (int i = 0; i < 2; ++i)
        p->IncrementNumberPerfectCut();
    EXPECT_EQ(p->NumberPerfectCut(), 2);
    EXPECT_EQ(p->Level(), kMax);
    EXPECT_EQ(p->NumberCutDone(), kMax);
}

// A progress file saved before perfect haircuts were counted has no such key: it loads with
// none and keeps everything else, and the count is saved from then on.
TEST(PlayerProgress, AnOlderFileLoadsWithNoPerfectHaircuts) {
    TestSupport::TempFolder folder;
    using Saves::PlayerProgress;
    auto old = PlayerProgress::Create(PlayerProgress::kSaveName);
    // The cast gives access to the file name, so the test can write its own file exactly where
    // Load will look.
    auto* file =
        dynamic_cast<Vesk::Saves::PersistentDataPathFile<PlayerProgress>*>(old->GetSaveSystem());
    ASSERT_NE(file, nullptr);
    // Saves are stored as hex text, so the JSON has to be converted first; the name gets the
    // extension .save.
    folder.Write(file->FileName() + ".save",
                 Vesk::Saves::ConvertAsciiToHex(
                     "{\"numberCutDone\":7,\"level\":3,\"money\":40,\"moneyTotal\":90}"));
    ASSERT_TRUE(old->Load());
    EXPECT_EQ(old->NumberPerfectCut(), 0);
    EXPECT_EQ(old->NumberCutDone(), 7);
    EXPECT_EQ(old->Level(), 3);
    EXPECT_EQ(old->MoneyTotal(), 90);

    old->IncrementNumberPerfectCut();
    old->Save();
    // Without the flush, the second record could try to load before the new count is in the file.
    Vesk::Saves::SaveWriter::Flush();
    auto again = PlayerProgress::Create(PlayerProgress::kSaveName);
    ASSERT_TRUE(again->Load());
    EXPECT_EQ(again->NumberPerfectCut(), 1);
    EXPECT_EQ(again->NumberCutDone(), 7);
}

TEST(PlayerSetting, SwitchesAndConsent) {
    auto s = Saves::PlayerSetting::Create("s");
    // Both switches start on, so one call each turns them off.
    s->SwitchVibratorEnabled();
    s->SwitchSoundEnabled();
    EXPECT_FALSE(s->VibratorEnabled());
    EXPECT_FALSE(s->SoundEnabled());
    // A refusal is still an answer: the choice counts as made while consent stays false.
    s->SetGdprHasBeenAccepted(false);
    EXPECT_TRUE(s->GdprHasBeenSetted());
    EXPECT_FALSE(s->GdprHasBeenAccepted());
}

TEST(PlayerShop, OneUnlockListWithoutDuplicates) {
    auto shop = Saves::PlayerShop::Create("h");
    shop->UnlockCutter("cutter-id");
    shop->UnlockCutter("vip-id");
    // Unlocking the same id again neither adds a second entry nor moves the first.
    shop->UnlockCutter("cutter-id");
    // Locking an id that is not in the list changes nothing.
    shop->LockCutter("absent");
    EXPECT_EQ(shop->UnlockedCutter(), (std::vector<std::string>{"cutter-id", "vip-id"}));
    EXPECT_FALSE(shop->CutterIsUnlocked("Cutter-id"));  // exact, case-sensitive
    shop->LockCutter("cutter-id");
    EXPECT_EQ(shop->UnlockedCutter(), (std::vector<std::string>{"vip-id"}));
}

TEST(AppVersion, FirstStartIsAnUpdateAndTheSecondIsNot) {
    TestSupport::TempFolder folder;
    Saves::AppVersion::Initialize();
    EXPECT_TRUE(Saves::AppVersion::VersionUpdated());
    // With no version stored yet, the last one reads 0.0.0, which differs from the current one and
    // so counts as an update.
    EXPECT_EQ(Saves::AppVersion::LastVersion(), "0.0.0");
    EXPECT_EQ(Saves::AppVersion::CurrentVersion(), Engine::Platform::Version());

    Engine::ResetAll();  // a second process start, same version
    // The reset also drops the persistent folder's path, so it is set again to the same folder,
    // where the first start left its file.
    Engine::Paths::SetPersistentDir(folder.Path());
    // Before Initialize the answer is false by default; the check after it is the one that
    // compares the stored version.
    EXPECT_FALSE(Saves::AppVersion::VersionUpdated());
    Saves::AppVersion::Initialize();
    EXPECT_FALSE(Saves::AppVersion::VersionUpdated());
    EXPECT_EQ(Saves::AppVersion::LastVersion(), Engine::Platform::Version());
}

}  // namespace
