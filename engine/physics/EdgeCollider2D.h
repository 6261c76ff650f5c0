#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// An open line of segments, solid from both sides.
class EdgeCollider2D final : public Collider2D {
public:
    EdgeCollider2D();
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);

protected:
    void buildShapes(const Affine2& toBody, ShapeList& out) const override;

private:
    std::vector<Vec2> points_;
};

}  // namespace engine
