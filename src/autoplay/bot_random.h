#pragma once

#include <cstdint>
#include <random>

#include "autoplay/autoplay_options.h"

namespace Autoplay {

// The bot's own generator: its choices never draw from the game's, which decides faces, hats
// and VIPs and must give the same customers whatever the bot does.
class BotRandom {
  public:
    explicit BotRandom(uint32_t _seed) : m_engine(_seed ^ 0x5A17u) {}
    // Uniform in [0, 1).
    float Value() { return static_cast<float>(m_engine() >> 8) * (1.0f / 16777216.0f); }
    // Uniform whole number in [_min, _max].
    int Range(int _min, int _max) {
        return _min + static_cast<int>(Value() * static_cast<float>(_max - _min + 1));
    }
    // An offer taken or declined as the options say.
    bool Take(Choices _choices) {
        if (_choices == Choices::Random)
            return Value() < 0.5f;
        return _choices == Choices::Yes;
    }

  private:
    std::mt19937 m_engine;
};

}  // namespace Autoplay
