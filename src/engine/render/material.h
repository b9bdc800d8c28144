#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace Engine::Render {

struct DrawHash;

// The renderer has no shaders, so a material is one of a few effects computed on the CPU into
// textures when its inputs change, never per frame. The source texture must be readable;
// otherwise the effect falls back to a plain colour modulation (logged once).
enum class MaterialEffect {
    None,       // draws the source as it is
    Tint,       // pre-tinted copy: source × "_Color", rebuilt when the colour changes
    Pulse,      // source × "_Color" blended towards "_PulseColor" by "_PulseAmount" at
                // "_PulseSpeed" cycles a second: the pre-tinted copy with a second layer in
                // "_PulseColor" over it, faded in and out by its vertex colour. A small source
                // (kMixedPulsePixels at most: hair strands) is instead mixed into one layer
                // whenever the pulse's strength moves by a step of 1/255, so the many sprites
                // that share it draw once each.
    HueOffset,  // hue rotated by "_HueOffset" degrees, re-tinted when the offset changes
};

// Named float and colour inputs; names an effect does not use are kept and ignored.
class Material {
  public:
    static constexpr int kMixedPulsePixels = 128 * 128;

    explicit Material(MaterialEffect _effect = MaterialEffect::None, std::string _name = "");
    // An independent copy (same inputs, own textures): a renderer's own material.
    std::shared_ptr<Material> Copy() const;

    MaterialEffect Effect() const { return m_effect; }
    const std::string& Name() const { return m_name; }

    void SetFloat(const std::string& _name, float _value);
    float GetFloat(const std::string& _name, float _fallback = 0.0f) const;
    bool HasFloat(const std::string& _name) const { return m_floats.count(_name) != 0; }
    void SetColor(const std::string& _name, Color _value);
    Color GetColor(const std::string& _name, Color _fallback = Color::White()) const;
    bool HasColor(const std::string& _name) const { return m_colors.count(_name) != 0; }

    // The texture to draw for _source this frame; may change _tint (the modulation fallback).
    Texture* TextureFor(const std::shared_ptr<Texture>& _source, Color& _tint);
    // A second layer to draw over TextureFor's with its opacity times _alpha (set here for this
    // frame); nullptr when the effect has none.
    Texture* OverlayFor(const std::shared_ptr<Texture>& _source, float& _alpha);
    // Mixes the inputs that decide the picture into _hash, the pulse's strength of this frame
    // included.
    bool Signature(DrawHash& _hash) const;
    // The derived textures of an opaque source may keep their colour at half resolution
    // (TextureOptions::halfColour): a large painted background.
    void SetHalfColour(bool _halfColour) { m_halfColour = _halfColour; }
    bool HalfColour() const { return m_halfColour; }
    // Times the derived textures were rebuilt (tests and benchmarks).
    int Rebuilds() const { return m_rebuilds; }

    // The effects as pure pixel functions, for tests and tools.
    static Image Tinted(const Image& _source, Color _tint);
    static Image HueShifted(const Image& _source, float _degrees);
    static Image Pulsed(const Image& _source, Color _tint, Color _pulse, float _amount);

  private:
    // What the derived texture was computed from; rebuilt when it changes.
    struct Key {
        const Texture* source = nullptr;
        Color color;
        Color pulse;
        float value = 0.0f;
        bool operator==(const Key&) const = default;
    };
    Key CurrentKey(const Texture* _source) const;
    // The pulse layer's opacity now, from its inputs and the clock.
    float PulseAlpha() const;
    // The pulse is mixed into the derived texture for this source.
    static bool MixesPulse(const Texture& _source);

    MaterialEffect m_effect;
    std::string m_name;
    std::map<std::string, float> m_floats;
    std::map<std::string, Color> m_colors;
    std::shared_ptr<Texture> m_derived;
    std::shared_ptr<Texture> m_overlay;  // the pulse layer
    std::weak_ptr<Texture> m_derivedFrom;
    Key m_key;
    int m_rebuilds = 0;
    bool m_warnedUnreadable = false;
    bool m_halfColour = false;
};

}  // namespace Engine::Render
