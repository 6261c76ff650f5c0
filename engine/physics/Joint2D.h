#pragma once
// Base of the joints. A joint sits on an object with a Rigidbody2D and ties that body to the
// connected body, or to the world when there is none. The anchor is in the object's local units
// (its scale applies, a mirror flips it); the connected anchor is in the connected object's local
// units, or a world point without a connected body. The physics joint is made at the next step.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class b2Body;
class b2Joint;
class b2World;

namespace engine {

class PhysicsSystem;
class Rigidbody2D;
namespace detail {
class PhysicsKey;
}

class Joint2D : public Component {
public:
    Joint2D() { excludeFromFrameCallbacks(); }
    ~Joint2D() override;

    // Null also once the connected body has been destroyed (the joint then holds nothing).
    Rigidbody2D* connectedBody() const { return connected_.get(); }
    void setConnectedBody(Rigidbody2D* body);
    // The body of the joint's own object.
    Rigidbody2D* attachedRigidbody() const { return own_; }

    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 a);
    Vec2 connectedAnchor() const { return connectedAnchor_; }
    void setConnectedAnchor(Vec2 a);
    // While on, the connected anchor is placed where the anchor is now whenever the anchor or the
    // connected body is set (or at the first build). Switching it off keeps the value it found.
    // Later scale changes mirror both anchors with their objects instead of moving them again.
    bool autoConfigureConnectedAnchor() const { return autoAnchor_; }
    void setAutoConfigureConnectedAnchor(bool on);
    bool enableCollision() const { return collideConnected_; }
    void setEnableCollision(bool on);

    bool isBuilt() const { return joint_ != nullptr; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

protected:
    struct Frame {
        b2Body* own = nullptr;        // the body of this object
        b2Body* connected = nullptr;  // the connected body, or the world's ground body
        Vec2 ownAnchor;               // in own body coordinates
        Vec2 connectedAnchor;         // in connected body coordinates
        Affine2 ownShape;             // own object's scale and mirror, seen from its body
        float mirror = 1;             // -1 when the own object is mirrored
        float referenceAngle = 0;     // own angle minus connected angle at the first build, radians
        bool collide = false;         // the two bodies still collide with each other
    };
    virtual b2Joint* create(b2World& world, const Frame& f) = 0;
    b2Joint* joint() const { return joint_; }
    float mirrorSign() const { return mirror_; }
    // Subclasses call this when a setting needs the joint made again.
    void requestRebuild();

public:
    // --- for the physics system only (the key is in engine/physics/detail/PhysicsKey.h) ---
    bool needsBuild(const detail::PhysicsKey&) const;
    void build(const detail::PhysicsKey&);
    void bodyGone(Rigidbody2D* body, const detail::PhysicsKey&);
    // The system is going first: the joint is gone with its world.
    void systemGone(const detail::PhysicsKey&) {
        joint_ = nullptr;
        sys_ = nullptr;
    }

private:
    void autoConfigure();
    void release();

    PhysicsSystem* sys_ = nullptr;
    Rigidbody2D* own_ = nullptr;
    LogOnce errors_;
    Ref<Rigidbody2D> connected_;
    bool hasConnected_ = false;  // a connected body was set (it may have been destroyed since)
    b2Joint* joint_ = nullptr;
    Vec2 anchor_{};
    Vec2 connectedAnchor_{};
    bool autoAnchor_ = true;
    bool collideConnected_ = false;
    bool dirty_ = true;
    bool referenceKnown_ = false;
    bool anchorKnown_ = false;  // the automatic connected anchor was found
    float reference_ = 0;
    float mirror_ = 1;
    uint32_t ownVersion_ = 0, connectedVersion_ = 0;
};

}  // namespace engine
