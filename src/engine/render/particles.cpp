/*
 * Simulates a pool of particles and draws each as a textured quad. Live particles fill the front
 * of the pool, below m_alive, and the rest is free room. Each frame Simulate ages and moves the
 * live ones, then, while playing, fires due bursts and turns the emission rate into whole
 * particles through Emit. Submit only reads the pool, and uses a shared generated dot when there
 * is no sprite.
 */
#include "engine/render/particles.h"

#include <cmath>

#include "engine/core/reset.h"
#include "engine/render/device.h"
#include "engine/render/draw.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace Engine::Render {
namespace {

// The handle is shared by all systems and dropped on reset; SoftDotTexture makes it again on
// demand.
std::shared_ptr<Texture>& Dot() {
    static std::shared_ptr<Texture> dot;
    static bool registered = false;
    if (!registered) {
        registered = true;
        RegisterReset("Engine.Render.SoftDot", [] { Dot().reset(); });
    }
    return dot;
}

}  // namespace

std::shared_ptr<Texture> SoftDotTexture() {
    std::shared_ptr<Texture>& dot = Dot();
    if (dot && dot->Sdl())
        return dot;
    constexpr int kSize = 32;
    Image image;
    image.width = image.height = kSize;
    image.pixels.resize(kSize * kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Samples at pixel centres, which keeps the dot symmetric: columns 0 and 31 give
            // -0.96875 and 0.96875.
            float dx = (x + 0.5f) / kSize * 2.0f - 1.0f, dy = (y + 0.5f) / kSize * 2.0f - 1.0f;
            float d = std::sqrt(dx * dx + dy * dy);
            // Opaque out to two thirds of the radius, then falling to 0 at the edge: a distance of
            // 0.8 gives 0.6. Corners beyond 1 clamp to 0.
            float a = Clamp01((1.0f - d) * 3.0f);
            image.At(x, y) = {255, 255, 255, ToByte(a)};
        }
    }
    TextureOptions options;
    options.readable = true;  // survives a device reopening
    options.name = "soft dot";
    options.atlas = true;
    dot = Texture::FromImage(image, options);
    return dot;
}

void ParticleSystem::SetMaxParticles(int _max) {
    // Only the limit changes here; the pool is resized by Reserve at the next Play or Emit. The
    // lower bound matters because Reserve converts it to an unsigned size.
    m_max = std::clamp(_max, 0, 100000);
}

void ParticleSystem::Reserve() {
    if (static_cast<int>(m_particles.size()) != m_max) {
        m_particles.resize(static_cast<size_t>(m_max));
        // Shrinking drops the particles past the new end, so the live count must follow.
        m_alive = std::min(m_alive, m_max);
    }
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (playOnEnable)
        Play();
}

void ParticleSystem::Play() {
    Reserve();
    m_playing = true;
    m_time = 0.0f;
    m_emitDebt = 0.0f;
    RunBursts(-1.0f, 0.0f);  // bursts at time 0 go out at once
}

void ParticleSystem::Stop(bool _clear) {
    m_playing = false;
    if (_clear)
        m_alive = 0;
}

void ParticleSystem::Emit(int _count) {
    Reserve();
    const Node& node = GetNode();
    Vector2 origin = node.Position().XY();
    // Zero rotation points along x in the angle's terms, so 90 degrees are added to aim up.
    float up = (node.Rotation() + 90.0f) * kDegToRad;
    // A full pool discards the rest of the request; nothing is carried over.
    for (int i = 0; i < _count && m_alive < m_max; ++i) {
        Particle& p = m_particles[m_alive++];
        float angle = up + (m_random.NextFloat() - 0.5f) * coneAngle * kDegToRad;
        Vector2 dir{std::cos(angle), std::sin(angle)};
        // The square root spreads starts evenly over the disc's area; a plain factor would crowd
        // them at the centre.
        float r = shapeRadius * std::sqrt(m_random.NextFloat());
        float a = m_random.NextFloat() * 2.0f * kPi;
        p.position = origin + Vector2{std::cos(a), std::sin(a)} * r;
        p.velocity = dir * m_random.Range(startSpeedMin, std::max(startSpeedMin, startSpeedMax));
        p.age = 0.0f;
        // Submit divides by the lifetime, so it must stay above zero.
        p.lifetime = std::max(startLifetime, 1e-3f);
        p.size = startSize;
        p.color = startColor;
    }
}

