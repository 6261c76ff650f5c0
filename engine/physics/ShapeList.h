#pragma once
// Box2D shapes a collider is made of, built in its body's frame. Shapes too small or too thin
// for Box2D to hold are left out (add* returns false).
#include <box2d/box2d.h>

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class ShapeList {
public:
    struct Entry {
        Entry() { edge.SetTwoSided(b2Vec2_zero, b2Vec2_zero); }  // Box2D leaves its ends unset
        b2Shape::Type type = b2Shape::e_polygon;
        b2PolygonShape polygon;
        b2CircleShape circle;
        b2EdgeShape edge;
        const b2Shape& shape() const;
    };

    void clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }
    const Entry& operator[](size_t i) const { return entries_[i]; }

    // A convex polygon of 3 to 8 points (its convex hull is used).
    bool addConvex(const Vec2* points, int count);
    // Any simple polygon: convex ones as one shape, others cut into triangles.
    bool addPolygon(const std::vector<Vec2>& points);
    bool addCircle(Vec2 centre, float radius);
    bool addEdge(Vec2 a, Vec2 b);

private:
    std::vector<Entry> entries_;
};

// Convex hull (counter-clockwise) of points after merging those closer than Box2D keeps apart.
std::vector<Vec2> convexHull(const std::vector<Vec2>& points);
// Triangles of a simple polygon (ear clipping); empty when it cannot be cut.
std::vector<Vec2> triangulate(std::vector<Vec2> polygon);

}  // namespace engine
