#pragma once
// Conversions between our maths types and Box2D's, and the small checks the physics files share.
#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromB2(const b2Vec2& v) { return {v.x, v.y}; }
inline bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Our contact filter replaces Box2D's, so a fixture's filter data is ours: its group carries the
// collider's layer, which the filter and the queries read without reaching the collider itself.
inline int fixtureLayer(const b2Fixture* f) { return f->GetFilterData().groupIndex; }
inline b2Filter layerFilter(int layer) {
    b2Filter d;
    d.groupIndex = static_cast<int16>(layer);
    return d;
}

// Inverse of a rigid placement (translation p, rotation `radians`).
inline Affine2 inverseRigid(Vec2 p, float radians) {
    float s = std::sin(radians), c = std::cos(radians);
    Affine2 r;
    r.a = c;
    r.b = -s;
    r.c = s;
    r.d = c;  // rotation by -angle
    r.tx = -(c * p.x + s * p.y);
    r.ty = -(-s * p.x + c * p.y);
    return r;
}

inline bool nearlyEqual(const Affine2& m, const Affine2& n, float eps = 1e-4f) {
    auto close = [eps](float x, float y) { return std::fabs(x - y) <= eps * (1.f + std::fabs(x) + std::fabs(y)); };
    return close(m.a, n.a) && close(m.b, n.b) && close(m.c, n.c) && close(m.d, n.d) && close(m.tx, n.tx) &&
           close(m.ty, n.ty);
}

}  // namespace engine
