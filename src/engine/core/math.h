/*
 * Plain float arithmetic on vectors, colours, rectangles and 2D transforms, with no state shared
 * between calls. Transform2D ties the vectors together: Compose builds one from a position, an
 * angle in degrees and a scale, operator* chains them, and Apply runs points through the result.
 * Colours are worked on as floats and become bytes through ToByte, which clamps channels outside
 * the range. The Lerp functions do not clamp their factor, so a t outside 0 to 1 runs past the
 * ends; Clamp01 keeps it in range where that matters.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

// Small value types shared by every engine module: 2D / 3D vectors, colours, rectangles.
namespace Engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float _x, float _y) : x(_x), y(_y) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Compares the floats exactly, so two results that differ only by rounding are unequal.
    constexpr bool operator==(const Vector2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    constexpr float SqrLength() const { return x * x + y * y; }
    // A vector of length 1e-5 or less gives zero instead of being divided by almost nothing, so
    // callers cannot count on unit length. {3, 4} has length 5 and gives {0.6, 0.8}.
    Vector2 Normalized() const {
        float l = Length();
        return l > 1e-5f ? Vector2{x / l, y / l} : Vector2{};
    }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    // The z of the 3D cross product: {1, 0} with {0, 1} gives 1, swapping the two gives -1, and
    // parallel vectors give 0.
    static constexpr float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float _x, float _y, float _z = 0.0f) : x(_x), y(_y), z(_z) {}
    // Not explicit, so a Vector2 can be passed where a Vector3 is wanted, with z at 0.
    constexpr Vector3(Vector2 v, float _z = 0.0f) : x(v.x), y(v.y), z(_z) {}

    constexpr Vector2 XY() const { return {x, y}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vector3&) const = default;

    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

// Colour with float channels in [0, 1].
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float _r, float _g, float _b, float _a = 1.0f) : r(_r), g(_g), b(_b), a(_a) {}
    constexpr bool operator==(const Color&) const = default;

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color WithAlpha(float _a) const { return {r, g, b, _a}; }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Magenta() { return {1, 0, 1, 1}; }
    static constexpr Color Lerp(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                a.a + (b.a - a.a) * t};
    }
    // From 0xRRGGBB and an alpha in [0, 1].
    static constexpr Color FromHex(uint32_t rgb, float _a = 1.0f) {
        // 0xF06292 splits into 240, 98 and 146, or about 0.94, 0.38 and 0.57. Bits above the low
        // 24 are masked off.
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f,
                _a};
    }
};

// 8-bit RGBA, the layout of readable images.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32&) const = default;
};

// Clamps first, because casting a float too large for the byte is undefined, then adds 0.5 so that
// the cast rounds to the nearest value instead of down: 0.5 becomes 127.5, then 128.
inline uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
inline Color32 ToColor32(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
// The rounding in ToByte makes this reversible: a byte taken to float and back is unchanged.
inline Color ToColor(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

// Axis-aligned rectangle: lower-left corner plus size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr bool operator==(const Rect&) const = default;
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // All four edges count as inside, so a point on the border between two adjoining rectangles is
    // in both.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
};

struct RectInt {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const RectInt&) const = default;
};

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// Undoes Lerp: with a = 10 and b = 20, v = 15 gives 0.5 and v = 25 gives 1.5. Equal ends give 0
// rather than a division by zero.
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : (v - a) / (b - a); }

// 2D affine transform (rotation / scale / translation) plus a depth carried alongside.
struct Transform2D {
    // | a c tx |
    // | b d ty |
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    // Added up by operator* and negated by Inverse; rotation and scale do not touch it.
    float z = 0;

    constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves the translation out, for directions and offsets rather than points.
    constexpr Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // The right-hand side acts first: (A * B).Apply(p) is A.Apply(B.Apply(p)), so a parent's
    // transform goes on the left of its child's local one.
    constexpr Transform2D operator*(const Transform2D& o) const {
        Transform2D r;
        r.a = a * o.a + c * o.b;
        r.b = b * o.a + d * o.b;
        r.c = a * o.c + c * o.d;
        r.d = b * o.c + d * o.d;
        r.tx = a * o.tx + c * o.ty + tx;
        r.ty = b * o.tx + d * o.ty + ty;
        r.z = z + o.z;
        return r;
    }
    Transform2D Inverse() const {
        float det = a * d - b * c;
        // A determinant this small means the plane is squashed to a line or a point and cannot be
        // undone, so the identity comes back, with z at 0 too. A uniform scale of 1e-7 already
        // ends here.
        if (std::fabs(det) < 1e-12f) return {};
        float id = 1.0f / det;
        Transform2D r;
        r.a = d * id;
        r.b = -b * id;
        r.c = -c * id;
        r.d = a * id;
        // The translation is undone through the inverted matrix, so r.a to r.d must be set by now.
        // With a scale of 2 and tx of 10, r.a is 0.5 and r.tx is -5, which takes 10 back to 0.
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        r.z = -z;
        return r;
    }
    // Scales first, then rotates, then moves. With a rotation of 90 and a scale of {2, 1}, the
    // point {1, 0} lands about {0, 2} away from the position.
    static Transform2D Compose(Vector3 position, float rotationDeg, Vector2 scale) {
        float rad = rotationDeg * kDegToRad;
        float cs = std::cos(rad), sn = std::sin(rad);
        Transform2D t;
        t.a = cs * scale.x;
        t.b = sn * scale.x;
        t.c = -sn * scale.y;
        t.d = cs * scale.y;
        t.tx = position.x;
        t.ty = position.y;
        t.z = position.z;
        return t;
    }
};

}  // namespace Engine
