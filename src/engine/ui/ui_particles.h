#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/random/seeded_random.h"
#include "engine/render/draw.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace Engine::UI {

// Particles that belong to the interface: drawn with their element, so at its canvas's order
// and among its siblings, and simulated in the element's local space in canvas units (y up,
// around the element's pivot), so a burst keeps its size on every screen. The world's
// particle system draws under every canvas and counts world units; this one is for effects
// over the interface (a smiley's burst, confetti over a banner). It takes no taps.
class UiParticles : public Graphic {
  public:
    enum class Shape : uint8_t {
        Circle,     // inside shapeRadius around the pivot
        Rectangle,  // inside shapeSize, centred on the pivot
    };

    std::shared_ptr<Render::Sprite> sprite;  // nullptr: a soft round dot
    // Each particle takes one of these at random, times the graphic's colour; empty: white.
    std::vector<Color> startColors;
    float startLifetime = 1.0f;
    float startSpeedMin = 200.0f;  // canvas units a second
    float startSpeedMax = 600.0f;
    float startSizeMin = 40.0f;  // canvas units across
    float startSizeMax = 40.0f;
    float endSizeFactor = 0.3f;  // size at the end of life, as a share of the start size
    bool fadeOut = true;
    Vector2 gravity{0.0f, -1500.0f};
    float startRotationMax = 0.0f;  // degrees: a particle starts turned up to this either way
    float spinMax = 0.0f;           // degrees a second, either way
    float emissionRate = 0.0f;      // particles a second while playing
    std::vector<Render::ParticleBurst> bursts;
    float duration = 1.0f;  // length of one cycle; bursts repeat each cycle when looping
    bool looping = false;
    bool playOnEnable = false;
    // Real seconds instead of scaled ones: effects that must not slow with the game.
    bool unscaledTime = false;
    Shape shape = Shape::Circle;
    float shapeRadius = 0.0f;
    Vector2 shapeSize{0.0f, 0.0f};
    float coneAngle = 360.0f;  // degrees of spread around up
    Render::BlendMode blend = Render::BlendMode::Alpha;

    void SetMaxParticles(int _max);
    int MaxParticles() const { return m_max; }
    void SetSeed(uint64_t _seed) { m_random.Seed(_seed); }

    void Play();
    // Stops emitting; live particles finish their lives unless _clear.
    void Stop(bool _clear = false);
    bool IsPlaying() const { return m_playing; }
    bool IsAlive() const { return m_playing || m_alive > 0; }
    // Emits now, whether playing or not.
    void Emit(int _count);
    int ParticleCount() const { return m_alive; }
    // Advances by _dt seconds; the per-frame step calls it with the frame's time.
    void Simulate(float _dt);

    struct Particle {
        Vector2 position;  // local space, canvas units
        Vector2 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 40.0f;
        float rotation = 0.0f;  // degrees
        float spin = 0.0f;
        Color color;
    };
    const Particle& ParticleAt(int _index) const { return m_particles[_index]; }

    uint8_t Steps() const override { return kStepFrame; }
    void Draw(UiPainter& _painter) const override;

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

  private:
    void Reserve();
    void RunBursts(float _from, float _to);
    Vector2 SpawnPoint();

    std::vector<Particle> m_particles;
    mutable std::vector<Render::Vertex> m_vertices;  // kept with its room between frames
    int m_alive = 0;
    int m_max = 100;
    bool m_playing = false;
    float m_time = 0.0f;
    float m_emitDebt = 0.0f;
    SeededRandom m_random{2024};
};

}  // namespace Engine::UI
