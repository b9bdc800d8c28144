/*
 * Keeps the player's switches and consent answer as four booleans and lists them by name for the
 * saving code. The setters change memory and do not save, so a caller that wants a change to last
 * must also save the record.
 */
#pragma once

#include <string_view>

#include "framework/saves/data.h"

namespace Saves {

// Sound and vibration switches and the player's consent answer.
class PlayerSetting : public Vesk::Saves::Data<PlayerSetting> {
  public:
    static constexpr std::string_view kClassName = "Saves.PlayerSetting";
    static constexpr const char* kSaveName = "DefaultPlayerSetting";

    bool SoundEnabled() const { return soundEnabled; }
    bool VibratorEnabled() const { return vibratorEnabled; }
    bool GdprHasBeenSetted() const { return gdprHasBeenSetted; }
    // Starts out true, so it cannot by itself tell an acceptance from a question not yet answered;
    // read it together with GdprHasBeenSetted.
    bool GdprHasBeenAccepted() const { return gdprHasBeenAccepted; }

    void SetSoundEnabled(bool _value) { soundEnabled = _value; }
    void SetVibratorEnabled(bool _value) { vibratorEnabled = _value; }
    void SwitchSoundEnabled() { soundEnabled = !soundEnabled; }
    void SwitchVibratorEnabled() { vibratorEnabled = !vibratorEnabled; }
    // Answering, either way, marks the question as answered.
    void SetGdprHasBeenAccepted(bool _value) {
        gdprHasBeenSetted = true;
        gdprHasBeenAccepted = _value;
    }

    // A new member must be added to this tuple as well, or the saving code does not learn of it.
    static auto Fields() {
        using Vesk::Saves::MakeField;
        return std::make_tuple(
            MakeField("soundEnabled", &PlayerSetting::soundEnabled),
            MakeField("vibratorEnabled", &PlayerSetting::vibratorEnabled),
            MakeField("gdprHasBeenSetted", &PlayerSetting::gdprHasBeenSetted),
            MakeField("gdprHasBeenAccepted", &PlayerSetting::gdprHasBeenAccepted));
    }

  private:
    bool soundEnabled = true;
    bool vibratorEnabled = true;
    bool gdprHasBeenSetted = false;
    bool gdprHasBeenAccepted = true;
};

}  // namespace Saves
