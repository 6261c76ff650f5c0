#pragma once
// Placement of an object: parent, children in order, local position, z rotation and scale.
//
// A negative x scale mirrors the object. Rotations of 180 degrees about x or y (Euler angles)
// are reflections in 2D: (0, 180, 0) mirrors x, (180, 0, 0) mirrors y.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform final : public Component {
public:
    Transform() = default;

    Transform* parent() const { return parent_; }
    // Reparents; with keepWorld the object keeps its world placement (even under a mirrored parent).
    void setParent(Transform* parent, bool keepWorld = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const;
    // First direct child with that name, or null.
    Transform* find(std::string_view name) const;
    int siblingIndex() const;
    Transform* root();

    Vec2 localPosition() const { return localPos_; }
    void setLocalPosition(Vec2 p);
    Vec2 position() const;
    void setPosition(Vec2 p);

    // z rotation in degrees.
    float localRotation() const { return euler_.z; }
    void setLocalRotation(float degrees);
    // Both at once, one change (a body's placement written back after a step).
    void setLocalPositionAndRotation(Vec2 p, float degrees);
    float rotation() const;
    void setRotation(float degrees);
    Vec3 localEulerAngles() const { return euler_; }
    void setLocalEulerAngles(Vec3 e);
    Vec3 eulerAngles() const;
    void setEulerAngles(Vec3 e);

    Vec2 localScale() const { return scale_; }
    void setLocalScale(Vec2 s);
    Vec2 lossyScale() const;
    // True when the world placement is a reflection (an odd number of mirrors up the chain).
    bool isMirrored() const { return localToWorld().determinant() < 0; }

    Vec2 right() const;
    Vec2 up() const;

    const Affine2& localToWorld() const;
    Affine2 worldToLocal() const { return localToWorld().inverse(); }
    Affine2 localMatrix() const;
    Vec2 transformPoint(Vec2 local) const { return localToWorld().apply(local); }
    Vec2 inverseTransformPoint(Vec2 world) const { return worldToLocal().apply(world); }
    Vec2 transformDirection(Vec2 local) const;

    void translate(Vec2 d) { setPosition(position() + d); }
    void rotate(float degrees) { setLocalRotation(euler_.z + degrees); }

    // Rises whenever this transform or one of its ancestors changes (physics uses it to follow moves).
    uint64_t changeStamp() const { return stamp_; }

private:
    friend class GameObject;
    friend class World;
    void markChanged();
    void setWorldMatrix(const Affine2& w);
    void detachFromParent();

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec2 localPos_{};
    Vec3 euler_{};  // x and y are 0 or 180
    Vec2 scale_{1, 1};
    mutable Affine2 world_{};
    mutable bool dirty_ = true;
    uint64_t stamp_ = 0;
};

}  // namespace engine
