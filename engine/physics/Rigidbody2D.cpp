/*
 * Ties one object to one Box2D body and keeps the two in step. ensureBody makes the body once and
 * takes over the colliders below it; releaseBody lets it go for good. Setters store their value
 * and pass it on when the body exists. In a fixed step followObject brings the object's placement
 * into the body, prepareStep turns pending moves and frozen axes into velocities, restoreAfterStep
 * undoes them and writeBack moves the object. stamp_ tells a move by game code from the body's own
 * write-back.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/detail/PhysicsKey.h"

namespace engine {

using detail::kPhysics;

namespace {
// The disc a body without shapes turns as (see applyMass).
constexpr float kShapelessRadius = 0.5f;

// Brings an angle into the range from -pi up to, but not including, pi. fmod keeps the sign of its
// input, so a negative remainder is lifted by a full turn: 270 degrees becomes 450, then 90, then
// -90.
float wrapRadians(float a) {
    a = std::fmod(a + kPi, 2 * kPi);
    if (a < 0) a += 2 * kPi;
    return a - kPi;
}

int depthOf(const Transform* t) {
    int d = 0;
    for (t = t->parent(); t; t = t->parent()) ++d;
    return d;
}

b2BodyType toB2(BodyType t) {
    switch (t) {
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
    default: return b2_dynamicBody;
    }
}
}  // namespace

Rigidbody2D::~Rigidbody2D() { releaseBody(); }

void Rigidbody2D::awake() { ensureBody(); }

void Rigidbody2D::onEnable() {
    if (!body_) return;
    body_->SetEnabled(simulated_);
    stamp_ = ~0ull;  // the object may have moved while it was off
}

void Rigidbody2D::onDisable() {
    if (body_) body_->SetEnabled(false);
}

void Rigidbody2D::onDestroy() { releaseBody(); }

// Makes the body on the first call and returns the same one afterwards; after a release it returns
// null. Shape and stamp are stored before adoptColliders, so colliders that attach can read the
// body's scale, and the mass comes last because it depends on their fixtures.
b2Body* Rigidbody2D::ensureBody() {
    if (body_ || gone_) return body_;
    if (!sys_) sys_ = &world().system<PhysicsSystem>();
    tf_ = &transform();
    b2BodyDef def;
    def.type = toB2(type_);
    def.position = engine::toB2(tf_->position());
    def.angle = tf_->rotation() * kDeg2Rad;
    def.linearVelocity = engine::toB2(velocity_);
    def.angularVelocity = angularVelocity_ * kDeg2Rad;
    def.linearDamping = linearDamping_;
    def.angularDamping = angularDamping_;
    def.gravityScale = gravityScale_;
    def.fixedRotation = (constraints_ & RigidbodyConstraints2D::FreezeRotation) != 0;
    def.enabled = simulated_ && gameObject().activeInHierarchy();
    body_ = sys_->b2world(kPhysics).CreateBody(&def);
    shape_ = shapeMatrix();
    stamp_ = tf_->changeStamp();
    sys_->addBody(this, kPhysics);
    adoptColliders();
    applyMass();
    return body_;
}

void Rigidbody2D::adoptColliders() {
    // Colliders below that were static (or on a farther body) move with this body from now on.
    for (Collider2D* c : gameObject().getComponentsInChildren<Collider2D>(true)) {
        if (!c->isPlaced(kPhysics) || c->attachedRigidbody() == this) continue;  // off, or ours already
        if (c->findRigidbody(kPhysics) == this) c->attach(kPhysics);
    }
}

// Runs from both onDestroy and the destructor; the second call finds no body and stops early.
void Rigidbody2D::releaseBody() {
    if (!body_) {
        gone_ = true;
        return;
    }
    // Set before the colliders are let go, so nothing they call can make a new body through
    // ensureBody.
    gone_ = true;
    sys_->bodyGone(this, kPhysics);
    // A copy, because removeCollider erases from colliders_.
    std::vector<Collider2D*> held = colliders_;
    for (Collider2D* c : held) c->detach(true, kPhysics);
    b2Body* b = body_;
    // Cleared before Box2D destroys the body, so code reached from there finds no body here.
    body_ = nullptr;
    sys_->b2world(kPhysics).DestroyBody(b);
    sys_->removeBody(this, kPhysics);
    // Colliders that stay find their new body, or become static.
    for (Collider2D* c : held)
        if (!c->gameObject().isDestroyRequested()) c->attach(kPhysics);
}

// Takes position and rotation out of the world matrix and keeps the rest: a root object scaled by
// 2 along x gives 2 and 1 on the diagonal at any angle. The translation is zeroed so that its
// rounding can't look like a change of shape.
Affine2 Rigidbody2D::shapeMatrix() const {
    Affine2 m = inverseRigid(tf_->position(), tf_->rotation() * kDeg2Rad) * tf_->localToWorld();
    m.tx = m.ty = 0;
    return m;
}

// Scales what Box2D works out from the fixtures to the authored mass: the shapes decide the centre
// and the spread, not the weight. Box2D gives and takes inertia about the body's origin, so the
// part due to the centre's distance comes off before scaling and goes back on after. Fixtures of
// mass 4 with central inertia 2 and an authored mass of 1 give k = 0.25 and a central inertia of
// 0.5.
void Rigidbody2D::applyMass() {
    if (!body_ || type_ != BodyType::Dynamic) return;
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    float m = std::max(mass_, 1e-4f);
    float c2 = b2Dot(md.center, md.center);
    float centralI = md.I - md.mass * c2;
    float k = md.mass > 0 ? m / md.mass : 1.f;
    // Box2D gives a body without shapes no rotational inertia, so it could never turn and would
    // pin whatever is welded to it (an item whose collider is off, held in a hand): it turns as a
    // small disc of its mass instead.
    if (centralI <= 0 && !body_->IsFixedRotation()) {
        // For a mass of 2 this is 0.5 * 2 * 0.25 = 0.25. It already fits the wanted mass, so k
        // must not scale it again.
        centralI = 0.5f * m * kShapelessRadius * kShapelessRadius;
        k = 1;
    }
    md.I = centralI * k + m * c2;
    md.mass = m;
    body_->SetMassData(&md);
}

void Rigidbody2D::applyConstraints() {
    if (!body_) return;
    bool fixed = (constraints_ & RigidbodyConstraints2D::FreezeRotation) != 0;
    if (body_->IsFixedRotation() != fixed) {
        body_->SetFixedRotation(fixed);
        // SetFixedRotation makes Box2D recompute the mass from the fixtures, so the authored one
        // is put back.
        applyMass();
    }
    b2Vec2 v = body_->GetLinearVelocity();
    if (constraints_ & RigidbodyConstraints2D::FreezePositionX) v.x = 0;
    if (constraints_ & RigidbodyConstraints2D::FreezePositionY) v.y = 0;
    body_->SetLinearVelocity(v);
}

void Rigidbody2D::setBodyType(BodyType type) {
    if (type_ == type) return;
    type_ = type;
    if (!body_) return;
    body_->SetType(toB2(type));
    // SetType resets the mass data as well, and a body that turns dynamic needs its authored mass.
    applyMass();
}

Vec2 Rigidbody2D::velocity() const { return body_ ? fromB2(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::setVelocity(Vec2 v) {
    if (!ENGINE_ASSERT(finite(v), "non-finite velocity")) return;
    velocity_ = v;
    if (body_) body_->SetLinearVelocity(engine::toB2(v));
}

float Rigidbody2D::angularVelocity() const { return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_; }

void Rigidbody2D::setAngularVelocity(float degPerSecond) {
    if (!ENGINE_ASSERT(std::isfinite(degPerSecond), "non-finite angular velocity")) return;
    if (constraints_ & RigidbodyConstraints2D::FreezeRotation) degPerSecond = 0;
    angularVelocity_ = degPerSecond;
    if (body_) body_->SetAngularVelocity(degPerSecond * kDeg2Rad);
}

void Rigidbody2D::setMass(float mass) {
    if (!ENGINE_ASSERT(std::isfinite(mass) && mass > 0, "mass must be finite and above 0")) return;
    mass_ = mass;
    applyMass();
}

void Rigidbody2D::setGravityScale(float scale) {
    if (!ENGINE_ASSERT(std::isfinite(scale), "non-finite gravity scale")) return;
    gravityScale_ = scale;
    if (body_) {
        body_->SetGravityScale(scale);
        // A sleeping body is not integrated, so it would not react to the new scale.
        body_->SetAwake(true);
    }
}

void Rigidbody2D::setLinearDamping(float d) {
    if (!ENGINE_ASSERT(std::isfinite(d) && d >= 0, "damping must be finite and not negative")) return;
    linearDamping_ = d;
    if (body_) body_->SetLinearDamping(d);
}

void Rigidbody2D::setAngularDamping(float d) {
    if (!ENGINE_ASSERT(std::isfinite(d) && d >= 0, "damping must be finite and not negative")) return;
    angularDamping_ = d;
    if (body_) body_->SetAngularDamping(d);
}

Vec2 Rigidbody2D::position() const {
    if (body_) return fromB2(body_->GetPosition());
    return transform().position();
}

float Rigidbody2D::rotation() const {
    if (body_) return body_->GetAngle() * kRad2Deg;
    return transform().rotation();
}

// Only notes the target: the next prepareStep uses it up, and of several calls before that the
// last one counts.
void Rigidbody2D::moveRotation(float degrees) {
    if (!ENGINE_ASSERT(std::isfinite(degrees), "non-finite rotation to move to")) return;
    hasMoveRotation_ = true;
    moveRotation_ = degrees;
}

void Rigidbody2D::movePosition(Vec2 p) {
    if (!ENGINE_ASSERT(finite(p), "non-finite position to move to")) return;
    hasMovePosition_ = true;
    movePosition_ = p;
}

void Rigidbody2D::addForce(Vec2 force, ForceMode2D mode) {
    if (!ENGINE_ASSERT(finite(force), "non-finite force") || !body_) return;
    if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulseToCenter(engine::toB2(force), true);
    else body_->ApplyForceToCenter(engine::toB2(force), true);
}

void Rigidbody2D::addTorque(float torque) {
    if (!ENGINE_ASSERT(std::isfinite(torque), "non-finite torque") || !body_) return;
    body_->ApplyTorque(torque, true);
}

void Rigidbody2D::setConstraints(unsigned c) {
    constraints_ = c & RigidbodyConstraints2D::FreezeAll;
    applyConstraints();
}

void Rigidbody2D::setSimulated(bool on) {
    simulated_ = on;
    if (body_) body_->SetEnabled(on && gameObject().activeInHierarchy() && enabled());
}

bool Rigidbody2D::isAwake() const { return body_ && body_->IsAwake(); }

// Counts colliders on child objects apart. removeCollider must get the same transform as this call
// did, or foreignColliders_ drifts and collectStaleColliders can no longer tell when to skip its
// check.
void Rigidbody2D::addCollider(Collider2D* c, const Transform* on, const detail::PhysicsKey&) {
    colliders_.push_back(c);
    if (on != tf_) ++foreignColliders_;
}

void Rigidbody2D::removeCollider(Collider2D* c, const Transform* on, bool bodyGoing, const detail::PhysicsKey&) {
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
    if (on != tf_) --foreignColliders_;
    if (!bodyGoing) applyMass();
}

std::vector<Joint2D*> Rigidbody2D::joints() const {
    std::vector<Joint2D*> out;
    if (!sys_) return out;
    for (Joint2D* j : sys_->joints(kPhysics))
        if (j->attachedRigidbody() == this || j->connectedBody() == this) out.push_back(j);
    return out;
}

// ---------------------------------------------------------------- the step

void Rigidbody2D::refreshDepth(const detail::PhysicsKey&) { depth_ = depthOf(tf_); }

// Does nothing while the transform still has the stamp last matched. The body must exist.
Rigidbody2D::Followed Rigidbody2D::followObject(const detail::PhysicsKey&) {
    Followed out;
    Transform* t = tf_;
    if (t->changeStamp() == stamp_) return out;
    // Game code moved the object (or a parent): the body follows.
    b2Body* b = body_;
    stamp_ = t->changeStamp();
    b2Vec2 p = engine::toB2(t->position());
    float cur = b->GetAngle();
    // The body's angle counts full turns, so it takes the shortest way to the object's: a body at
    // 720 degrees whose object reads 10 goes to 730, not back to 10.
    float a = cur + wrapRadians(t->rotation() * kDeg2Rad - cur);
    // A new stamp alone, as after a change of scale, must not wake a resting body.
    if (p != b->GetPosition() || a != cur) {
        b->SetTransform(p, a);
        b->SetAwake(true);
    }
    Affine2 s = shapeMatrix();
    if (!nearlyEqual(s, shape_)) {
        shape_ = s;
        ++shapeVersion_;
        out.shapeChanged = true;
    }
    int d = depthOf(t);
    if (d != depth_) {
        depth_ = d;
        out.depthChanged = true;
    }
    return out;
}

void Rigidbody2D::collectStaleColliders(std::vector<Collider2D*>& out, const detail::PhysicsKey&) {
    // A collider on the body's own object changes only with the body's scale or mirror;
    // one on a child also when the child moves.
    if (foreignColliders_ == 0 && checkedVersion_ == shapeVersion_) return;
    checkedVersion_ = shapeVersion_;
    for (Collider2D* c : colliders_)
        if (c->isStaleOn(*this, kPhysics)) out.push_back(c);
}

// The start position and angle are taken before any move, so writeBack also notices a static body
// that is put on its target here.
bool Rigidbody2D::prepareStep(float dt, Vec2 gravity, const detail::PhysicsKey&) {
    b2Body* b = body_;
    if (!b) return false;
    stepStartPos_ = fromB2(b->GetPosition());
    stepStartAngle_ = b->GetAngle();
    movedRotation_ = movedPosition_ = frozenStep_ = false;
    bool restore = false;
    if (hasMoveRotation_ || hasMovePosition_) {
        if (type_ == BodyType::Static) {
            b2Vec2 p = hasMovePosition_ ? engine::toB2(movePosition_) : b->GetPosition();
            float a = hasMoveRotation_ ? moveRotation_ * kDeg2Rad : b->GetAngle();
            b->SetTransform(p, a);
        } else {
            const float inv = dt > 0 ? 1.f / dt : 0.f;
            savedVelocity_ = fromB2(b->GetLinearVelocity());
            savedAngular_ = b->GetAngularVelocity();
            // Speeds chosen so that damping and gravity during the step still land on the target.
            // Box2D applies neither to kinematic bodies.
            bool dynamic = type_ == BodyType::Dynamic;
            bool rotates = hasMoveRotation_ && !(constraints_ & RigidbodyConstraints2D::FreezeRotation);
            if (rotates) {
                float w = (moveRotation_ * kDeg2Rad - b->GetAngle()) * inv;
                if (dynamic) w *= 1 + dt * b->GetAngularDamping();
                b->SetAngularVelocity(w);
            }
            if (hasMovePosition_) {
                Vec2 v = (movePosition_ - fromB2(b->GetPosition())) * inv;
                // Box2D adds gravity and then divides by 1 + dt * damping; this is the reverse.
                // For 1 unit along x with dt 0.02, damping 0.5 and gravity -10 along y, v is
                // (50.5, 0.2), which the step brings back to (50, 0).
                if (dynamic) v = v * (1 + dt * b->GetLinearDamping()) - gravity * (dt * b->GetGravityScale());
                b->SetLinearVelocity(engine::toB2(v));
            }
            movedRotation_ = rotates;
            movedPosition_ = hasMovePosition_;
            restore = true;
        }
        hasMoveRotation_ = hasMovePosition_ = false;
    }
    // Comes after the moves, so a frozen axis wins over movePosition.
    if (constraints_ & RigidbodyConstraints2D::FreezePosition) {
        frozenAt_ = fromB2(b->GetPosition());
        b2Vec2 v = b->GetLinearVelocity();
        if (constraints_ & RigidbodyConstraints2D::FreezePositionX) v.x = 0;
        if (constraints_ & RigidbodyConstraints2D::FreezePositionY) v.y = 0;
        b->SetLinearVelocity(v);
        frozenStep_ = true;
        restore = true;
    }
    return restore;
}

void Rigidbody2D::restoreAfterStep(const detail::PhysicsKey&) {
    b2Body* b = body_;
    // A move's speed was for the step only.
    if (movedRotation_) b->SetAngularVelocity(savedAngular_);
    if (movedPosition_) b->SetLinearVelocity(engine::toB2(savedVelocity_));
    // Comes after the saved velocity is back, so that the frozen axes are cleared on the final
    // value. Contacts may have pushed the body along a frozen axis during the step, so its
    // coordinate is reset too.
    if (frozenStep_) {
        b2Vec2 p = b->GetPosition(), v = b->GetLinearVelocity();
        if (constraints_ & RigidbodyConstraints2D::FreezePositionX) {
            p.x = frozenAt_.x;
            v.x = 0;
        }
        if (constraints_ & RigidbodyConstraints2D::FreezePositionY) {
            p.y = frozenAt_.y;
            v.y = 0;
        }
        if (p != b->GetPosition()) b->SetTransform(p, b->GetAngle());
        b->SetLinearVelocity(v);
    }
    movedRotation_ = movedPosition_ = frozenStep_ = false;
}

void Rigidbody2D::writeBack(ParentCache& cache, const detail::PhysicsKey&) {
    b2Body* b = body_;
    const b2Vec2& p = b->GetPosition();
    float a = b->GetAngle();
    // A body that did not move leaves its transform untouched, so no rounding creeps in and no
    // stamp changes.
    if (p.x == stepStartPos_.x && p.y == stepStartPos_.y && a == stepStartAngle_) return;
    Transform* t = tf_;
    // Turn the object by what the body turned, in its parent's frame (a mirror reverses turns).
    float turn = (a - stepStartAngle_) * kRad2Deg;
    Vec2 local{p.x, p.y};
    if (Transform* parent = t->parent()) {
        // The stamp is compared too, because the parent may itself have been written back earlier
        // in this pass.
        if (parent != cache.parent || parent->changeStamp() != cache.stamp) {
            const Affine2& pw = parent->localToWorld();
            cache.inverse = pw.inverse();
            cache.mirrored = pw.determinant() < 0;
            cache.parent = parent;
            cache.stamp = parent->changeStamp();
        }
        if (cache.mirrored) turn = -turn;
        local = cache.inverse.apply(local);
    }
    Vec3 e = t->localEulerAngles();
    // An object flipped over about x or about y, but not both, is seen from behind, so its local z
    // turns the other way.
    if ((e.x > 90.f) != (e.y > 90.f)) turn = -turn;
    if (turn != 0) t->setLocalPositionAndRotation(local, e.z + turn);
    else t->setLocalPosition(local);
    // Takes the new stamp so that the next followObject does not mistake this write for a move by
    // game code.
    stamp_ = t->changeStamp();
    if (foreignColliders_ > 0)
        for (Collider2D* c : colliders_) c->markPlaced(kPhysics);
}

// The Box2D world frees its own bodies, so none is destroyed here. With body_ null, a later
// releaseBody returns before it touches sys_.
void Rigidbody2D::systemGone(const detail::PhysicsKey&) {
    for (Collider2D* c : colliders_) c->systemGone(kPhysics);
    colliders_.clear();
    body_ = nullptr;
    gone_ = true;
}

}  // namespace engine
