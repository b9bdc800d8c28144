#include "cutters/vibration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "economy/player_setting.h"
#include "engine/app/host.h"
#include "engine/assets/temp_folder.h"
#include "engine/core/reset.h"
#include "engine/haptics/recording_haptics.h"
#include "engine/scene/node.h"
#include "framework/time/vesk_time.h"
#include "game/game.h"

namespace {

using Engine::HapticKind;
using Games::Vibration;

class VibrationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        haptics = &Engine::RecordingHaptics::Install();
        Vesk::VeskTime::Create();
    }
    // Runs frames of _step seconds for _seconds, calling _each once per frame; returns the game
    // times of the frames on which something played.
    template <class F>
    std::vector<float> Run(float _seconds, float _step, F _each) {
        std::vector<float> times;
        int frames = static_cast<int>(std::lround(_seconds / _step));
        for (int i = 0; i < frames; ++i) {
            Engine::Host::RunFrame(_step);
            size_t before = haptics->played.size();
            _each();
            if (haptics->played.size() != before)
                times.push_back(Vesk::VeskTime::Current());
        }
        return times;
    }

    Engine::RecordingHaptics* haptics = nullptr;
};

TEST_F(VibrationTest, HeldWrongCutWarnsEveryHalfSecond) {
    // 1/64 s steps add up exactly; 0.02 s (the physics step) and 1/60 s steps add up with float
    // rounding, which must not make any warning a step late.
    for (float step : {1.0f / 64.0f, 0.02f, 1.0f / 60.0f}) {
        Engine::ResetAll();
        SetUp();
        float start = 0.0f;
        std::vector<float> times = Run(2.0f, step, [&] {
            if (start == 0.0f)
                start = Vesk::VeskTime::Current();
            Vibration::CutWrong();
            Vibration::CutWrong();  // several physics steps in one frame still give one warning
        });
        ASSERT_EQ(times.size(), 4u) << step;
        for (size_t i = 0; i < times.size(); ++i) {
            EXPECT_NEAR(times[i] - start, 0.5f * i, 1e-3f) << "step " << step << ", warning " << i;
        }
        EXPECT_EQ(haptics->played, std::vector<HapticKind>(4, HapticKind::Warning)) << step;
    }
}

TEST_F(VibrationTest, CutIntensityPicksTheImpact) {
    struct Case {
        float intensity;
        HapticKind kind;
    };
    const Case cases[] = {{0.01f, HapticKind::LightImpact},  {0.3299f, HapticKind::LightImpact},
                          {0.33f, HapticKind::MediumImpact}, {0.6599f, HapticKind::MediumImpact},
                          {0.66f, HapticKind::HeavyImpact},  {1.0f, HapticKind::HeavyImpact}};
    for (const Case& c : cases) {
        haptics->played.clear();
        Vibration::Cut(c.intensity);
        ASSERT_EQ(haptics->played.size(), 1u) << c.intensity;
        EXPECT_EQ(haptics->played[0], c.kind) << c.intensity;
    }
}

TEST_F(VibrationTest, FloatingTicksOnlyStrictlyAfterItsGap) {
    Engine::Host::RunFrame(0.02f);
    Vibration::Floating();
    ASSERT_EQ(haptics->played.size(), 1u);
    float now = Vesk::VeskTime::Current();
    float next = Vibration::NextFloatingVibration();
    EXPECT_GE(next - now, 0.05f - 1e-6f);
    EXPECT_LE(next - now, 0.15f + 1e-6f);

    // Ticks over a second of landing coins: gaps are never shorter than the minimum.
    std::vector<float> times = Run(1.0f, 0.01f, [] { Vibration::Floating(); });
    ASSERT_GE(times.size(), 6u);
    for (size_t i = 1; i < times.size(); ++i)
        EXPECT_GT(times[i] - times[i - 1], 0.05f - 1e-4f);
    EXPECT_GT(times[0], next);  // strictly after, never at
}

TEST_F(VibrationTest, SwitchedOffPlaysNothingAndKeepsThePacing) {
    TestSupport::TempFolder folder;
    Engine::Node::Create("Game")->AddComponent<Games::Game>();
    Games::Game::PlayerSetting()->SetVibratorEnabled(false);
    Engine::Host::RunFrame(0.02f);
    haptics->played.clear();

    Vibration::CutWrong();
    Vibration::Cut(0.5f);
    Vibration::Floating();
    Vibration::Explode();
    EXPECT_TRUE(haptics->played.empty());
    EXPECT_EQ(Vibration::NextWrong(), -1.0f);
    EXPECT_TRUE(std::isinf(Vibration::NextFloatingVibration()));

    Games::Game::PlayerSetting()->SetVibratorEnabled(true);
    Vibration::CutWrong();
    Vibration::Explode();
    EXPECT_EQ(haptics->played,
              (std::vector<HapticKind>{HapticKind::Warning, HapticKind::HeavyImpact}));
}

}  // namespace
