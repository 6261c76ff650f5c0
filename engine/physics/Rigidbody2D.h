#pragma once
// A body the physics world moves. Its object follows the body after every step, and the body
// follows the object when game code moves the object or one of its parents.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

class Collider2D;
class Joint2D;
class PhysicsSystem;
namespace detail {
class PhysicsKey;
}

enum class BodyType { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

namespace RigidbodyConstraints2D {
inline constexpr unsigned None = 0;
inline constexpr unsigned FreezePositionX = 1;
inline constexpr unsigned FreezePositionY = 2;
inline constexpr unsigned FreezeRotation = 4;
inline constexpr unsigned FreezePosition = 3;
inline constexpr unsigned FreezeAll = 7;
}  // namespace RigidbodyConstraints2D

class Rigidbody2D final : public Component {
public:
    Rigidbody2D() { excludeFromFrameCallbacks(); }
    ~Rigidbody2D() override;

    BodyType bodyType() const { return type_; }
    void setBodyType(BodyType type);
    bool isKinematic() const { return type_ == BodyType::Kinematic; }
    void setKinematic(bool on) { setBodyType(on ? BodyType::Kinematic : BodyType::Dynamic); }

    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    // Degrees per second, counter-clockwise positive.
    float angularVelocity() const;
    void setAngularVelocity(float degPerSecond);

    // The authored mass: it stays when colliders are added, changed or removed.
    float mass() const { return mass_; }
    void setMass(float mass);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    float linearDamping() const { return linearDamping_; }
    void setLinearDamping(float d);
    float angularDamping() const { return angularDamping_; }
    void setAngularDamping(float d);

    // The body's placement as the last step left it (degrees, not wrapped).
    Vec2 position() const;
    float rotation() const;
    // Moves reached during the next step, as a velocity for that step only.
    void moveRotation(float degrees);
    void movePosition(Vec2 position);

    // Force acts during the next step; an impulse changes the velocity at once.
    void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void addTorque(float torque);

    unsigned constraints() const { return constraints_; }
    void setConstraints(unsigned c);

    bool simulated() const { return simulated_; }
    void setSimulated(bool on);
    bool isAwake() const;

    // Joints attached to this body on either end.
    std::vector<Joint2D*> joints() const;
    const std::vector<Collider2D*>& attachedColliders() const { return colliders_; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // --- for the physics classes only (the key is in engine/physics/detail/PhysicsKey.h) ---
    struct Followed {
        bool shapeChanged = false;  // scale or mirror changed: its joints take new anchors
        bool depthChanged = false;  // reparented: the write-back order changes
    };
    // What a write-back pass shares between bodies: siblings have one parent, inverted once.
    struct ParentCache {
        const Transform* parent = nullptr;
        uint64_t stamp = 0;
        Affine2 inverse;
        bool mirrored = false;
    };
    // Its part of the physics step, in the order the system runs them.
    // The body follows game code's moves of its object (or of a parent).
    Followed followObject(const detail::PhysicsKey&);
    // Colliders whose placement on this body is out of date.
    void collectStaleColliders(std::vector<Collider2D*>& out, const detail::PhysicsKey&);
    // Turns pending moves and frozen axes into velocities for this one step; true when
    // restoreAfterStep must run after it.
    bool prepareStep(float dt, Vec2 gravity, const detail::PhysicsKey&);
    void restoreAfterStep(const detail::PhysicsKey&);
    // The object follows where the step moved the body.
    void writeBack(ParentCache& cache, const detail::PhysicsKey&);
    int depth(const detail::PhysicsKey&) const { return depth_; }
    void refreshDepth(const detail::PhysicsKey&);
    // The system is going first: forget everything of its world.
    void systemGone(const detail::PhysicsKey&);

    // What colliders and joints ask of their body.
    b2Body* ensureBody(const detail::PhysicsKey&) { return ensureBody(); }
    b2Body* b2body(const detail::PhysicsKey&) const { return body_; }
    void applyMass(const detail::PhysicsKey&) { applyMass(); }
    // Scale and mirror of the object seen from the body, as the last sync found them; the version
    // counts their changes.
    const Affine2& shape(const detail::PhysicsKey&) const { return shape_; }
    uint32_t shapeVersion(const detail::PhysicsKey&) const { return shapeVersion_; }
    bool mirrored(const detail::PhysicsKey&) const { return mirrored(); }
    // The object whose placement the body keeps.
    const Transform* frame(const detail::PhysicsKey&) const { return tf_; }
    // `on`: the collider's object (this body's own, or a child's).
    void addCollider(Collider2D* c, const Transform* on, const detail::PhysicsKey&);
    // `bodyGoing`: the body is being released, its mass needs no update.
    void removeCollider(Collider2D* c, const Transform* on, bool bodyGoing, const detail::PhysicsKey&);

private:
    b2Body* ensureBody();
    void releaseBody();
    void applyMass();
    void applyConstraints();
    void adoptColliders();
    // Linear part of the object's world matrix seen from the body: scale and mirror.
    Affine2 shapeMatrix() const;
    bool mirrored() const { return shape_.determinant() < 0; }

    PhysicsSystem* sys_ = nullptr;
    Transform* tf_ = nullptr;
    b2Body* body_ = nullptr;
    bool gone_ = false;  // released for good: no body is made again

    BodyType type_ = BodyType::Dynamic;
    float mass_ = 1;
    float gravityScale_ = 1;
    float linearDamping_ = 0;
    float angularDamping_ = 0.05f;
    unsigned constraints_ = RigidbodyConstraints2D::None;
    bool simulated_ = true;
    Vec2 velocity_{};  // kept until the body exists
    float angularVelocity_ = 0;

    // Kept by the physics system between steps.
    uint64_t stamp_ = ~0ull;  // transform stamp the body last matched
    Affine2 shape_{};
    uint32_t shapeVersion_ = 0;
    uint32_t checkedVersion_ = 0;  // colliders were checked against this version
    int depth_ = 0;
    bool hasMoveRotation_ = false, hasMovePosition_ = false;
    bool movedRotation_ = false, movedPosition_ = false;  // in the step now running
    bool frozenStep_ = false;                             // frozen axes held in this step
    float moveRotation_ = 0;
    Vec2 movePosition_{};
    Vec2 savedVelocity_{};
    float savedAngular_ = 0;
    Vec2 frozenAt_{};
    Vec2 stepStartPos_{};
    float stepStartAngle_ = 0;
    std::vector<Collider2D*> colliders_;
    int foreignColliders_ = 0;  // of them, those on other objects (children)
};

}  // namespace engine
