/*
 * Provides the value types that geometry and colour code pass around by copy. Points go through
 * Affine2, whose products apply the right-hand matrix first; rotations are given in degrees and
 * converted inside. Colours are worked on as floats and turned into bytes through Color32, which
 * clamps them. The lerp functions do not clamp t.
 */
#pragma once
// Small 2D maths: vectors, colours and the affine matrices transforms compose.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Exact comparison of both components, with no tolerance for rounding.
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when only comparing: a length below 3 is a squared length below 9.
    float sqrLength() const { return x * x + y * y; }
    Vec2 normalized() const {
        float l = length();
        // A vector too short to have a usable direction gives zero instead of a division by almost
        // nothing. (3, 4) has length 5 and gives (0.6, 0.8).
        return l > 1e-9f ? Vec2{x / l, y / l} : Vec2{};
    }
    static float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    // Positive when b lies counterclockwise of a with y up: (1, 0) and (0, 1) give 1, swapped they
    // give -1.
    static float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
    static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
    static Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};
inline constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 can be passed where a Vec3 is expected, with z as 0.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y) {}
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr bool operator==(const Vec3&) const = default;
};

// RGBA colour, each channel 0..1.
struct Color {
    // The default is opaque white, which leaves a colour unchanged when multiplied; Color32
    // defaults to transparent black.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static Color lerp(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};

// 8-bit RGBA colour, as texels are stored.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
    explicit Color32(Color c) : r(to8(c.r)), g(to8(c.g)), b(to8(c.b)), a(to8(c.a)) {}
    Color toColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    constexpr bool operator==(const Color32&) const = default;
    // Clamping comes before the cast, so 1.2 gives 255 rather than wrapping round. 0.5 becomes
    // 127.5 and rounds up to 128.
    static uint8_t to8(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }
};

// 2x2 linear part plus translation: p' = M p + t.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1;  // [a c; b d]: columns (a,b) and (c,d)
    float tx = 0, ty = 0;
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves the translation out, as directions and offsets do not depend on where the origin is.
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Vec2 column0() const { return {a, b}; }
    Vec2 column1() const { return {c, d}; }
    // The factor by which areas grow: scale (2, 3) gives 6. It is negative for a mirroring matrix
    // and zero for one that flattens an axis.
    float determinant() const { return a * d - b * c; }
    // The result applies o first, then this. Translation (10, 0) times scale (2, 2) takes (1, 0)
    // to (12, 0); the other way round it goes to (22, 0).
    Affine2 operator*(const Affine2& o) const {
        Affine2 r;
        r.a = a * o.a + c * o.b;
        r.b = b * o.a + d * o.b;
        r.c = a * o.c + c * o.d;
        r.d = b * o.c + d * o.d;
        r.tx = a * o.tx + c * o.ty + tx;
        r.ty = b * o.tx + d * o.ty + ty;
        return r;
    }
    Affine2 inverse() const {
        float det = determinant();
        // A flattened matrix, such as a scale with a zero axis, has no inverse and yields the
        // identity. The result does not show this, so a caller that cares must test the
        // determinant.
        if (std::fabs(det) < 1e-12f) return Affine2{};
        float id = 1.0f / det;
        Affine2 r;
        r.a = d * id;
        r.b = -b * id;
        r.c = -c * id;
        r.d = a * id;
        // Uses the inverted linear part, so r.a to r.d must be set first. For scale 2 and tx 10,
        // r.a is 0.5 and r.tx is -5, taking 12 back to 1.
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }
    // Counterclockwise with y up: 90 degrees takes (1, 0) to about (0, 1).
    static Affine2 rotation(float degrees) {
        float s = std::sin(degrees * kDeg2Rad), co = std::cos(degrees * kDeg2Rad);
        Affine2 r;
        r.a = co;
        r.b = s;
        r.c = -s;
        r.d = co;
        return r;
    }
    static Affine2 scale(Vec2 s) {
        Affine2 r;
        r.a = s.x;
        r.d = s.y;
        return r;
    }
    static Affine2 translation(Vec2 t) {
        Affine2 r;
        r.tx = t.x;
        r.ty = t.y;
        return r;
    }
};

namespace mathf {
inline float clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }
// Zero counts as positive, so the result is never 0.
inline float sign(float v) { return v >= 0 ? 1.f : -1.f; }
// Angle wrapped into (-180, 180].
inline float wrapAngle(float deg) {
    // fmod keeps the sign of its input, hence the shift up. -190 becomes 170, 270 becomes -90, and
    // -180 becomes 180.
    float r = std::fmod(deg, 360.f);
    if (r < 0) r += 360.f;
    if (r > 180.f) r -= 360.f;
    return r;
}
inline float moveTowards(float cur, float target, float maxDelta) {
    // Returning the target itself makes the last step land exactly: from 0 to 1 by 0.4 goes 0.4,
    // 0.8, 1. maxDelta must not be negative, or the value moves away from the target.
    if (std::fabs(target - cur) <= maxDelta) return target;
    return cur + sign(target - cur) * maxDelta;
}
}  // namespace mathf

}  // namespace engine
