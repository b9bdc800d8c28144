#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "characters/character_parts.h"
#include "characters/character_template.h"
#include "framework/signals/signal.h"
#include "game/level.h"

namespace Games::Levels {

// The level controller both kinds of level share: it runs its customers one by one through
// task queues and declares the three steps the customer and the cutting tool follow.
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

    // Where the level is, for the debug keys and the tests.
    enum class Phase { NotStarted, HandOver, Cutting, Outcome, Ending, Restarting, Ended };

    ~Common() override;

    int32_t NumberOfCharacterToDo() const { return numberOfCharacterToDo; }
    int32_t NumberOfCharacterDone() const { return numberOfCharacterDone; }
    Phase CurrentPhase() const { return phase; }
    bool Listening() const { return listening; }
    bool Retired() const { return retired; }

    void StartLevel() override;
    void RestartLevel() override;
    void FinishLevel() override;
    void Retire() override;
    bool IsIdle() const override;

    void StepStart();
    void StepFinish();
    void StepFinishComplete();
    void StepFinishFail();
    void StepFinishFailContinueYes();
    void StepFinishFailContinueNo();
    void StepFinishResetTutorial();
    void NextSubLevel();
    // The customer hand-over; _callback runs once the new customer is ready (may be empty).
    void LoadNextCharacter(std::function<void()> _callback);
    // Slides the customer out and destroys it, then runs _callback (at once without one).
    void UnloadCharacter(std::function<void()> _callback);

    // The template of the next customer; none when the level has no customer to give.
    virtual const CharacterTemplate* GetCharacter() = 0;
    // The data path of the template the place after the current one will ask for, so that
    // its pictures load while this customer is cut; empty when unknown.
    virtual std::string NextCharacterPath() { return {}; }

    // "Tutorial" for level number 0, "Level 12" for 12.
    static std::string LevelName(int32_t _level);
    // The coins a customer pays: the ceiling of Score01 × money, in single precision.
    static int32_t CoinsFor(float _score01, int32_t _defaultCharacterMoney);

    int32_t numberOfCharacterToDo = 5;

  protected:
    Common();
    Common(const Common& _other);
    Common& operator=(const Common&) = delete;

    int32_t numberOfCharacterDone = 0;

  private:
    struct Life {
        Common* level = nullptr;
    };

    // _call(level) while this copy exists. The wrapper holds the copy's life: while it exists
    // the copy is not retired, so give it to work under way, not to callbacks that may never
    // come (those take Maybe).
    template <class F>
    auto Hold(F _call) {
        return [life = life, call = std::move(_call)](auto&&... _args) {
            if (Common* level = life->level)
                call(*level, std::forward<decltype(_args)>(_args)...);
        };
    }
    // The same, for the steps that drive the game on: a copy that has been replaced skips
    // them, so it never opens a screen, pays or starts a level for the copy that replaced it.
    template <class F>
    auto HoldActive(F _call) {
        return Hold([call = std::move(_call)](Common& _level, auto&&... _args) {
            if (!_level.retired)
                call(_level, std::forward<decltype(_args)>(_args)...);
        });
    }
    template <class F>
    auto Maybe(F _call) {
        return [life = std::weak_ptr<Life>(life), call = std::move(_call)](auto&&... _args) {
            if (auto held = life.lock()) {
                if (Common* level = held->level; level && !level->retired)
                    call(*level, std::forward<decltype(_args)>(_args)...);
            }
        };
    }

    void AddListeners();
    void RemoveListeners();
    bool IsCurrent() const;
    void OnCharacterMade(class Character* _character, std::function<void()> _completion);
    void LogCustomer() const;
    // Picks the next place's parts now, while this customer is cut, so their art is decoded on
    // the loading thread before the hand-over; what was asked before and not used is let go.
    void AskAhead();
    void LetAheadGo();
    // A level end's wait for a screen to open, answered once: by the screen, or by Retire.
    std::function<void()> AwaitScreen(std::function<void()> _completion);

    std::shared_ptr<Life> life;
    std::vector<std::function<void()>> screensAwaited;
    std::string characterName;  // the template of the customer being made, for the log
    // The next customer's template and its parts picked ahead, or none.
    const CharacterTemplate* aheadTemplate = nullptr;
    std::optional<CharacterParts::Ahead> ahead;
    Phase phase = Phase::NotStarted;
    bool listening = false;
    // The customer's thought bubble is up (hidden once, at the first cut or the outcome).
    bool thinking = false;
    void StopThinking();
    bool retired = false;
};

}  // namespace Games::Levels
