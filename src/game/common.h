#pragma once

#include <cstdint>
#include <string_view>

#include "characters/character_template.h"
#include "framework/signals/signal.h"
#include "game/level.h"

namespace Games::Levels {

// The level controller both kinds of level share: it runs its customers one by one and
// declares the three steps the customer and the cutting tool follow.
class Common : public Level {
  public:
    // The customer is in place and may be cut.
    class SignalStepReady : public Vesk::ASignal<> {
      public:
        static constexpr std::string_view kClassName = "Games.Levels.Common+SignalStepReady";
    };
    // The first strand of a ready customer was cut (dispatched by the cutting tool).
    class SignalStepStart : public Vesk::ASignal<> {
      public:
        static constexpr std::string_view kClassName = "Games.Levels.Common+SignalStepStart";
    };
    // The haircut is done or lost and the finger lifted (dispatched by the cutting tool).
    class SignalStepFinish : public Vesk::ASignal<> {
      public:
        static constexpr std::string_view kClassName = "Games.Levels.Common+SignalStepFinish";
    };

    int32_t NumberOfCharacterToDo() const { return numberOfCharacterToDo; }
    int32_t NumberOfCharacterDone() const { return numberOfCharacterDone; }

    // The template of the next customer; none when the level has no customer to give.
    virtual const CharacterTemplate* GetCharacter() = 0;

    int32_t numberOfCharacterToDo = 5;

  protected:
    Common() = default;
    Common(const Common&) = default;
    Common& operator=(const Common&) = default;

    int32_t numberOfCharacterDone = 0;
};

}  // namespace Games::Levels
