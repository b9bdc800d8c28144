#pragma once

#include <memory>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace Vesk {

// A procedural camera shake: an offset and a turn that oscillate (Perlin or sine) under an
// amplitude envelope. Authored ones are played as copies (VeskCamera::PlayShake); times are the
// engine's scaled game time.
class Shake : public Engine::Object {
  public:
    static constexpr std::string_view kClassName = "Vesk.Shake";
    static constexpr float TRANSITION_DURATION = 1.0f;
    static constexpr float SEED_RANGE = 1000.0f;

    enum class SmoothTypes { Constant = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3 };
    enum class NoiseTypes { Perlin = 0, Sin = 1 };

    SmoothTypes smooth = SmoothTypes::EaseOut;
    NoiseTypes noise = NoiseTypes::Perlin;
    Engine::Vector3 moveExtent;    // world units per axis
    Engine::Vector3 rotateExtent;  // degrees per axis
    float speed = 0.0f;
    bool loop = false;
    float duration = 0.0f;
    Engine::Vector3 seed;
    float startTime = 0.0f;

    // A looping shake (duration 0).
    static std::unique_ptr<Shake> Create(SmoothTypes _smooth, NoiseTypes _noise,
                                         Engine::Vector3 _moveExtent, Engine::Vector3 _rotateExtent,
                                         float _speed);
    // A shake that ends after _duration seconds.
    static std::unique_ptr<Shake> Create(SmoothTypes _smooth, NoiseTypes _noise,
                                         Engine::Vector3 _moveExtent, Engine::Vector3 _rotateExtent,
                                         float _speed, float _duration);
    static std::unique_ptr<Shake> Create(SmoothTypes _smooth, NoiseTypes _noise,
                                         Engine::Vector3 _moveExtent, Engine::Vector3 _rotateExtent,
                                         float _speed, bool _loop, float _duration);
    // A copy of the settings (a played copy of an authored shake).
    std::unique_ptr<Shake> Clone() const;

    // Starts the envelope now and draws fresh seeds; a looping shake fades in over one second
    // or starts at full strength.
    void Initialize();
    // A looping shake, or one longer than a second, fades out over one second (or ends at once
    // when _immediate); a short one ends by itself.
    void Stop(bool _immediate);
    // The eased progress of the envelope, 0 to 1. A non-looping shake without length is done
    // from the start: 0 / 0 would turn the view into NaN.
    float Progress() const;
    bool IsDone() const;
    // The extent after the envelope at this moment.
    Engine::Vector3 Amplitude(Engine::Vector3 _extent) const;
    // The shake's view-space transform now. The view only turns about the depth axis and only
    // moves across it: the other turns and the depth offset have nothing to show in a flat,
    // orthographic view and are dropped.
    Engine::Transform2D ComputeMatrix() const;
    // The turn about the depth axis now, degrees (the one ComputeMatrix uses).
    float Turn() const;
    Engine::Vector2 Offset() const;

  private:
    Engine::Vector3 Noise(Engine::Vector3 _amplitude) const;
};

}  // namespace Vesk
