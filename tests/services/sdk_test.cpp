/*
 * Checks the SDK node from start-up to rewarded video, along with its configuration and log
 * prefix. Most tests start from Launch, which resets the engine and creates the SDK over the
 * fixture's folder, and then judge the outcome by captured log lines or by the analytics journal
 * read back from that folder. The wrapper test does those steps by hand, and the configuration
 * test needs no SDK node at all.
 */
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "services/analytics/analytics_manager.h"
#include "services/sdk/advertisement.h"
#include "services/sdk/cross_promo.h"
#include "services/sdk/log.h"
#include "services/sdk/main_thread_executer.h"
#include "services/sdk/vantor_internal.h"
#include "services_fixture.h"

namespace {

using Vantor::ConsentPreset;
using Vantor::VantorSDK;

class Sdk : public ServicesTests::ServicesTest {};

// Returns the index of the first entry containing the text, or npos. Entries are kept in the order
// they were logged, so comparing two indexes compares two moments.
size_t Find(const Engine::LogCapture& _log, const std::string& _text) {
    const auto& entries = _log.Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].message.find(_text) != std::string::npos)
            return i;
    }
    return std::string::npos;
}

TEST_F(Sdk, TheNodeCarriesThreeManagersAndStartsAdvertisingAnalyticsThenConsent) {
    // Opened before Launch, because the lines whose order is checked are written during the start
    // itself.
    Engine::LogCapture log;
    Launch(ConsentPreset::Accepted);
    VantorSDK* sdk = VantorSDK::Instance();
    ASSERT_NE(sdk, nullptr);
    Engine::Node& node = sdk->GetNode();
    EXPECT_EQ(node.Name(), "VantorSDK");
    EXPECT_TRUE(node.SurvivesSceneChanges());
    EXPECT_NE(node.GetComponent<Vantor::AdvertisementManager>(), nullptr);
    EXPECT_NE(node.GetComponent<Vantor::AnalyticsManager>(), nullptr);
    EXPECT_NE(node.GetComponent<Vantor::CrossPromoManager>(), nullptr);
    // A second Create hands back the existing instance instead of building another node.
    EXPECT_EQ(VantorSDK::Create(), sdk);
    EXPECT_TRUE(Vantor::MainThreadExecuter::Started());

    size_t advertising = Find(log, "VantorSDK > Advertisement configuration no present");
    size_t analytics = Find(log, "VantorSDK > Analytics service started");
    size_t consent = Find(log, "VantorSDK > Vantor runtime SDK version : ");
    // Presence is checked before order: npos is the largest size_t, so a missing consent line
    // would otherwise pass as the latest of the three.
    ASSERT_NE(advertising, std::string::npos);
    ASSERT_NE(analytics, std::string::npos);
    ASSERT_NE(consent, std::string::npos);
    EXPECT_LT(advertising, analytics);
    EXPECT_LT(analytics, consent);
}

TEST_F(Sdk, WithoutAnAdvertisingBackEndThereIsNoVideoAndTheAnswerComesAtOnce) {
    Launch(ConsentPreset::Accepted);
    // Opened after Launch, so the start-up's own line about the missing configuration is not
    // counted below.
    Engine::LogCapture log;
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_FALSE(VantorSDK::Advertisement().IsRewardedVideoAvailable());
    EXPECT_EQ(log.Entries().size(), 1u);  // asked every frame, said once
    int answers = 0;
    // Starts as true so that the false checked below can only have come from the callback. No
    // frame runs in between, so the answer arrives before ShowRewardedVideo returns.
    bool answer = true;
    VantorSDK::Advertisement().ShowRewardedVideo([&](bool _r) {
        ++answers;
        answer = _r;
    });
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(answer);
    EXPECT_TRUE(log.Contains("VantorSDK > Advertisement configuration no present"));
    // No answer from a wrapper, so no ad event either.
    EXPECT_EQ(Events("analytics").size(), 2u);
}

