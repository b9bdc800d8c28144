#pragma once

#include "engine/core/math.h"

namespace Vesk {

namespace Vector2Extensions {
using Engine::Vector2;
using Engine::Vector3;
constexpr Vector2 WithX(Vector2 _v, float _x) {
    return {_x, _v.y};
}
constexpr Vector2 WithY(Vector2 _v, float _y) {
    return {_v.x, _y};
}
// v.x and v.y placed on the two named axes in that order; the third axis is 0.
constexpr Vector3 Vector3XY(Vector2 _v) {
    return {_v.x, _v.y, 0.0f};
}
constexpr Vector3 Vector3YX(Vector2 _v) {
    return {_v.y, _v.x, 0.0f};
}
constexpr Vector3 Vector3XZ(Vector2 _v) {
    return {_v.x, 0.0f, _v.y};
}
constexpr Vector3 Vector3ZX(Vector2 _v) {
    return {_v.y, 0.0f, _v.x};
}
constexpr Vector3 Vector3YZ(Vector2 _v) {
    return {0.0f, _v.x, _v.y};
}
constexpr Vector3 Vector3ZY(Vector2 _v) {
    return {0.0f, _v.y, _v.x};
}
}  // namespace Vector2Extensions

namespace Vector3Extensions {
using Engine::Vector2;
using Engine::Vector3;
constexpr Vector3 OnlyX(Vector3 _v) {
    return {_v.x, 0.0f, 0.0f};
}
constexpr Vector3 OnlyY(Vector3 _v) {
    return {0.0f, _v.y, 0.0f};
}
constexpr Vector3 OnlyZ(Vector3 _v) {
    return {0.0f, 0.0f, _v.z};
}
constexpr Vector3 WithX(Vector3 _v, float _x) {
    return {_x, _v.y, _v.z};
}
constexpr Vector3 WithY(Vector3 _v, float _y) {
    return {_v.x, _y, _v.z};
}
constexpr Vector3 WithZ(Vector3 _v, float _z) {
    return {_v.x, _v.y, _z};
}
constexpr Vector2 ToVector2XY(Vector3 _v) {
    return {_v.x, _v.y};
}
constexpr Vector2 ToVector2XZ(Vector3 _v) {
    return {_v.x, _v.z};
}
constexpr Vector2 ToVector2YZ(Vector3 _v) {
    return {_v.y, _v.z};
}
// v normalised, times _magnitude; the zero vector stays zero.
inline Vector3 WithMagnitude(Vector3 _v, float _magnitude) {
    float length = _v.Length();
    if (length <= 0.0f)
        return {};
    return _v * (_magnitude / length);
}
}  // namespace Vector3Extensions

namespace MathExtensions {
// Squared distance, without a square root.
constexpr float OpimizedSubstractSqrMagnitude(Engine::Vector3 _a, Engine::Vector3 _b) {
    return (_a - _b).SqrLength();
}
}  // namespace MathExtensions

namespace ColorExtensions {
// Red, green and blue of _b with the alpha of _a.
constexpr Engine::Color WithColor(Engine::Color _a, Engine::Color _b) {
    return {_b.r, _b.g, _b.b, _a.a};
}
constexpr Engine::Color WithAlpha(Engine::Color _a, float _alpha) {
    return {_a.r, _a.g, _a.b, _alpha};
}
}  // namespace ColorExtensions

}  // namespace Vesk
