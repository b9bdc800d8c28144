#pragma once

#include <cstdint>

#include "engine/random/seeded_random.h"

namespace Engine {

// The global uniform generator (faces, hats, VIP choice …), seedable with --seed.
namespace Random {
void SetSeed(uint32_t _seed);
uint32_t Seed();
// Uniform in [0, 1].
float Value();
// Uniform float in [_min, _max].
float Range(float _min, float _max);
// Uniform integer in [_min, _maxExclusive); _min when the range is empty.
int Range(int _min, int _maxExclusive);
// The generator itself, for code that draws many values.
SeededRandom& Generator();
}  // namespace Random

// 2D Perlin noise mapped to [0, 1].
float PerlinNoise(float _x, float _y);

}  // namespace Engine
