#pragma once
// The physics world of one engine World: it owns the Box2D world, steps it in the fixed steps,
// keeps bodies and objects in step with each other and sends the contact messages.
//
// A fixed step: bodies follow objects that game code moved, pending moves and constraints apply,
// Box2D steps (8 velocity, 3 position iterations), objects follow their bodies, then the contacts
// collected during the step go to the components of both objects. Each message is a callback of
// its own: destroy requests made in it apply when it returns, and nothing that went away since
// is called.
#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/input/PointerRouter.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactEvent.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;
class GameObject;
class Joint2D;
class Rigidbody2D;
class World;
namespace detail {
class PhysicsKey;
}

class PhysicsSystem final : public System, public PointerReceiver {
public:
    static constexpr float kFixedStep = World::kFixedStep;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    explicit PhysicsSystem(World& world);
    ~PhysicsSystem() override;

    void fixedStep(float dt) override;
    void onLayerChanged(GameObject& go) override;
    void onSceneUnloaded() override;

    // --- queries (see Physics2D) ---
    RaycastHit2D linecast(Vec2 from, Vec2 to, unsigned mask) const;
    bool linecastHits(Vec2 from, Vec2 to, unsigned mask) const;
    RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance, unsigned mask) const;
    Collider2D* overlapPoint(Vec2 p, unsigned mask) const;
    std::vector<Collider2D*> overlapCircle(Vec2 c, float r, unsigned mask) const;

    // --- settings ---
    void setLayerCollision(int a, int b, bool collide);
    bool layersCollide(int a, int b) const { return layers_.collides(a, b); }
    void ignoreCollision(Collider2D* a, Collider2D* b, bool ignore);
    bool isIgnoring(const Collider2D* a, const Collider2D* b) const;
    void setGravity(Vec2 g);
    Vec2 gravity() const;
    void setPointerLayers(unsigned mask) { pointerMask_ = mask; }
    unsigned pointerLayers() const { return pointerMask_; }
    void pointerDown(Vec2 p);
    void pointerUp(Vec2 p);
    // Presses the UI did not take, at their world point.
    int pointerOrder() const override { return kWorldOrder; }
    bool pointerPressed(Vec2, Vec2 worldPoint) override {
        pointerDown(worldPoint);
        return true;
    }
    void pointerReleased(Vec2, Vec2 worldPoint, bool sawPress) override {
        if (sawPress) pointerUp(worldPoint);
    }

    // --- for the physics classes only (the key is in engine/physics/detail/PhysicsKey.h) ---
    // Registration: components call these.
    void addBody(Rigidbody2D* rb, const detail::PhysicsKey&);
    void removeBody(Rigidbody2D* rb, const detail::PhysicsKey&);
    void addStaticCollider(Collider2D* c, const detail::PhysicsKey&);
    void removeStaticCollider(Collider2D* c, const detail::PhysicsKey&);
    void addJoint(Joint2D* j, const detail::PhysicsKey&);
    void removeJoint(Joint2D* j, const detail::PhysicsKey&);
    void colliderGone(Collider2D* c, const detail::PhysicsKey&);
    void bodyGone(Rigidbody2D* rb, const detail::PhysicsKey&);
    uint64_t nextColliderId(const detail::PhysicsKey&) { return ++colliderIds_; }
    b2World& b2world(const detail::PhysicsKey&) { return *world_; }
    b2Body* ground(const detail::PhysicsKey&) const { return ground_; }
    void wakeAround(b2Fixture* f, const detail::PhysicsKey&);
    void markJointsDirty(const detail::PhysicsKey&) { jointsDirty_ = true; }
    const std::vector<Joint2D*>& joints(const detail::PhysicsKey&) const { return joints_; }
    // The contact filter: layers and ignored pairs.
    bool shouldCollide(const Collider2D* a, const Collider2D* b, const detail::PhysicsKey&) const;
    // The same with the layers read from their fixtures.
    bool shouldCollide(const Collider2D* a, int layerA, const Collider2D* b, int layerB,
                       const detail::PhysicsKey&) const;

private:
    using PairKey = ContactRecorder::PairKey;
    using PairHash = ContactRecorder::PairHash;

    // the step
    void sync();
    void syncStaticColliders();
    void syncBodies();
    void buildJoints();
    void prepare(float dt);
    void restore();
    void writeBack();
    void dispatch();
    void sendContact(size_t index, bool sideA);

    World& engineWorld_;
    ContactRecorder recorder_;
    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;
    LayerMatrix layers_;
    std::unordered_set<PairKey, PairHash> ignored_;
    unsigned pointerMask_ = ~0u;
    Ref<GameObject> pressed_;

    std::vector<Rigidbody2D*> bodies_;  // parents before children
    bool orderDirty_ = false;
    std::vector<Collider2D*> staticColliders_;
    std::vector<Joint2D*> joints_;
    bool jointsDirty_ = false;           // some joint may need making (again)
    std::vector<Rigidbody2D*> restore_;  // bodies whose step velocities are undone after it

    Collision2D scratch_;  // reused for every collision message
    bool dispatching_ = false;
    uint64_t colliderIds_ = 0;
};

}  // namespace engine
