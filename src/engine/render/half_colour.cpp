#include "engine/render/half_colour.h"

#include <algorithm>
#include <cmath>

namespace Engine::Render {
namespace {

// Shares of red, green and blue in 16.16 fixed point.
constexpr int32_t kYr = 19595, kYg = 38470, kYb = 7471;
constexpr int32_t kUr = -11059, kUg = -21709, kUb = 32768;
constexpr int32_t kVr = 32768, kVg = -27439, kVb = -5329;

uint8_t Clamped(int32_t _v) {
    return static_cast<uint8_t>(std::clamp(_v, 0, 255));
}

}  // namespace

void HalfColourPlanes::FromRgba(const Color32* _pixels, int _width, int _rows, uint8_t* _y,
                                uint8_t* _u, uint8_t* _v) {
    for (size_t i = 0, n = static_cast<size_t>(_width) * _rows; i < n; ++i) {
        const Color32& p = _pixels[i];
        _y[i] = Clamped((kYr * p.r + kYg * p.g + kYb * p.b + 32768) >> 16);
    }
    const int cw = ColourSide(_width);
    for (int cy = 0; cy < ColourSide(_rows); ++cy) {
        const Color32* top = _pixels + static_cast<size_t>(2 * cy) * _width;
        const Color32* bottom = 2 * cy + 1 < _rows ? top + _width : top;
        for (int cx = 0; cx < cw; ++cx) {
            const int x0 = 2 * cx, x1 = std::min(2 * cx + 1, _width - 1);
            const int32_t r = top[x0].r + top[x1].r + bottom[x0].r + bottom[x1].r;
            const int32_t g = top[x0].g + top[x1].g + bottom[x0].g + bottom[x1].g;
            const int32_t b = top[x0].b + top[x1].b + bottom[x0].b + bottom[x1].b;
            // Four pixels summed: 18 bits to shift, 128 the zero of a colour difference.
            constexpr int32_t kBias = (128 << 18) + (1 << 17);
            const size_t at = static_cast<size_t>(cy) * cw + cx;
            _u[at] = Clamped((kUr * r + kUg * g + kUb * b + kBias) >> 18);
            _v[at] = Clamped((kVr * r + kVg * g + kVb * b + kBias) >> 18);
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
