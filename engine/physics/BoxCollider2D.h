/*
 * A box collider sized in its own units, which toBody carries into the body's frame.
 */
#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 s);

protected:
    void buildShapes(const Affine2& toBody, ShapeList& out) const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace engine