// Launch is not used, because it resets the engine and creates the SDK in one go and leaves no
// point between the two for installing a factory.
TEST_F(Sdk, AnInstalledWrapperAnswersAndEveryAnswerIsReportedToAnalytics) {
    struct Wrapper : Vantor::AdvertisementBase {
        void Initialize() override {}
        bool IsRewardedVideoAvailable() override { return true; }
        void ShowRewardedVideo(std::function<void(bool)> _callback) override { _callback(true); }
        void SetConsent(bool) override {}
    };
    Engine::ResetAll();
    Vantor::Internal::AdvertisementManager::SetWrapperFactory(
        [](const Vantor::GameConfiguration& _config) -> std::unique_ptr<Vantor::AdvertisementBase> {
            // The id comes from the configuration, so this also shows that the factory is given
            // the settings that were read.
            EXPECT_EQ(_config.MediationAppId(), "local-mediation-app");
            return std::make_unique<Wrapper>();
        });
    Engine::Paths::SetPersistentDir(folder.Path());
    UseClock();
    Vantor::DesktopPromotion::SetPreset(ConsentPreset::Accepted);  // analytics record only then
    VantorSDK::Create();
    EXPECT_TRUE(VantorSDK::Advertisement().IsRewardedVideoAvailable());
    bool rewarded = false;
    VantorSDK::Advertisement().ShowRewardedVideo([&](bool _r) { rewarded = _r; });
    EXPECT_TRUE(rewarded);
    // Events joins kind, status and name, and this line has no value to add. Contains is used
    // because the launch writes analytics lines of its own.
    EXPECT_THAT(Events(), ::testing::Contains("ad show rewarded_video"));
}

TEST_F(Sdk, TheConfigurationAssetsAreReadAndAMissingConstantsAssetGivesDefaults) {
    const Vantor::GameInfos& infos = Vantor::VantorInternal::ConfigurationObject();
    EXPECT_EQ(infos.IosConfiguration.attributionKey, "local-attribution-key");
    EXPECT_EQ(infos.AndroidConfiguration.analyticsGameKey, "local-analytics-game-key");
    // Comparing addresses shows that Current refers to the stored side itself and not to a copy
    // with equal contents.
    EXPECT_EQ(&infos.Current(), &infos.IosConfiguration);  // a desktop reads the iOS side
    EXPECT_TRUE(Vantor::VantorInternal::ConfigurationConstants().customAttributionKey.empty());

    // The reset comes before the change of folder, so that the settings read above are not what
    // the second half sees.
    Engine::ResetAll();
    // Kept so that the last line can put it back for later tests. The checks in between are
    // EXPECT, which carry on after a failure, so that line is still reached.
    const std::string data = Engine::Paths::DataDir();
    Engine::Paths::SetDataDir(folder.Path());
    Engine::LogCapture log;
    EXPECT_TRUE(Vantor::VantorInternal::ConfigurationConstants().customAttributionKey.empty());
    EXPECT_TRUE(
        Vantor::VantorInternal::ConfigurationObject().IosConfiguration.attributionKey.empty());
    EXPECT_TRUE(log.Contains("VantorSettings.json is missing", Engine::LogLevel::Warning));
    // Neither asset exists in the empty folder, yet there is one warning: a missing settings file
    // is reported, a missing constants file is not.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
    Engine::Paths::SetDataDir(data);
}

// Debug has no level of its own in the engine's log and arrives as Info.
TEST(SdkLog, EveryLineCarriesThePrefixAtItsLevel) {
    Engine::LogCapture log;
    Vantor::Log::Verbose("v");
    Vantor::Log::Debug("d");
    Vantor::Log::Warning("w");
    Vantor::Log::Error("e");
    ASSERT_EQ(log.Entries().size(), 4u);
    EXPECT_EQ(log.Entries()[0].message, "VantorSDK > v");
    EXPECT_EQ(log.Entries()[1].level, Engine::LogLevel::Info);
    EXPECT_EQ(log.Entries()[2].level, Engine::LogLevel::Warning);
    EXPECT_EQ(log.Entries()[3].message, "VantorSDK > e");
    EXPECT_EQ(log.Entries()[3].level, Engine::LogLevel::Error);
}

}  // namespace
