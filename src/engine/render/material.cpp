#include "engine/render/material.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/log/log.h"
#include "engine/render/drawable.h"
#include "engine/time/time.h"

namespace Engine::Render {
namespace {

// The matrix that rotates hue about the grey axis (keeps lightness roughly constant).
struct HueMatrix {
    float m[3][3];
    HueMatrix(float _cos, float _sin) {
        const float k = 1.0f / 3.0f, s3 = std::sqrt(k);
        // Each row sums to 1, so greys keep their value. At 0 degrees d is 1 and p and q are 0,
        // which changes nothing; at 120 degrees p is 1 and the others 0, so red moves to green,
        // green to blue and blue to red.
        const float d = _cos + (1 - _cos) * k;
        const float p = k * (1 - _cos) + s3 * _sin, q = k * (1 - _cos) - s3 * _sin;
        const float rows[3][3] = {{d, q, p}, {p, d, q}, {q, p, d}};
        std::copy(&rows[0][0], &rows[0][0] + 9, &m[0][0]);
    }
};

// _effect on _count pixels from _in to _out, which may be the same. Painted art is mostly flat
// colour: a pixel like the one before it takes the same result.
template <class Effect>
void ForEachRun(const Color32* _in, Color32* _out, size_t _count, const Effect& _effect) {
    if (_count == 0)
        return;
    Color32 last = _in[0];
    Color32 result = _effect(last);
    for (size_t i = 0; i < _count; ++i) {
        if (!(_in[i] == last)) {
            last = _in[i];
            result = _effect(last);
        }
        _out[i] = result;
    }
}

void TintPixels(const Color32* _in, Color32* _out, size_t _count, Color _tint) {
    ForEachRun(_in, _out, _count,
               [_tint](const Color32& _p) { return ToColor32(ToColor(_p) * _tint); });
}

// A hue rotation as tables of each input channel's share of each output channel (16.16 fixed
// point): a few additions a pixel on large backgrounds. Made once for every band of a rebuild.
class HueShift {
  public:
    // Fills 3 x 3 x 256 entries, one for each output channel, input channel and byte value, so the
    // trigonometry and float products are done before the first pixel.
    explicit HueShift(float _degrees) {
        const float rad = _degrees * kDegToRad;
        const HueMatrix hue(std::cos(rad), std::sin(rad));
        for (int o = 0; o < 3; ++o) {
            for (int i = 0; i < 3; ++i) {
                for (int v = 0; v < 256; ++v)
                    m_table[o][i][v] =
                        static_cast<int32_t>(std::lround(hue.m[o][i] * v * 65536.0f));
            }
        }
    }
    Color32 operator()(const Color32& _p) const {
        return {Channel(0, _p), Channel(1, _p), Channel(2, _p), _p.a};
    }

  private:
    uint8_t Channel(int _o, const Color32& _p) const {
        // No matrix entry exceeds 1 in size, so three shares of at most 255 x 65536 stay well
        // inside 32 bits.
        const int32_t sum = m_table[_o][0][_p.r] + m_table[_o][1][_p.g] + m_table[_o][2][_p.b];
        // Adding 32768, half a unit, rounds to nearest. The clamp is needed because a rotation can
        // leave the byte range: at 180 degrees pure red gives -85 for red, stored as 0, and 170
        // for green and blue.
        return static_cast<uint8_t>(std::clamp((sum + 32768) >> 16, 0, 255));
    }
    int32_t m_table[3][3][256];
};

// A material's effect on its source's pixels, with its inputs read once.
struct PixelEffect {
    MaterialEffect kind = MaterialEffect::None;
    Color tint;
    // Set only for HueOffset; Apply dereferences it unchecked for that kind, so the two must be
    // set together.
    std::optional<HueShift> hue;

