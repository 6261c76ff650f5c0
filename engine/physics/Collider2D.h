#pragma once
// Base of the collider shapes. A collider belongs to the nearest Rigidbody2D on its object or
// a parent; without one it is static. Sizes are local units: the object's scale applies, and a
// negative x scale mirrors the shape.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsSystem;
class Rigidbody2D;
class ShapeList;
namespace detail {
class PhysicsKey;
}

class Collider2D : public Component {
public:
    Collider2D() { excludeFromFrameCallbacks(); }
    ~Collider2D() override;

    bool isTrigger() const { return trigger_; }
    // Switching the trigger flag rebuilds the collider: what overlaps it reports enter again.
    void setTrigger(bool on);
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 o);
    // Its object hears each contact before the other side's does (when only one of the two asks):
    // for things the other side takes and destroys in its own handler.
    bool hearsContactsFirst() const { return hearsFirst_; }
    void setHearsContactsFirst(bool on) { hearsFirst_ = on; }
    // The body this collider moves with, or null for a static collider.
    Rigidbody2D* attachedRigidbody() const { return rb_; }
    // Its shapes as they stand now, in the frame of its body (its own placement when static).
    void shapesInBodyFrame(ShapeList& out) const { buildShapes(matrixToBody(), out); }
    // The world box around the shape as its object stands now (the body may not have followed
    // yet); false when the shape is empty.
    bool worldBounds(Vec2& lower, Vec2& upper) const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

protected:
    // Shapes of this collider in the body's frame; `toBody` maps local units there.
    virtual void buildShapes(const Affine2& toBody, ShapeList& out) const = 0;
    // Subclasses call this when a setter changed the shape.
    void shapeChanged();

public:
    // --- for the physics classes only (the key is in engine/physics/detail/PhysicsKey.h) ---
    uint64_t id(const detail::PhysicsKey&) const { return id_; }
    int layer(const detail::PhysicsKey&) const { return layer_; }
    bool hasSeveralShapes(const detail::PhysicsKey&) const { return multi_; }
    // Attached to a body or to its own static one (it is awake, on and active).
    bool isPlaced(const detail::PhysicsKey&) const { return sys_ && (staticBody_ || rb_); }
    // Its object moved since its shapes were placed (static colliders).
    bool movedSinceBuilt(const detail::PhysicsKey&) const { return tf_->changeStamp() != stamp_; }
    // Its shapes on the body are out of date: the body's scale changed, or its own object moved.
    bool isStaleOn(const Rigidbody2D& body, const detail::PhysicsKey&) const;
    // The body placed the collider's object along with its own.
    void markPlaced(const detail::PhysicsKey&) { stamp_ = tf_->changeStamp(); }
    // The object's layer changed: contacts are filtered again and what touches it wakes.
    void layerChanged(int layer, const detail::PhysicsKey&);
    // Filters its contacts again (an ignored pair changed) and wakes its body.
    void refilter(const detail::PhysicsKey&);
    void systemGone(const detail::PhysicsKey&);
    // Builds the fixtures on the right body; detach removes them (and the own static body).
    void attach(const detail::PhysicsKey&) { attach(); }
    void detach(bool bodyGoing, const detail::PhysicsKey&) { detach(bodyGoing); }
    // Rebuilds when the placement relative to the body changed; returns true if it did.
    bool refreshGeometry(const detail::PhysicsKey&) { return refreshGeometry(); }
    Rigidbody2D* findRigidbody(const detail::PhysicsKey&) const { return findRigidbody(); }

private:
    void attach();
    void detach(bool bodyGoing = false);
    void rebuild();
    bool refreshGeometry();
    Affine2 matrixToBody() const;
    b2Body* hostBody() const;
    Rigidbody2D* findRigidbody() const;
    bool isAttachedHere() const;

    PhysicsSystem* sys_ = nullptr;
    Transform* tf_ = nullptr;
    Rigidbody2D* rb_ = nullptr;
    b2Body* staticBody_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    Affine2 built_{};
    uint64_t stamp_ = ~0ull;
    uint32_t bodyVersion_ = 0;
    uint64_t id_ = 0;
    int layer_ = 0;
    bool trigger_ = false;
    bool hearsFirst_ = false;
    bool multi_ = false;  // more than one fixture: contacts are merged per collider pair
    LogOnce errors_;
    Vec2 offset_{};
};

}  // namespace engine
