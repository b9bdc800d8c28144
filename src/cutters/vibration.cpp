#include "cutters/vibration.h"

#include <limits>

#include "economy/player_setting.h"
#include "engine/core/reset.h"
#include "engine/haptics/haptics.h"
#include "framework/time/vesk_time.h"
#include "game/game.h"
#include "game/setting.h"

namespace Games {
namespace {

struct Pacing {
    float nextWrong = -1.0f;
    float nextFloatingVibration = -std::numeric_limits<float>::infinity();
};

Pacing& P() {
    static Pacing pacing;
    static bool registered = [] {
        Engine::RegisterReset("Games::Vibration", [] { P() = Pacing{}; });
        return true;
    }();
    (void)registered;
    return pacing;
}

}  // namespace

bool Vibration::Enabled() {
    // Without a loaded record the record's default applies: vibration on.
    const Saves::PlayerSetting* setting = Game::PlayerSetting();
    return !setting || setting->VibratorEnabled();
}

void Vibration::Initialize() {
    Engine::Haptics::Prepare();
}

void Vibration::Destroy() {
    Engine::Haptics::Release();
}

void Vibration::CutWrong() {
    if (!Enabled())
        return;
    float now = Vesk::VeskTime::Current();
    // Game time is a float sum of frame steps: half a second of 0.02 s steps can add up to a
    // hair under 0.5, which would push every warning one step late. Rounding slack absorbs it.
    constexpr float kRoundingSlack = 1e-4f;
    if (now + kRoundingSlack < P().nextWrong)
        return;
    P().nextWrong = now + kWrongEvery;
    Engine::Haptics::Warning();
}

void Vibration::Cut(float _intensity) {
    if (!Enabled())
        return;
    if (_intensity < 0.33f) {
        Engine::Haptics::LightImpact();
    } else if (_intensity < 0.66f) {
        Engine::Haptics::MediumImpact();
    } else {
        Engine::Haptics::HeavyImpact();
    }
}

void Vibration::Floating() {
    if (!Enabled())
        return;
    float now = Vesk::VeskTime::Current();
    if (!(P().nextFloatingVibration < now))
        return;
    P().nextFloatingVibration = now + Setting::VibrationFloatingEvery().Random();
    Engine::Haptics::LightImpact();
}

void Vibration::Explode() {
    if (!Enabled())
        return;
    Engine::Haptics::HeavyImpact();
}

float Vibration::NextWrong() {
    return P().nextWrong;
}
float Vibration::NextFloatingVibration() {
    return P().nextFloatingVibration;
}

}  // namespace Games
