#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/object.h"

namespace Games {
class Character;
}

namespace Games::Levels {

// An authored level. The session starts a copy of it, so the counters it keeps never change the
// shipped asset.
class Level {
  public:
    virtual ~Level() = default;

    // The customer in the chair, or none.
    const Engine::Ref<Character>& CurrentCharacter() const { return currentCharacter; }
    int32_t CoinWin() const { return coinWin; }

    virtual void StartLevel() = 0;
    virtual void RestartLevel() = 0;
    virtual void FinishLevel() = 0;
    // The runtime copy the session plays.
    virtual std::unique_ptr<Level> Copy() const = 0;

    // The session has replaced this copy: it stops answering the step signals at once, while
    // what it has under way (a customer sliding out, its last queues) runs on.
    virtual void Retire() {}
    // Nothing under way refers to this copy any longer: it can go.
    virtual bool IsIdle() const { return true; }

  protected:
    Level() = default;
    Level(const Level&) = default;
    Level& operator=(const Level&) = default;

    Engine::Ref<Character> currentCharacter;
    int32_t coinWin = 0;
};

}  // namespace Games::Levels
