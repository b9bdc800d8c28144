#pragma once

#include <string_view>

namespace Games {

// The game's haptic feedback: paces and grades the vibrations of cutting, wrong cuts and coins,
// and plays nothing while the player's vibration switch is off.
class Vibration {
  public:
    static constexpr std::string_view kClassName = "Games.Vibration";
    static constexpr float kWrongEvery = 0.5f;

    static void Initialize();
    static void Destroy();
    // Every physics step of a wrong cut; paced to one warning per half second.
    static void CutWrong();
    // Every physics step that cut something: light below 0.33, medium below 0.66, else heavy.
    static void Cut(float _intensity);
    // A coin landing or appearing; paced by the tuning's VibrationFloatingEvery.
    static void Floating();
    static void Explode();

    // Pacing state (game time, seconds).
    static float NextWrong();
    static float NextFloatingVibration();

  private:
    static bool Enabled();
};

}  // namespace Games
