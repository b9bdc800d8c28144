/*
 * Checks what the SDK's analytics write to the journal: event names and values, launch counts, the
 * effect of consent, and how the file survives failed writes. A test launches the SDK with a
 * consent preset, sends events through level handles or the extension functions, then reads them
 * back as text with Events or as parsed entries with Journal. A launch writes events of its own,
 * so tests of later events skip or allow for them. Launches within one test share a folder, so the
 * journal and the launch count carry on from one to the next.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/log/log.h"
#include "services/analytics/analytics_extension.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/fan_out.h"
#include "services/sdk/vantor_internal.h"
#include "services_fixture.h"

namespace {

using ::testing::ElementsAre;
using Vantor::ConsentPreset;
using Vantor::VantorSDK;

class Analytics : public ServicesTests::ServicesTest {};

TEST_F(Analytics, LevelNamesArePaddedToFourDigitsOnlyWhenTheyAreDigits) {
    Launch(ConsentPreset::Accepted);
    struct Case {
        std::string number;
        std::string formatted;
    };
    // Only text made of digits is padded: "7" becomes "0007", "10000" is already longer than four,
    // and the sign in "-3" makes it a name that is left alone.
    for (const Case& c : {Case{"0", "0000"}, Case{"7", "0007"}, Case{"10000", "10000"},
                          Case{"bonus", "bonus"}, Case{"-3", "-3"}}) {
        EXPECT_EQ(VantorSDK::Analytics().GetLevel(c.number).FormattedLevelNumber(), c.formatted)
            << c.number;
    }
    VantorSDK::Analytics().GetLevel(7).ProgressionStart();
    VantorSDK::Analytics().GetLevel(10000).ProgressionStart();
    EXPECT_THAT(Events(), ::testing::IsSupersetOf(
                              {"progression start Level_0007", "progression start Level_10000"}));
    // One handle per number, whether asked by number or by name.
    EXPECT_EQ(&VantorSDK::Analytics().GetLevel(7), &VantorSDK::Analytics().GetLevel("7"));
}

TEST_F(Analytics, ACompletionSendsScoreZeroAndTheTimeSinceTheStart) {
    Launch(ConsentPreset::Accepted);
    // The number of launch events, cut from the front of the list below.
    int before = static_cast<int>(Events().size());
    VantorSDK::Analytics().GetLevel(3).ProgressionStart();
    Advance(95.5);
    // No score was given, so the completion carries 0; the 95.5 s follow as a separate design
    // event.
    VantorSDK::Analytics().GetLevel(3).ProgressionComplete();
    std::vector<std::string> events = Events();
    events.erase(events.begin(), events.begin() + before);
    EXPECT_THAT(events,
                ElementsAre("progression start Level_0003", "progression complete Level_0003=0",
                            "design Time:Level_0003=95.5"));
}

TEST_F(Analytics, ARestartFailsWithATimeNearZero) {
    Launch(ConsentPreset::Accepted);
    Vantor::Level& level = VantorSDK::Analytics().GetLevel(2);
    level.ProgressionStart();
    Advance(40.0);  // the customer took a while before the player declined the second chance
    // The second start restarts the clock, so the failure reports about 0 s and not the 40 s that
    // passed before it.
    level.ProgressionStart().ProgressionFailed();
    const auto lines = Journal();
    ASSERT_GE(lines.size(), 2u);
    // A failure writes two entries, the fail and then its time, so it is the last but one.
    EXPECT_EQ(lines[lines.size() - 2].value("status", ""), "fail");
    EXPECT_EQ(lines.back().value("name", ""), "Time:Level_0002");
    EXPECT_NEAR(lines.back()["value"].get<double>(), 0.0, 0.01);
}

TEST_F(Analytics, TheFirstLaunchIsSentOnceAndEveryLaunchCountsOn) {
    // The first-launch event is written by the first run only and the counter goes on to 3, while
    // the attribution install goes out on every launch.
    for (int run = 0; run < 3; ++run)
        Launch(ConsentPreset::Accepted);
    EXPECT_THAT(Events(), ElementsAre("design FirstAppLaunch", "design AppLaunch=1",
                                      "design AppLaunch=2", "design AppLaunch=3"));
    EXPECT_THAT(Events("attribution"),
                ElementsAre("attribution af_app_install", "attribution af_app_session",
                            "attribution af_app_install", "attribution af_app_session",
                            "attribution af_app_install", "attribution af_app_session"));
}

// The consent window promises that nothing is recorded without consent: not even the ad events.
TEST_F(Analytics, WithoutConsentNothingIsRecorded) {
    // Ask stands for a player who has not answered yet, which must record as little as a refusal.
    for (ConsentPreset preset : {ConsentPreset::Refused, ConsentPreset::Ask}) {
        Launch(preset);
        Vantor::Level& level = VantorSDK::Analytics().GetLevel(1);
        level.ProgressionStart().Score(0.5f).ProgressionComplete();
        VantorSDK::Analytics().CustomEvent("AdsEstimation:Rewarded:Show");
        Vantor::VantorInternal::Analytics().RewardVideoValidated();
        // Closed before the check, so that nothing the journal might still hold can reach the file
        // afterwards.
        Vantor::Local::Journal::Close();
        EXPECT_FALSE(folder.Has(Vantor::Local::Journal::kFileName));
        // One back-end remains, against two when consent is given.
        EXPECT_EQ(Vantor::VantorInternal::Analytics().Backends().size(), 1u);
    }
}

TEST_F(Analytics, ARepeatedInitialisationIsSkipped) {
    Launch(ConsentPreset::Accepted);
    // Run twice, it would count another launch and add its back-ends again.
    Vantor::VantorInternal::Analytics().Initialize();
    EXPECT_THAT(Events(), ElementsAre("design FirstAppLaunch", "design AppLaunch=1"));
    EXPECT_EQ(Vantor::VantorInternal::Analytics().Backends().size(), 2u);
}

TEST_F(Analytics, ExtensionEventsJoinTheirNameParts) {
    namespace Ext = VantorTools::AnalyticsManagerExtension;
    Launch(ConsentPreset::Accepted);
    Vantor::Level& level = VantorSDK::Analytics().GetLevel(12);
    int before = static_cast<int>(Events().size());
    Ext::CustomEvent(level, "Hat");
    Ext::PlayerPerformance(level, "Cuts", 4);
    // A text value becomes one more part of the name, "Tool:Razor", whereas the number above is
    // sent as the event's value, "Cuts=4".
    Ext::PlayerPerformance(level, "Tool", std::string("Razor"));
    Ext::IncrementalUpgrade(level, "Scissors", 3);
    Ext::IncrementalOfflineReward(level, 2.5f);
    // One call, two events: the 30 earned and the total of 130.
    level.EarnMoney(30.0f, 130.0f);
    std::vector<std::string> events = Events();
    events.erase(events.begin(), events.begin() + before);
    EXPECT_THAT(
        events,
        ElementsAre("design CustomEvent:Level_0012:Hat",
                    "design PlayerPerformance:Level_0012:Cuts=4",
                    "design PlayerPerformance:Level_0012:Tool:Razor",
                    "design ScissorsLvl:Level_0012:3", "design OfflineReward:Level_0012=2.5",
                    "design ClaimableMoney:Level_0012=30", "design TotalMoney:Level_0012=130"));
}

TEST_F(Analytics, AJournalThatCannotBeWrittenCostsOneLineAndTheGameGoesOn) {
    // A folder where the file should be: it cannot be opened for appending.
    std::filesystem::create_directories(folder.File(Vantor::Local::Journal::kFileName));
    // Capturing starts before the launch, because the launch already tries to write and so causes
    // the warning.
    Engine::LogCapture log;
    Launch(ConsentPreset::Accepted);
    for (int i = 0; i < 5; ++i)
        VantorSDK::Analytics().GetLevel(i).ProgressionStart();
    int lines = 0;
    // Each match adds 1. The launch and five level starts all fail to write, yet only one warning
    // may name the file.
    for (const auto& entry : log.Entries())
        lines += entry.level == Engine::LogLevel::Warning &&
                 entry.message.find("analytics.jsonl") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(log.Contains("cannot be written", Engine::LogLevel::Warning));
}

// The file size limit stands in for a full disk: a write past it is cut short, as on a disk
// that fills up mid-line (no mount needed, so it works wherever the tests run).
class FileSizeLimit {
  public:
    // By default SIGXFSZ ends the process, so it is ignored and the write merely fails. Only the
    // soft limit is lowered, as an unprivileged process could not raise the hard one again.
    explicit FileSizeLimit(rlim_t _bytes) {
        getrlimit(RLIMIT_FSIZE, &m_before);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_before;
        limit.rlim_cur = _bytes;
        m_set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    // The limit is lifted before the signal handler returns, so no write can meet the limit with
    // the default action in force. Both apply to the whole process, hence the narrow scope in the
    // test.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }
    bool Set() const { return m_set; }

  private:
    rlimit m_before{};
    void (*m_signal)(int) = nullptr;
    bool m_set = false;
};

// A full disk mid-line must not glue the next event onto a torn one: every line still parses,
// and nothing but the events that found no room is lost.
TEST_F(Analytics, AFullDiskLeavesNoTornLine) {
    Launch(ConsentPreset::Accepted);
    const std::string path = folder.File(Vantor::Local::Journal::kFileName);
    const auto whole = std::filesystem::file_size(path);
    {
        // 20 bytes are less than one journal line, so the write stops partway and the part already
        // written has to be taken back.
        FileSizeLimit full(whole + 20);  // room for part of the next line only
        ASSERT_TRUE(full.Set());
        VantorSDK::Analytics().GetLevel(1).ProgressionStart();
        VantorSDK::Analytics().GetLevel(2).ProgressionStart();
    }
    EXPECT_EQ(std::filesystem::file_size(path), whole) << "the torn line was left in the file";
    // With room again, the same journal must go on writing, straight after the last whole line.
    VantorSDK::Analytics().GetLevel(3).ProgressionStart();
    EXPECT_EQ(Events().back(), "progression start Level_0003");

    // A line torn by a crash is cut when the journal is next opened.
    Vantor::Local::Journal::Close();
    {
        // Written while the journal is closed: half an entry without a line end, as a crash would
        // leave it.
        std::ofstream torn(path, std::ios::app);
        torn << "{\"backend\":\"analytics\",\"ki";
    }
    VantorSDK::Analytics().GetLevel(4).ProgressionStart();
    const std::string text = folder.Read(Vantor::Local::Journal::kFileName);
    // Had the torn text stayed, the next entry's opening brace would stand directly behind it and
    // form this sequence.
    EXPECT_EQ(text.find("\"ki{"), std::string::npos);
    EXPECT_EQ(Events().back(), "progression start Level_0004");  // Journal() checks each line
}

}  // namespace
