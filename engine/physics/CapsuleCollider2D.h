#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

enum class CapsuleDirection2D { Vertical, Horizontal };

// A box with round ends: the ends' diameter is the narrow side of `size`.
class CapsuleCollider2D final : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 s);
    CapsuleDirection2D direction() const { return direction_; }
    void setDirection(CapsuleDirection2D d);

protected:
    void buildShapes(const Affine2& toBody, ShapeList& out) const override;

private:
    Vec2 size_{0.5f, 1};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace engine
