/*
 * Simulates and draws interface particles. Live particles fill the first m_alive slots of
 * m_particles, and the slots after them are spare room up to m_max. OnFrame hands the time step to
 * Simulate, which ages and moves the live particles, then, while playing, adds new ones from the
 * bursts and the steady rate. New particles all go through Emit, which holds the limit. Draw turns
 * the live slots into one triangle list.
 */
#include "engine/ui/ui_particles.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_painter.h"

namespace Engine::UI {

void UiParticles::OnCreate() {
    Graphic::OnCreate();
    SetTapTarget(false);
}

void UiParticles::OnEnable() {
    if (playOnEnable)
        Play();
}

void UiParticles::SetMaxParticles(int _max) {
    m_max = std::clamp(_max, 0, 10000);
    Reserve();
}

void UiParticles::Reserve() {
    if (static_cast<int>(m_particles.size()) != m_max) {
        m_particles.resize(static_cast<size_t>(m_max));
        m_alive = std::min(m_alive, m_max);
    }
}

void UiParticles::Play() {
    Reserve();
    m_playing = true;
    m_time = 0.0f;
    m_emitDebt = 0.0f;
    RunBursts(-1.0f, 0.0f);  // bursts at time 0 go out at once
}

void UiParticles::Stop(bool _clear) {
    m_playing = false;
    // Only the count is reset; the slots keep their storage for the next Emit.
    if (_clear)
        m_alive = 0;
}

Vector2 UiParticles::SpawnPoint() {
    if (shape == Shape::Rectangle) {
        return {(m_random.NextFloat() - 0.5f) * shapeSize.x,
                (m_random.NextFloat() - 0.5f) * shapeSize.y};
    }
    // The square root spreads points evenly by area: a draw of 0.25 gives half the radius, and
    // that inner disc holds a quarter of the area.
    float r = shapeRadius * std::sqrt(m_random.NextFloat());
    float a = m_random.NextFloat() * 2.0f * kPi;
    return Vector2{std::cos(a), std::sin(a)} * r;
}

void UiParticles::Emit(int _count) {
    // Emit may be called without Play, when the storage can still be empty.
    Reserve();
    const float up = 90.0f * kDegToRad;
    for (int i = 0; i < _count && m_alive < m_max; ++i) {
        Particle& p = m_particles[m_alive++];
        // A coneAngle of 60 gives directions from 60 to 120 degrees, centred on straight up.
        float angle = up + (m_random.NextFloat() - 0.5f) * coneAngle * kDegToRad;
        p.position = SpawnPoint();
        p.velocity = Vector2{std::cos(angle), std::sin(angle)} *
                     m_random.Range(startSpeedMin, std::max(startSpeedMin, startSpeedMax));
        p.age = 0.0f;
        // Kept above zero because Draw divides age by lifetime.
        p.lifetime = std::max(startLifetime, 1e-3f);
        p.size = m_random.Range(startSizeMin, std::max(startSizeMin, startSizeMax));
        p.rotation = m_random.Range(-startRotationMax, startRotationMax);
        p.spin = m_random.Range(-spinMax, spinMax);
        p.color = startColors.empty()
                      ? Color::White()
                      : startColors[m_random.NextBelow(static_cast<uint32_t>(startColors.size()))];
    }
}

void UiParticles::RunBursts(float _from, float _to) {
    for (const Render::ParticleBurst& b : bursts) {
        // The start is excluded and the end included, so a burst on the border between two frames
        // goes out once. Play passes -1 to let time 0 in.
        if (b.time > _from && b.time <= _to)
            Emit(b.count);
    }
}

void UiParticles::Simulate(float _dt) {
    _dt = std::max(_dt, 0.0f);
    for (int i = 0; i < m_alive;) {
        Particle& p = m_particles[i];
        p.age += _dt;
        if (p.age >= p.lifetime) {
            // The last live particle fills the gap, and i stays put so that the moved one is still
            // stepped this frame. Slot order is therefore not age order.
            p = m_particles[--m_alive];
            continue;
        }
        p.velocity += gravity * _dt;
        p.position += p.velocity * _dt;
        p.rotation += p.spin * _dt;
        ++i;
    }
    if (!m_playing)
        return;
    float from = m_time;
    m_time += _dt;
    RunBursts(from, std::min(m_time, duration));
    // Fractions of a particle carry over: a rate of 10 with a step of 0.25 gives 2.5, so 2 go out
    // and 0.5 waits for the next step.
    m_emitDebt += std::max(0.0f, emissionRate) * _dt;
    int count = static_cast<int>(m_emitDebt);
    m_emitDebt -= static_cast<float>(count);
    if (count > 0)
        Emit(count);
    if (m_time >= duration) {
        if (looping && duration > 0.0f) {
            m_time = std::fmod(m_time, duration);
            // Covers the start of the new cycle. With duration 1, a step from 0.9 to 1.2 has
            // already run the bursts up to 1.0; this runs those from 0 to 0.2.
            RunBursts(-1.0f, m_time);
        } else {
            m_playing = false;
        }
    }
}

void UiParticles::OnFrame() {
    Simulate(unscaledTime ? Time::UnscaledDelta() : Time::Delta());
}

void UiParticles::Draw(UiPainter& _painter) const {
    const RectTransform* rt = GetRectTransform();
    if (!rt || m_alive == 0)
        return;
    std::shared_ptr<Render::Texture> dot;
    Render::Texture* texture = nullptr;
    Rect uv = Render::kFullUv;
    if (sprite && sprite->GetTexture()) {
        texture = sprite->GetTexture().get();
        RectInt r = sprite->Region();
        float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
        if (tw > 0 && th > 0)
            uv = {r.x / tw, r.y / th, r.width / tw, r.height / th};
    } else {
        dot = Render::SoftDotTexture();
        texture = dot.get();
    }
    const Color base = DrawColor();
    m_vertices.clear();
    // The bottom corners take the larger v, because v grows downwards while local y grows upwards.
    const Vector2 uv00{uv.x, uv.y + uv.height}, uv10{uv.x + uv.width, uv.y + uv.height};
    const Vector2 uv11{uv.x + uv.width, uv.y}, uv01{uv.x, uv.y};
    for (int i = 0; i < m_alive; ++i) {
        const Particle& p = m_particles[i];
        float life = p.age / p.lifetime;
        // Half the side of the quad: size 40 with endSizeFactor 0.3 at half life gives 40 * 0.65 *
        // 0.5 = 13.
        float h = p.size * Lerp(1.0f, endSizeFactor, life) * 0.5f;
        Color color = p.color * base;
        if (fadeOut)
            color.a *= 1.0f - life;
        if (color.a <= 0.0f)
            continue;
        float a = p.rotation * kDegToRad;
        Vector2 ax = Vector2{std::cos(a), std::sin(a)} * h;
        Vector2 ay{-ax.y, ax.x};
        const Render::Vertex bl{p.position - ax - ay, color, uv00};
        const Render::Vertex br{p.position + ax - ay, color, uv10};
        const Render::Vertex tr{p.position + ax + ay, color, uv11};
        const Render::Vertex tl{p.position - ax + ay, color, uv01};
        m_vertices.insert(m_vertices.end(), {bl, br, tr, bl, tr, tl});
    }
    _painter.Vertices(*rt, m_vertices, texture, blend);
}

}  // namespace Engine::UI
