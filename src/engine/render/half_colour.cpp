#include "engine/render/half_colour.h"

#include <algorithm>
#include <cmath>

namespace Engine::Render {
namespace {

// Shares of red, green and blue in 16.16 fixed point.
constexpr int32_t kYr = 19595, kYg = 38470, kYb = 7471;
constexpr int32_t kUr = -11059, kUg = -21709, kUb = 32768;
constexpr int32_t kVr = 32768, kVg = -27439, kVb = -5329;

}  // namespace

void HalfColourPlanes::FromRgba(const Color32* _pixels, int _width, int _rows, uint8_t* _y,
                                uint8_t* _uv) {
    // The shares add up to one: no clamping, so the loop vectorises.
    for (size_t i = 0, n = static_cast<size_t>(_width) * _rows; i < n; ++i) {
        const Color32& p = _pixels[i];
        _y[i] = static_cast<uint8_t>((kYr * p.r + kYg * p.g + kYb * p.b + 32768) >> 16);
    }
    const int cw = ColourSide(_width);
    // Four pixels summed: 18 bits to shift, 128 the zero of a colour difference. Only a sum of
    // pure blue (or red) reaches past 255, by one.
    constexpr int32_t kBias = (128 << 18) + (1 << 17);
    auto sample = [](const Color32& _a, const Color32& _b, const Color32& _c, const Color32& _d,
                     uint8_t* _out) {
        const int32_t r = _a.r + _b.r + _c.r + _d.r;
        const int32_t g = _a.g + _b.g + _c.g + _d.g;
        const int32_t b = _a.b + _b.b + _c.b + _d.b;
        _out[0] = static_cast<uint8_t>(std::min((kUr * r + kUg * g + kUb * b + kBias) >> 18, 255));
        _out[1] = static_cast<uint8_t>(std::min((kVr * r + kVg * g + kVb * b + kBias) >> 18, 255));
    };
    for (int cy = 0; cy < ColourSide(_rows); ++cy) {
        const Color32* top = _pixels + static_cast<size_t>(2 * cy) * _width;
        const Color32* bottom = 2 * cy + 1 < _rows ? top + _width : top;
        uint8_t* out = _uv + static_cast<size_t>(cy) * cw * 2;
        const int pairs = _width / 2;
        for (int cx = 0; cx < pairs; ++cx) {
            const int x = 2 * cx;
            sample(top[x], top[x + 1], bottom[x], bottom[x + 1], out + 2 * cx);
        }
        if (pairs < cw) {  // an odd last column pairs with itself
            const int x = _width - 1;
            sample(top[x], top[x], bottom[x], bottom[x], out + 2 * pairs);
        }
    }
}

Color32 HalfColourPlanes::ToRgba(uint8_t _y, uint8_t _u, uint8_t _v) {
    const float y = _y, u = _u - 128.0f, v = _v - 128.0f;
    auto channel = [](float _c) {
        return static_cast<uint8_t>(std::clamp(std::lround(_c), 0L, 255L));
    };
    return {channel(y + 1.402f * v), channel(y - 0.344136f * u - 0.714136f * v),
            channel(y + 1.772f * u), 255};
}

}  // namespace Engine::Render
