/*
 * Computes a camera shake from the clock: nothing is stepped per frame, and each query works from
 * the current time, startTime and seed. Initialize must run before playback, as it sets both and
 * adapts looping shakes. Progress feeds Amplitude, which scales the extents; Noise turns the
 * result into a swing, and Offset and Turn supply the parts that ComputeMatrix joins.
 */
#include "framework/cameras/shake.h"

#include <cmath>

#include "engine/random/random.h"
#include "engine/time/time.h"

namespace Vesk {
namespace {

float Now() {
    return static_cast<float>(Engine::Time::Now());
}

bool IsZero(Engine::Vector3 _v) {
    return _v.x == 0.0f && _v.y == 0.0f && _v.z == 0.0f;
}

}  // namespace

std::unique_ptr<Shake> Shake::Create(SmoothTypes _smooth, NoiseTypes _noise,
                                     Engine::Vector3 _moveExtent, Engine::Vector3 _rotateExtent,
                                     float _speed) {
    return Create(_smooth, _noise, _moveExtent, _rotateExtent, _speed, true, 0.0f);
}

std::unique_ptr<Shake> Shake::Create(SmoothTypes _smooth, NoiseTypes _noise,
                                     Engine::Vector3 _moveExtent, Engine::Vector3 _rotateExtent,
                                     float _speed, float _duration) {
    return Create(_smooth, _noise, _moveExtent, _rotateExtent, _speed, false, _duration);
}

std::unique_ptr<Shake> Shake::Create(SmoothTypes _smooth, NoiseTypes _noise,
                                     Engine::Vector3 _moveExtent, Engine::Vector3 _rotateExtent,
                                     float _speed, bool _loop, float _duration) {
    auto shake = std::make_unique<Shake>();
    shake->smooth = _smooth;
    shake->noise = _noise;
    shake->moveExtent = _moveExtent;
    shake->rotateExtent = _rotateExtent;
    shake->speed = _speed;
    shake->loop = _loop;
    shake->duration = _duration;
    return shake;
}

// Seed and start time are copied too, but Initialize replaces both when the copy is played.
std::unique_ptr<Shake> Shake::Clone() const {
    auto copy = Create(smooth, noise, moveExtent, rotateExtent, speed, loop, duration);
    copy->seed = seed;
    copy->startTime = startTime;
    return copy;
}

void Shake::Initialize() {
    startTime = Now();
    seed = {Engine::Random::Range(0.0f, SEED_RANGE), Engine::Random::Range(0.0f, SEED_RANGE),
            Engine::Random::Range(0.0f, SEED_RANGE)};
    if (!loop)
        return;
    // For a loop, duration is only the length of the fade-in. The easing-out half is removed from
    // the envelope, since a loop would otherwise fade to nothing and stay there without ever being
    // done.
    duration = TRANSITION_DURATION;
    if (smooth == SmoothTypes::EaseInOut)
        smooth = SmoothTypes::EaseIn;
    else if (smooth == SmoothTypes::EaseOut)
        smooth = SmoothTypes::Constant;
}

void Shake::Stop(bool _immediate) {
    // Stop itself leaves a shake in this state, so a second call does not restart the fade.
    if (!loop && duration <= TRANSITION_DURATION)
        return;
    loop = false;
    smooth = SmoothTypes::EaseOut;
    duration = TRANSITION_DURATION;
    // Moving the start back by the whole fade makes progress 1 at once, so the shake counts as
    // done.
    startTime = _immediate ? Now() - TRANSITION_DURATION : Now();
}

float Shake::Progress() const {
    if (!(duration > 0.0f))
        return 1.0f;
    float p = Engine::Clamp01((Now() - startTime) / duration);
    // The sine makes progress quick at first and slow at the end: halfway through the time it is
    // already about 0.71.
    return std::sin(p * Engine::kPi * 0.5f);
}

bool Shake::IsDone() const {
    return !loop && Progress() >= 1.0f;
}

Engine::Vector3 Shake::Amplitude(Engine::Vector3 _extent) const {
    float p = Progress();
    switch (smooth) {
        case SmoothTypes::Constant:
            return _extent;
        case SmoothTypes::EaseIn:
            return _extent * p;
        case SmoothTypes::EaseOut:
            return _extent * (1.0f - p);
        case SmoothTypes::EaseInOut:
            // Eased progress reaches 0.5 after a third of the duration, where the envelope peaks
            // at half the extent.
            return p < 0.5f ? _extent * p : _extent * (1.0f - p);
    }
    return _extent;
}

Engine::Vector3 Shake::Noise(Engine::Vector3 _amplitude) const {
    float now = Now();
    // A separate seed per axis keeps the axes from swinging in step.
    Engine::Vector3 t{speed * (now + seed.x), speed * (now + seed.y), speed * (now + seed.z)};
    if (noise == NoiseTypes::Sin)
        return {_amplitude.x * std::sin(t.x), _amplitude.y * std::sin(t.y),
                _amplitude.z * std::sin(t.z)};
    // Centres the noise on zero: a sample of 0.5 gives no movement, 0.75 gives half the amplitude.
    auto axis = [](float _a, float _t) { return _a * 2.0f * (Engine::PerlinNoise(_t, _t) - 0.5f); };
    return {axis(_amplitude.x, t.x), axis(_amplitude.y, t.y), axis(_amplitude.z, t.z)};
}

Engine::Vector2 Shake::Offset() const {
    // The IsDone test brings a Constant shake to rest, as its amplitude never falls by itself.
    if (IsZero(moveExtent) || IsDone())
        return {};
    Engine::Vector3 move = Noise(Amplitude(moveExtent));
    return {move.x, move.y};
}

float Shake::Turn() const {
    if (IsZero(rotateExtent) || IsDone())
        return 0.0f;
    return Noise(Amplitude(rotateExtent)).z;
}

Engine::Transform2D Shake::ComputeMatrix() const {
    Engine::Vector2 offset = Offset();
    return Engine::Transform2D::Compose({offset.x, offset.y, 0.0f}, Turn(), {1.0f, 1.0f});
}

}  // namespace Vesk
