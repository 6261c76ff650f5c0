/*
 * Makes and remakes the Box2D joint behind a joint component. Setters mark it dirty and tell the
 * system; the work waits for needsBuild() and build(), which gathers bodies, anchors and rest
 * angle into a Frame for the subclass's create(). A new shapeVersion() on either body asks for a
 * rebuild as well. release() destroys the b2Joint but keeps the settings, so it can be made again.
 */
#include "engine/physics/Joint2D.h"

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/PhysicsKey.h"

namespace engine {

using detail::kPhysics;

Joint2D::~Joint2D() {
    release();
    if (sys_) sys_->removeJoint(this, kPhysics);
}

void Joint2D::awake() {
    sys_ = &world().system<PhysicsSystem>();
    own_ = getComponent<Rigidbody2D>();
    sys_->addJoint(this, kPhysics);
    requestRebuild();
}

void Joint2D::requestRebuild() {
    dirty_ = true;
    if (sys_) sys_->markJointsDirty(kPhysics);
}

void Joint2D::onEnable() { requestRebuild(); }
void Joint2D::onDisable() { release(); }

void Joint2D::onDestroy() {
    release();
    if (sys_) sys_->removeJoint(this, kPhysics);
}

void Joint2D::setConnectedBody(Rigidbody2D* body) {
    connected_ = Ref<Rigidbody2D>(body);
    // connected_ gives null both for a joint to the world and for one whose body was destroyed;
    // this flag tells them apart in build().
    hasConnected_ = body != nullptr;
    // The rest angle was measured against the former body.
    referenceKnown_ = false;
    if (autoAnchor_) autoConfigure();
    requestRebuild();
}

void Joint2D::setAnchor(Vec2 a) {
    if (!ENGINE_ASSERT(finite(a), "non-finite joint anchor")) return;
    anchor_ = a;
    if (autoAnchor_) autoConfigure();
    requestRebuild();
}

// While auto-configure is on, this value lasts only until setAnchor() or setConnectedBody()
// computes another.
void Joint2D::setConnectedAnchor(Vec2 a) {
    if (!ENGINE_ASSERT(finite(a), "non-finite joint anchor")) return;
    connectedAnchor_ = a;
    anchorKnown_ = true;
    requestRebuild();
}

void Joint2D::setAutoConfigureConnectedAnchor(bool on) {
    if (autoAnchor_ == on) return;
    autoAnchor_ = on;
    if (on) {
        autoConfigure();
        requestRebuild();
    }
}

void Joint2D::setEnableCollision(bool on) {
    collideConnected_ = on;
    requestRebuild();
}

void Joint2D::autoConfigure() {
    // Where the anchor stands now, in the connected object's units (or the world's).
    Vec2 world = transform().transformPoint(anchor_);
    Rigidbody2D* c = connected_.get();
    connectedAnchor_ = c ? c->transform().inverseTransformPoint(world) : world;
    anchorKnown_ = true;
}

bool Joint2D::needsBuild(const detail::PhysicsKey&) const {
    if (!sys_ || !enabled() || !gameObject().activeInHierarchy()) return false;
    if (dirty_) return true;
    // An earlier build gave up or the joint was released: nothing to compare until it is dirty
    // again.
    if (!joint_ || !own_) return false;
    if (own_->shapeVersion(kPhysics) != ownVersion_) return true;
    Rigidbody2D* c = connected_.get();
    return c && c->shapeVersion(kPhysics) != connectedVersion_;
}

void Joint2D::build(const detail::PhysicsKey&) {
    release();
    // Cleared before the checks, so a build that fails is not tried again until something requests
    // it.
    dirty_ = false;
    if (!own_) own_ = getComponent<Rigidbody2D>();
    if (!own_ || !own_->ensureBody(kPhysics)) {
        errors_.error(str("joint on '", gameObject().name(), "' needs a Rigidbody2D on its object"));
        return;
    }
    Rigidbody2D* conn = connected_.get();
    if (hasConnected_ && !conn) return;  // the connected body was destroyed: the joint holds nothing
    if (conn && !conn->ensureBody(kPhysics)) return;
    // Box2D asserts that a joint's two bodies differ.
    if (conn == own_) {
        errors_.error(str("joint on '", gameObject().name(), "' is connected to its own body"));
        return;
    }
    if (autoAnchor_ && !anchorKnown_) autoConfigure();

    Frame f;
    f.own = own_->b2body(kPhysics);
    f.connected = conn ? conn->b2body(kPhysics) : sys_->ground(kPhysics);
    f.ownShape = own_->shape(kPhysics);
    f.ownAnchor = f.ownShape.apply(anchor_);
    // Without a connected body the anchor is already in world units.
    f.connectedAnchor = conn ? conn->shape(kPhysics).apply(connectedAnchor_) : connectedAnchor_;
    mirror_ = own_->mirrored(kPhysics) ? -1.f : 1.f;
    f.mirror = mirror_;
    // Measured once per connected body, so a rebuild while the joint is bent keeps the first rest
    // angle.
    if (!referenceKnown_) {
        // Kept unmirrored, so a mirrored rebuild bends the mirror way.
        reference_ = (f.own->GetAngle() - f.connected->GetAngle()) * mirror_;
        referenceKnown_ = true;
    }
    // A rest angle of 30 degrees measured unmirrored is passed as -30 once the object is mirrored.
    f.referenceAngle = reference_ * mirror_;
    f.collide = collideConnected_;
    joint_ = create(sys_->b2world(kPhysics), f);
    ownVersion_ = own_->shapeVersion(kPhysics);
    connectedVersion_ = conn ? conn->shapeVersion(kPhysics) : 0;
}

void Joint2D::release() {
    if (joint_ && sys_) sys_->b2world(kPhysics).DestroyJoint(joint_);
    joint_ = nullptr;
}

void Joint2D::bodyGone(Rigidbody2D* body, const detail::PhysicsKey&) {
    b2Body* b = body->b2body(kPhysics);
    // Box2D destroys a body's joints along with it, so the joint has to go first or joint_ would
    // dangle.
    if (joint_ && b && (joint_->GetBodyA() == b || joint_->GetBodyB() == b)) release();
    if (own_ == body) {
        // The next build() looks for a Rigidbody2D on the object again.
        own_ = nullptr;
        requestRebuild();
    }
}

}  // namespace engine
