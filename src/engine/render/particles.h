#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/random/seeded_random.h"
#include "engine/render/draw.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace Engine::Render {

// A burst of _count particles at _time seconds after Play.
struct ParticleBurst {
    float time = 0.0f;
    int count = 10;
};

// A simple pooled emitter: particles start at the node (within shapeRadius), fly out at a
// random speed inside a cone around the node's up direction, fall with gravity, and fade and
// shrink over their lifetime. Simulated in world space in scaled time.
class ParticleSystem : public Drawable {
  public:
    std::shared_ptr<Sprite> sprite;  // nullptr: a soft round dot
    Color startColor = Color::White();
    float startLifetime = 1.0f;
    float startSpeedMin = 1.0f;
    float startSpeedMax = 3.0f;
    float startSize = 0.25f;     // world units across
    float endSizeFactor = 0.3f;  // size at the end of life, as a share of the start size
    bool fadeOut = true;
    Vector2 gravity{0.0f, -9.81f};
    float emissionRate = 10.0f;  // particles a second while playing
    float rateMultiplier = 1.0f;
    std::vector<ParticleBurst> bursts;
    float duration = 5.0f;  // length of one cycle; bursts repeat each cycle when looping
    bool looping = true;
    bool playOnEnable = true;
    float shapeRadius = 0.0f;
    float coneAngle = 360.0f;  // degrees of spread around the node's up direction
    BlendMode blend = BlendMode::Alpha;

    // Pool size; particles beyond it are not emitted. Changing it takes effect on Play.
    void SetMaxParticles(int _max);
    int MaxParticles() const { return m_max; }
    void SetSeed(uint64_t _seed) { m_random.Seed(_seed); }

    void Play();
    // Stops emitting; live particles finish their lives unless _clear.
    void Stop(bool _clear = false);
    void Clear() { m_alive = 0; }
    bool IsPlaying() const { return m_playing; }
    bool IsAlive() const { return m_playing || m_alive > 0; }
    // Emits now, whether playing or not.
    void Emit(int _count);
    int ParticleCount() const { return m_alive; }
    // Advances by _dt seconds (the per-frame step calls this with the scaled frame time).
    void Simulate(float _dt);

    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 0.25f;
        Color color;
    };
    const Particle& ParticleAt(int _index) const { return m_particles[_index]; }

    uint8_t Steps() const override { return kStepFrame; }
    void Submit(const DrawContext& _context) override;

  protected:
    void OnEnable() override;
    void OnFrame() override;

  private:
    void Reserve();
    void RunBursts(float _from, float _to);

    std::vector<Particle> m_particles;
    int m_alive = 0;
    int m_max = 200;
    bool m_playing = false;
    float m_time = 0.0f;  // time in the current cycle
    float m_emitDebt = 0.0f;
    SeededRandom m_random{12345};
};

// The soft round dot that particles draw when they have no sprite.
std::shared_ptr<Texture> SoftDotTexture();

}  // namespace Engine::Render