void ParticleSystem::RunBursts(float _from, float _to) {
    for (const ParticleBurst& b : bursts) {
        // The start is excluded and the end included, so back-to-back steps fire a burst once.
        if (b.time > _from && b.time <= _to)
            Emit(b.count);
    }
}

void ParticleSystem::Simulate(float _dt) {
    if (_dt < 0.0f)
        _dt = 0.0f;
    // Age and move; the dead swap with the last live one.
    for (int i = 0; i < m_alive;) {
        Particle& p = m_particles[i];
        p.age += _dt;
        if (p.age >= p.lifetime) {
            // The index stays put, because the particle moved here has not been aged yet.
            p = m_particles[--m_alive];
            continue;
        }
        p.velocity += gravity * _dt;
        p.position += p.velocity * _dt;
        ++i;
    }
    // A stopped system still ages what is alive, but emits nothing.
    if (!m_playing)
        return;
    float from = m_time;
    m_time += _dt;
    RunBursts(from, std::min(m_time, duration));
    m_emitDebt += std::max(0.0f, emissionRate * rateMultiplier) * _dt;
    // Fractions carry over: 10 a second at 0.016 s adds 0.16 a step, so the seventh step reaches
    // 1.12, emits one and keeps 0.12.
    int count = static_cast<int>(m_emitDebt);
    m_emitDebt -= static_cast<float>(count);
    if (count > 0)
        Emit(count);
    if (m_time >= duration) {
        if (looping && duration > 0.0f) {
            // Keeps the overshoot, so 5.02 in a 5 second cycle becomes 0.02, and bursts up to
            // there fire at once.
            m_time = std::fmod(m_time, duration);
            RunBursts(-1.0f, m_time);
        } else {
            m_playing = false;
        }
    }
}

void ParticleSystem::OnFrame() {
    Simulate(Time::Delta());
}

void ParticleSystem::Submit(const DrawContext& _context) {
    if (m_alive == 0)
        return;
    // Holds the dot's reference while the loop uses the bare pointer.
    std::shared_ptr<Texture> dot;
    Texture* texture = nullptr;
    Rect uv = kFullUv;
    if (sprite && sprite->GetTexture()) {
        texture = sprite->GetTexture().get();
        RectInt r = sprite->Region();
        float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
        uv = {r.x / tw, r.y / th, r.width / tw, r.height / th};
    } else {
        dot = SoftDotTexture();
        texture = dot.get();
    }
    for (int i = 0; i < m_alive; ++i) {
        const Particle& p = m_particles[i];
        float life = p.age / p.lifetime;
        // Half the current width: size 0.25 and factor 0.3 at mid-life give 0.25 x 0.65 x 0.5 =
        // 0.08125.
        float size = p.size * Lerp(1.0f, endSizeFactor, life) * 0.5f;
        Color color = p.color;
        if (fadeOut)
            color.a *= 1.0f - life;
        // Only the centre is transformed, so quads stay upright on screen however the view is
        // turned.
        Vector2 c = _context.worldToScreen.Apply(p.position);
        float h = size * _context.pixelsPerUnit;
        const Vector2 corners[4] = {
            {c.x - h, c.y - h}, {c.x + h, c.y - h}, {c.x + h, c.y + h}, {c.x - h, c.y + h}};
        Draw::Quad(texture, corners, uv, color, blend);
    }
    ++Device::Stats().drawables;
}

}  // namespace Engine::Render
