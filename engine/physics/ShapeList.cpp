/*
 * Builds the list of Box2D shapes that stands for a collider. Each add function checks its input
 * and returns false, adding nothing, when no usable shape comes of it. addPolygon turns its points
 * counter-clockwise, adds a small convex outline whole, cuts others into triangles and falls back
 * to the hull when that fails. Each piece then passes through addConvex, which has the last word
 * on corner count and area.
 */
#include "engine/physics/ShapeList.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/B2Convert.h"

namespace engine {

namespace {
constexpr float kWeld = 0.5f * b2_linearSlop;
constexpr float kMinArea = 4.f * b2_linearSlop * b2_linearSlop;

float cross(Vec2 o, Vec2 a, Vec2 b) { return Vec2::cross(a - o, b - o); }

// Shoelace sum: positive for counter-clockwise corners, negative for clockwise ones, which is how
// callers learn the winding.
float signedArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) a += Vec2::cross(p[i], p[(i + 1) % n]);
    return 0.5f * a;
}

// Expects counter-clockwise points; a straight corner gives 0 and still passes.
bool isConvex(const std::vector<Vec2>& p) {
    size_t n = p.size();
    for (size_t i = 0; i < n; ++i)
        if (cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) < 0) return false;
    return true;
}

bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}
}  // namespace

const b2Shape& ShapeList::Entry::shape() const {
    switch (type) {
    case b2Shape::e_circle: return circle;
    case b2Shape::e_edge: return edge;
    default: return polygon;
    }
}

// Monotone chain: sorts by x, then runs once along the bottom and once back along the top. The
// result is counter-clockwise, without near duplicates or points on a straight side: (0,0), (1,0),
// (2,0), (2,2), (0,2) gives four corners. Fewer than three usable points give an empty list.
std::vector<Vec2> convexHull(const std::vector<Vec2>& input) {
    std::vector<Vec2> pts;
    for (Vec2 p : input) {
        if (!finite(p)) continue;
        bool dup = false;
        for (Vec2 q : pts)
            if ((p - q).sqrLength() < kWeld * kWeld) dup = true;
        if (!dup) pts.push_back(p);
    }
    if (pts.size() < 3) return {};
    std::sort(pts.begin(), pts.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vec2> hull(2 * pts.size());
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {  // lower half
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    for (size_t i = pts.size() - 1, t = k + 1; i-- > 0;) {  // upper half
        while (k >= t && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    // The upper run ends on the starting point, so the last entry repeats the first.
    hull.resize(k - 1);
    if (hull.size() < 3) return {};
    return hull;
}

// Ear clipping: cuts off a corner whose triangle holds no other vertex until three are left, so n
// corners give n - 2 triangles, stored as three points each.
std::vector<Vec2> triangulate(std::vector<Vec2> poly) {
    if (poly.size() < 3) return {};
    if (signedArea(poly) < 0) std::reverse(poly.begin(), poly.end());
    std::vector<Vec2> out;
    std::vector<size_t> idx(poly.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    size_t guard = 0;
    while (idx.size() > 3 && guard++ < 4 * poly.size() * poly.size()) {
        bool clipped = false;
        size_t n = idx.size();
        for (size_t i = 0; i < n; ++i) {
            Vec2 a = poly[idx[(i + n - 1) % n]], b = poly[idx[i]], c = poly[idx[(i + 1) % n]];
            if (cross(a, b, c) <= 0) continue;  // reflex corner
            bool empty = true;
            for (size_t j = 0; j < n && empty; ++j) {
                size_t v = idx[j];
                if (v == idx[(i + n - 1) % n] || v == idx[i] || v == idx[(i + 1) % n]) continue;
                if (insideTriangle(poly[v], a, b, c)) empty = false;
            }
            if (!empty) continue;
            out.insert(out.end(), {a, b, c});
            idx.erase(idx.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) return {};  // not a simple polygon
    }
    if (idx.size() == 3) out.insert(out.end(), {poly[idx[0]], poly[idx[1]], poly[idx[2]]});
    return out;
}

bool ShapeList::addConvex(const Vec2* points, int count) {
    std::vector<Vec2> hull = convexHull(std::vector<Vec2>(points, points + count));
    // Box2D's Set needs a real polygon within its corner limit, so slivers and hulls with too few
    // or too many corners stop here.
    if (hull.size() < 3 || hull.size() > b2_maxPolygonVertices || signedArea(hull) < kMinArea) return false;
    b2Vec2 v[b2_maxPolygonVertices];
    for (size_t i = 0; i < hull.size(); ++i) v[i] = toB2(hull[i]);
    Entry e;
    e.type = b2Shape::e_polygon;
    e.polygon.Set(v, static_cast<int32>(hull.size()));
    entries_.push_back(e);
    return true;
}

bool ShapeList::addPolygon(const std::vector<Vec2>& points) {
    if (points.size() < 3) return false;
    std::vector<Vec2> p = points;
    if (signedArea(p) < 0) std::reverse(p.begin(), p.end());
    if (p.size() <= b2_maxPolygonVertices && isConvex(p)) return addConvex(p.data(), static_cast<int>(p.size()));
    std::vector<Vec2> tris = triangulate(p);
    if (tris.empty()) {
        // Not a simple polygon: its hull is the best shape left (when Box2D can hold it).
        std::vector<Vec2> hull = convexHull(p);
        if (hull.size() > b2_maxPolygonVertices || hull.empty()) return false;
        return addConvex(hull.data(), static_cast<int>(hull.size()));
    }
    // One usable triangle is enough for success; addConvex refuses slivers among them and they are
    // left out.
    bool any = false;
    for (size_t i = 0; i + 2 < tris.size(); i += 3) any |= addConvex(&tris[i], 3);
    return any;
}

bool ShapeList::addCircle(Vec2 centre, float radius) {
    if (!finite(centre) || !std::isfinite(radius) || radius < b2_linearSlop) return false;
    Entry e;
    e.type = b2Shape::e_circle;
    e.circle.m_p = toB2(centre);
    e.circle.m_radius = radius;
    entries_.push_back(e);
    return true;
}

bool ShapeList::addEdge(Vec2 a, Vec2 b) {
    if (!finite(a) || !finite(b) || (a - b).sqrLength() < b2_linearSlop * b2_linearSlop) return false;
    Entry e;
    e.type = b2Shape::e_edge;
    // Two-sided, so the edge collides from either side, whichever way a and b run.
    e.edge.SetTwoSided(toB2(a), toB2(b));
    entries_.push_back(e);
    return true;
}

}  // namespace engine
