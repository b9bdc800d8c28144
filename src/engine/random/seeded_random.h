#pragma once

#include <cstdint>

namespace Engine {

// A small portable generator (PCG32, XSH-RR) with its own bounded draw, so one seed gives the
// same sequence with every compiler and platform. Standard library distributions do not.
class SeededRandom {
public:
    explicit SeededRandom(uint64_t _seed = 0) { Seed(_seed); }

    void Seed(uint64_t _seed) {
        m_state = 0;
        m_increment = (0xDA3E39CB94B95BDBull << 1u) | 1u;
        NextUInt();
        m_state += _seed;
        NextUInt();
    }

    uint32_t NextUInt() {
        uint64_t old = m_state;
        m_state = old * 6364136223846793005ull + m_increment;
        uint32_t shifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        uint32_t rot = static_cast<uint32_t>(old >> 59u);
        return (shifted >> rot) | (shifted << ((-rot) & 31u));
    }

    // Uniform in [0, _bound) without modulo bias; 0 when _bound is 0.
    uint32_t NextBelow(uint32_t _bound) {
        if (_bound == 0) return 0;
        uint32_t threshold = (0u - _bound) % _bound;
        for (;;) {
            uint32_t r = NextUInt();
            if (r >= threshold) return r % _bound;
        }
    }

    // Uniform in [_min, _max); _min when the range is empty.
    int32_t Range(int32_t _min, int32_t _max) {
        if (_max <= _min) return _min;
        uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(_max) - _min);
        return static_cast<int32_t>(_min + static_cast<int64_t>(NextBelow(span)));
    }

    // Uniform in [0, 1): 24 random bits, exact in a float.
    float NextFloat() { return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777216.0f); }
    float Range(float _min, float _max) { return _min + (_max - _min) * NextFloat(); }

private:
    uint64_t m_state = 0;
    uint64_t m_increment = 1;
};

}  // namespace Engine
