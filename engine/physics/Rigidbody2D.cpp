#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

namespace {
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
    body_ = sys_->b2world().CreateBody(&def);
    shape_ = shapeMatrix();
    stamp_ = tf_->changeStamp();
    sys_->addBody(this);
    adoptColliders();
    applyMass();
    return body_;
}

void Rigidbody2D::adoptColliders() {
    // Colliders below that were static (or on a farther body) move with this body from now on.
    for (Collider2D* c : gameObject().getComponentsInChildren<Collider2D>(true)) {
        if (!c->sys_ || c->rb_ == this) continue;
        if (!c->staticBody_ && !c->rb_) continue;  // not attached anywhere (disabled or asleep)
        if (c->findRigidbody() == this) c->attach();
    }
}

void Rigidbody2D::releaseBody() {
    if (!body_) {
        gone_ = true;
        return;
    }
    gone_ = true;
    sys_->bodyGone(this);
    std::vector<Collider2D*> held = colliders_;
    for (Collider2D* c : held) c->detach(true);
    b2Body* b = body_;
    body_ = nullptr;
    sys_->b2world().DestroyBody(b);
    sys_->removeBody(this);
    // Colliders that stay find their new body, or become static.
    for (Collider2D* c : held)
        if (!c->gameObject().isDestroyRequested()) c->attach();
}

Affine2 Rigidbody2D::shapeMatrix() const {
    Affine2 m = inverseRigid(tf_->position(), tf_->rotation() * kDeg2Rad) * tf_->localToWorld();
    m.tx = m.ty = 0;
    return m;
}

void Rigidbody2D::applyMass() {
    if (!body_ || type_ != BodyType::Dynamic) return;
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    float m = std::max(mass_, 1e-4f);
    float c2 = b2Dot(md.center, md.center);
    float centralI = md.I - md.mass * c2;
    float k = md.mass > 0 ? m / md.mass : 1.f;
    md.I = centralI * k + m * c2;
    md.mass = m;
    body_->SetMassData(&md);
}

void Rigidbody2D::applyConstraints() {
    if (!body_) return;
    bool fixed = (constraints_ & RigidbodyConstraints2D::FreezeRotation) != 0;
    if (body_->IsFixedRotation() != fixed) {
        body_->SetFixedRotation(fixed);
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
    applyMass();
}

Vec2 Rigidbody2D::velocity() const { return body_ ? fromB2(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::setVelocity(Vec2 v) {
    if (!finite(v)) return log::error(str("ignored a non-finite velocity on '", gameObject().name(), "'"));
    velocity_ = v;
    if (body_) body_->SetLinearVelocity(engine::toB2(v));
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degPerSecond) {
    if (!std::isfinite(degPerSecond)) return;
    if (constraints_ & RigidbodyConstraints2D::FreezeRotation) degPerSecond = 0;
    angularVelocity_ = degPerSecond;
    if (body_) body_->SetAngularVelocity(degPerSecond * kDeg2Rad);
}

void Rigidbody2D::setMass(float mass) {
    mass_ = mass;
    applyMass();
}

void Rigidbody2D::setGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) {
        body_->SetGravityScale(scale);
        body_->SetAwake(true);
    }
}

void Rigidbody2D::setLinearDamping(float d) {
    linearDamping_ = d;
    if (body_) body_->SetLinearDamping(d);
}

void Rigidbody2D::setAngularDamping(float d) {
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

void Rigidbody2D::moveRotation(float degrees) {
    if (!std::isfinite(degrees)) return;
    hasMoveRotation_ = true;
    moveRotation_ = degrees;
}

void Rigidbody2D::movePosition(Vec2 p) {
    if (!finite(p)) return;
    hasMovePosition_ = true;
    movePosition_ = p;
}

void Rigidbody2D::addForce(Vec2 force, ForceMode2D mode) {
    if (!body_) return;
    if (!finite(force)) return log::error(str("ignored a non-finite force on '", gameObject().name(), "'"));
    if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulseToCenter(engine::toB2(force), true);
    else body_->ApplyForceToCenter(engine::toB2(force), true);
}

void Rigidbody2D::addTorque(float torque) {
    if (!body_ || !std::isfinite(torque)) return;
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

std::vector<Joint2D*> Rigidbody2D::joints() const {
    std::vector<Joint2D*> out;
    if (!sys_) return out;
    for (Joint2D* j : sys_->joints_)
        if (j->own_ == this || j->connected_.get() == this) out.push_back(j);
    return out;
}

}  // namespace engine
