#include "engine/random/random.h"

#include <stb/stb_perlin.h>

#include <algorithm>

#include "engine/core/reset.h"

namespace Engine {
namespace Random {
namespace {

struct GlobalRandom {
    uint32_t seed = 0;
    SeededRandom generator{0};
};

GlobalRandom& G() {
    static GlobalRandom g;
    static bool registered = false;
    if (!registered) {
        registered = true;
        // A fresh start keeps the seed it was given, so a test run stays reproducible.
        RegisterReset("Engine.Random", [] { G().generator.Seed(G().seed); });
    }
    return g;
}

}  // namespace

void SetSeed(uint32_t _seed) {
    G().seed = _seed;
    G().generator.Seed(_seed);
}

uint32_t Seed() { return G().seed; }

float Value() {
    // [0, 1] inclusive: 2^24 + 1 outcomes.
    return static_cast<float>(G().generator.NextBelow(16777217u)) / 16777216.0f;
}

float Range(float _min, float _max) { return _min + (_max - _min) * Value(); }

int Range(int _min, int _maxExclusive) { return G().generator.Range(_min, _maxExclusive); }

SeededRandom& Generator() { return G().generator; }

}  // namespace Random

float PerlinNoise(float _x, float _y) {
    float n = stb_perlin_noise3(_x, _y, 0.0f, 0, 0, 0);  // about [-1, 1]
    return std::clamp(n * 0.5f + 0.5f, 0.0f, 1.0f);
}

}  // namespace Engine