    void Apply(const Color32* _in, Color32* _out, size_t _count) const {
        switch (kind) {
            case MaterialEffect::Tint:
            // The pulse's base layer is just the tinted source; the pulse colour is in the
            // overlay.
            case MaterialEffect::Pulse:
                TintPixels(_in, _out, _count, tint);
                break;
            case MaterialEffect::HueOffset:
                ForEachRun(_in, _out, _count, *hue);
                break;
            default:
                std::copy(_in, _in + _count, _out);
                break;
        }
    }
};

// Blends the tinted pixel towards _pulse but restores its own alpha, so the shape stays that of
// the tinted source. An amount of 1 gives the pulse colour alone in that shape, which is how the
// overlay is made.
void PulsePixels(const Color32* _in, Color32* _out, size_t _count, Color _tint, Color _pulse,
                 float _amount) {
    float t = Clamp01(_amount);
    for (size_t i = 0; i < _count; ++i) {
        Color c = ToColor(_in[i]) * _tint;
        Color mixed = Color::Lerp(c, _pulse, t);
        mixed.a = c.a;
        _out[i] = ToColor32(mixed);
    }
}

// Rows [_y, _y + _rows) of _source, as a start and a count of pixels.
const Color32* RowsOf(const Image& _source, int _y) {
    // The cast comes before the product so that the offset is computed in size_t rather than int.
    return _source.pixels.data() + static_cast<size_t>(_y) * _source.width;
}
size_t CountOf(const Image& _source, int _rows) {
    return static_cast<size_t>(_rows) * _source.width;
}

}  // namespace

Image Material::Tinted(const Image& _source, Color _tint) {
    Image out = _source;
    TintPixels(out.pixels.data(), out.pixels.data(), out.pixels.size(), _tint);
    return out;
}

Image Material::HueShifted(const Image& _source, float _degrees) {
    Image out = _source;
    ForEachRun(out.pixels.data(), out.pixels.data(), out.pixels.size(), HueShift(_degrees));
    return out;
}

Image Material::Pulsed(const Image& _source, Color _tint, Color _pulse, float _amount) {
    Image out = _source;
    PulsePixels(out.pixels.data(), out.pixels.data(), out.pixels.size(), _tint, _pulse, _amount);
    return out;
}

Material::Material(MaterialEffect _effect, std::string _name)
    : m_effect(_effect), m_name(std::move(_name)) {}

std::shared_ptr<Material> Material::Copy() const {
    auto copy = std::make_shared<Material>(m_effect, m_name);
    copy->m_floats = m_floats;
    copy->m_colors = m_colors;
    copy->m_halfColour = m_halfColour;
    return copy;
}

void Material::SetFloat(const std::string& _name, float _value) {
    m_floats[_name] = _value;
}

float Material::GetFloat(const std::string& _name, float _fallback) const {
    auto it = m_floats.find(_name);
    return it == m_floats.end() ? _fallback : it->second;
}

void Material::SetColor(const std::string& _name, Color _value) {
    m_colors[_name] = _value;
}

Color Material::GetColor(const std::string& _name, Color _fallback) const {
    auto it = m_colors.find(_name);
    return it == m_colors.end() ? _fallback : it->second;
}

Material::Key Material::CurrentKey(const Texture* _source) const {
    Key key;
    key.source = _source;
    key.color = GetColor("_Color");
    switch (m_effect) {
        case MaterialEffect::Pulse:
            key.pulse = GetColor("_PulseColor", Color::White());
            if (_source && MixesPulse(*_source))
                key.value = std::round(PulseAlpha() * 255.0f) / 255.0f;
            break;
        case MaterialEffect::HueOffset:
            key.value = GetFloat("_HueOffset");
            break;
        default:
            break;
    }
    return key;
}

Texture* Material::TextureFor(const std::shared_ptr<Texture>& _source, Color& _tint) {
    if (!_source)
        return nullptr;
    if (m_effect == MaterialEffect::None)
        return _source.get();
    // Known before the source's pixels are asked for: a source that gave them back once its
    // derived copy was made (a backdrop) is not decoded again to be drawn.
    Key key = CurrentKey(_source.get());
    bool sameSource = !m_derivedFrom.expired() && m_derivedFrom.lock() == _source;
    if (m_derived && sameSource && key == m_key)
        return m_derived.get();
    const Image* pixels = _source->Pixels();
    if (!pixels) {
        if (!m_warnedUnreadable) {
            m_warnedUnreadable = true;
            Log::Warning("Material \"" + m_name + "\" needs a readable texture; \"" +
                         _source->Name() + "\" is drawn with a plain tint instead");
        }
        _tint = _tint * GetColor("_Color");
        return _source.get();
    }
    // Made a band of rows at a time: a re-tinted backdrop never exists whole on the CPU.
    auto rebuild = [&](std::shared_ptr<Texture>& _texture, const Texture::RowFill& _fill,
                       const char* _layer) {
        if (_texture && sameSource && _texture->Width() == pixels->width &&
            _texture->Height() == pixels->height) {
            _texture->UpdateRows(_fill);  // rewrite in place
            return;
        }
        TextureOptions options;
        options.name = _source->Name() + " (" + m_name + _layer + ")";
        options.linear = _source->Linear();  // same sampling as the source
        options.atlas = _source->InAtlas();  // and the same batches
        options.halfColour = m_halfColour;
        _texture = Texture::FromRows(pixels->width, pixels->height, _fill, options);
    };
    PixelEffect effect;
    effect.kind = m_effect;
    effect.tint = GetColor("_Color");
    if (m_effect == MaterialEffect::HueOffset)
        effect.hue.emplace(GetFloat("_HueOffset"));
    const bool mixed = m_effect == MaterialEffect::Pulse && MixesPulse(*_source);
    if (mixed) {
        const Color tint = effect.tint, pulse = GetColor("_PulseColor", Color::White());
        rebuild(
            m_derived,
            [&](int _y, int _rows, Color32* _out) {
                PulsePixels(RowsOf(*pixels, _y), _out, CountOf(*pixels, _rows), tint, pulse,
                            key.value);
            },
            "");
        m_overlay.reset();
    } else {
        rebuild(
            m_derived,
            [&](int _y, int _rows, Color32* _out) {
                effect.Apply(RowsOf(*pixels, _y), _out, CountOf(*pixels, _rows));
            },
            "");
    }
    if (m_effect == MaterialEffect::Pulse && !mixed) {
        // The colour the pulse blends towards, in the shape of the tinted source.
        const Color tint = GetColor("_Color"), pulse = GetColor("_PulseColor", Color::White());
        rebuild(
            m_overlay,
            [&](int _y, int _rows, Color32* _out) {
                PulsePixels(RowsOf(*pixels, _y), _out, CountOf(*pixels, _rows), tint, pulse, 1.0f);
            },
            " pulse");
    }
    m_derivedFrom = _source;
    m_key = key;
    ++m_rebuilds;
    return m_derived ? m_derived.get() : _source.get();
}

bool Material::Signature(DrawHash& _hash) const {
    _hash.Add(this);
    _hash.Add(m_effect);
    _hash.Add(GetColor("_Color"));
    _hash.Add(GetFloat("_HueOffset"));
    if (m_effect == MaterialEffect::Pulse) {
        // Still while its strength is (a pulse at a steady amount, or none).
        _hash.Add(GetColor("_PulseColor", Color::White()));
        _hash.Add(PulseAlpha());
    }
    return true;
}

float Material::PulseAlpha() const {
    float phase = static_cast<float>(Time::Now()) * GetFloat("_PulseSpeed", 1.0f) * 2.0f * kPi;
    return Clamp01(GetFloat("_PulseAmount", 0.5f) * (0.5f + 0.5f * std::sin(phase)));
}

bool Material::MixesPulse(const Texture& _source) {
    return _source.Width() * _source.Height() <= kMixedPulsePixels;
}

Texture* Material::OverlayFor(const std::shared_ptr<Texture>& _source, float& _alpha) {
    _alpha = 0.0f;
    if (m_effect != MaterialEffect::Pulse || !m_overlay || m_derivedFrom.lock() != _source)
        return nullptr;
    _alpha = PulseAlpha();
    return m_overlay.get();
}

}  // namespace Engine::Render
