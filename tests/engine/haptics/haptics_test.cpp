#include <gtest/gtest.h>

#include "engine/haptics/haptics.h"
#include "engine/haptics/recording_haptics.h"
#include "engine/log/log.h"

namespace {

using Engine::HapticKind;
namespace Haptics = Engine::Haptics;

TEST(Haptics, EffectsReachTheInstalledBackend) {
    Engine::RecordingHaptics& rec = Engine::RecordingHaptics::Install();
    Haptics::Prepare();
    Haptics::LightImpact();
    Haptics::HeavyImpact();
    Haptics::Warning();
    Haptics::MediumImpact();
    Haptics::Release();
    // Prepare and Release are counted apart, so the list holds the four effects alone, in call
    // order.
    EXPECT_EQ(rec.played, (std::vector<HapticKind>{HapticKind::LightImpact, HapticKind::HeavyImpact,
                                                   HapticKind::Warning, HapticKind::MediumImpact}));
    EXPECT_EQ(rec.prepared, 1);
    EXPECT_EQ(rec.released, 1);
}

// Each effect goes to the log file, never to the console: a swipe plays a dozen of them.
TEST(Haptics, DesktopBackendLogsEachEffectOutOfTheConsole) {
    Engine::LogCapture log;
    Haptics::Prepare();  // without SDL running: nothing to open, no complaint
    ::testing::internal::CaptureStderr();
    Haptics::MediumImpact();
    Haptics::Warning();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(log.Contains("Haptic medium impact", Engine::LogLevel::Info));
    EXPECT_TRUE(log.Contains("Haptic warning", Engine::LogLevel::Info));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning) + log.Count(Engine::LogLevel::Error), 0);
}

}  // namespace
