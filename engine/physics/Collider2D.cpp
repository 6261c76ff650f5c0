/*
 * Keeps a collider's Box2D fixtures in step with its object. attach() picks the host, the nearest
 * Rigidbody2D or else a static body of its own, and rebuild() makes one fixture for each shape the
 * subclass's buildShapes() yields. Later changes go through refreshGeometry(), which compares the
 * present matrix with built_ and then leaves the fixtures, edits them in place or rebuilds them.
 * awake() has to come first, as it sets the system and transform that the rest rely on.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeList.h"
#include "engine/physics/detail/PhysicsKey.h"

namespace engine {

using detail::kPhysics;

namespace {
// Defaults: a little friction, no bounce; density only spreads the authored mass.
constexpr float kFriction = 0.4f;
constexpr float kDensity = 1.0f;

// Decides whether fixtures can be edited in place: same number, same types in the same order, and
// equal vertex counts for polygons. A box that became a circle needs a new fixture.
bool sameStructure(const std::vector<b2Fixture*>& fixtures, const ShapeList& shapes) {
    if (fixtures.size() != shapes.size()) return false;
    for (size_t i = 0; i < fixtures.size(); ++i) {
        const b2Shape* s = fixtures[i]->GetShape();
        if (s->GetType() != shapes[i].type) return false;
        if (s->GetType() == b2Shape::e_polygon &&
            static_cast<const b2PolygonShape*>(s)->m_count != shapes[i].polygon.m_count)
            return false;
    }
    return true;
}

// Overwrites the shape object inside the fixture. The casts are unchecked, so sameStructure() must
// have passed first.
void copyShape(b2Fixture* f, const ShapeList::Entry& e) {
    switch (e.type) {
    case b2Shape::e_circle: *static_cast<b2CircleShape*>(f->GetShape()) = e.circle; break;
    case b2Shape::e_edge: *static_cast<b2EdgeShape*>(f->GetShape()) = e.edge; break;
    default: *static_cast<b2PolygonShape*>(f->GetShape()) = e.polygon; break;
    }
}
}  // namespace

Collider2D::~Collider2D() {
    // After onDestroy() this finds nothing left to remove, and after systemGone() sys_ is null
    // too.
    detach();
    if (sys_) sys_->colliderGone(this, kPhysics);
}

void Collider2D::setTrigger(bool on) {
    if (trigger_ == on) return;
    trigger_ = on;
    // A new fixture: Box2D reports what overlaps it as new contacts.
    if (!fixtures_.empty()) rebuild();
}

void Collider2D::setOffset(Vec2 o) {
    if (!ENGINE_ASSERT(finite(o), "non-finite collider offset")) return;
    offset_ = o;
    shapeChanged();
}

void Collider2D::awake() {
    sys_ = &world().system<PhysicsSystem>();
    tf_ = &transform();
    id_ = sys_->nextColliderId(kPhysics);
}

void Collider2D::onEnable() { attach(); }
void Collider2D::onDisable() { detach(); }

void Collider2D::onDestroy() {
    // Detach first: destroying fixtures makes Box2D end their touching contacts, so exits naming
    // this collider can still arrive until this returns.
    detach();
    if (sys_) sys_->colliderGone(this, kPhysics);
}

Rigidbody2D* Collider2D::findRigidbody() const { return gameObject().getComponentInParent<Rigidbody2D>(); }

// With the body on this very object, no change of parent can bring a nearer one, so
// refreshGeometry() skips the search.
bool Collider2D::isAttachedHere() const { return rb_ && &rb_->gameObject() == &gameObject(); }

b2Body* Collider2D::hostBody() const { return rb_ ? rb_->b2body(kPhysics) : staticBody_; }

bool Collider2D::worldBounds(Vec2& lower, Vec2& upper) const {
    ShapeList shapes;
    // The shapes are built straight into world space, so the identity transform below is the right
    // one and no fixture or body is needed.
    buildShapes(transform().localToWorld(), shapes);
    b2Transform identity;
    identity.SetIdentity();
    bool any = false;
    for (size_t i = 0; i < shapes.size(); ++i) {
        const b2Shape& shape = shapes[i].shape();
        for (int32 c = 0; c < shape.GetChildCount(); ++c) {
            b2AABB box;
            shape.ComputeAABB(&box, identity, c);
            if (!any) {
                lower = {box.lowerBound.x, box.lowerBound.y};
                upper = {box.upperBound.x, box.upperBound.y};
                any = true;
            } else {
                lower = {std::min(lower.x, box.lowerBound.x), std::min(lower.y, box.lowerBound.y)};
                upper = {std::max(upper.x, box.upperBound.x), std::max(upper.y, box.upperBound.y)};
            }
        }
    }
    return any;
}

// Only the frame's position and rotation are undone, so scale stays in the result, as a Box2D body
// has none. With the body at x = 3 and the collider's object at x = 5, unrotated and scaled by 2,
// local x = 1 maps to 5 + 2 - 3 = 4.
Affine2 Collider2D::matrixToBody() const {
    const Transform& frame = rb_ ? *rb_->frame(kPhysics) : *tf_;
    return inverseRigid(frame.position(), frame.rotation() * kDeg2Rad) * tf_->localToWorld();
}

void Collider2D::attach() {
    if (!sys_ || !enabled() || !gameObject().activeInHierarchy()) return;
    detach();
    rb_ = findRigidbody();
    // A body that cannot be made counts as none, and the collider becomes static.
    if (rb_ && !rb_->ensureBody(kPhysics)) rb_ = nullptr;
    if (rb_) {
        rb_->addCollider(this, tf_, kPhysics);
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = toB2(tf_->position());
        def.angle = tf_->rotation() * kDeg2Rad;
        staticBody_ = sys_->b2world(kPhysics).CreateBody(&def);
        sys_->addStaticCollider(this, kPhysics);
    }
    layer_ = gameObject().layer();
    rebuild();
}

// With bodyGoing the fixtures are only forgotten, since they go with their b2Body. The fixtures
// come first because hostBody() needs rb_, which is cleared further down.
void Collider2D::detach(bool bodyGoing) {
    if (b2Body* host = hostBody(); host && !bodyGoing) {
        for (b2Fixture* f : fixtures_) host->DestroyFixture(f);
    }
    fixtures_.clear();
    if (rb_) {
        rb_->removeCollider(this, tf_, bodyGoing, kPhysics);
        rb_ = nullptr;
    }
    if (staticBody_) {
        sys_->b2world(kPhysics).DestroyBody(staticBody_);
        staticBody_ = nullptr;
        sys_->removeStaticCollider(this, kPhysics);
    }
}

void Collider2D::rebuild() {
    b2Body* host = hostBody();
    if (!host) return;
    for (b2Fixture* f : fixtures_) host->DestroyFixture(f);
    fixtures_.clear();

    // These three record what the fixtures are made from; isStaleOn(), movedSinceBuilt() and
    // refreshGeometry() compare against them.
    built_ = matrixToBody();
    stamp_ = tf_->changeStamp();
    bodyVersion_ = rb_ ? rb_->shapeVersion(kPhysics) : 0;
    ShapeList shapes;
    buildShapes(built_, shapes);
    // An object scaled to nothing (popping in, say) is not an error; a collider sized so is.
    if (shapes.empty() && std::fabs(tf_->localToWorld().determinant()) > 1e-12f)
        errors_.error(str("collider on '", gameObject().name(), "' is too small or too thin to collide"));
    for (size_t i = 0; i < shapes.size(); ++i) {
        b2FixtureDef def;
        def.shape = &shapes[i].shape();
        def.density = kDensity;
        def.friction = kFriction;
        def.restitution = 0;
        def.isSensor = trigger_;
        def.filter = layerFilter(layer_);
        // ContactRecorder reads this pointer back to find the collider of a fixture.
        def.userData.pointer = reinterpret_cast<uintptr_t>(this);
        fixtures_.push_back(host->CreateFixture(&def));
    }
    multi_ = fixtures_.size() > 1;
    // Box2D recomputes a body's mass from density whenever such a fixture is created, so this has
    // to follow the loop.
    if (rb_) rb_->applyMass(kPhysics);
    host->SetAwake(true);
    for (b2Fixture* f : fixtures_) sys_->wakeAround(f, kPhysics);
}

void Collider2D::shapeChanged() {
    // Not attached yet: attach() will read the new values when it runs.
    if (fixtures_.empty() && !hostBody()) return;
    built_ = Affine2{0, 0, 0, 0, 0, 0};  // never equal: forces new shapes
    refreshGeometry();
}

bool Collider2D::refreshGeometry() {
    if (!isAttachedHere()) {
        // Moved under another body (or out from under one): belong to the right body.
        if (findRigidbody() != rb_) {
            attach();
            return true;
        }
    }
    // A static collider is its own frame, so moving it from x = 3 to x = 5 leaves its matrix
    // unchanged; shifting the body is enough and the fixtures stay.
    if (staticBody_) {
        b2Vec2 p = toB2(tf_->position());
        float a = tf_->rotation() * kDeg2Rad;
        if (p != staticBody_->GetPosition() || a != staticBody_->GetAngle()) staticBody_->SetTransform(p, a);
    }
    // Updated before the early return, or a move that changes nothing relative to the body would
    // look stale again on each check.
    stamp_ = tf_->changeStamp();
    bodyVersion_ = rb_ ? rb_->shapeVersion(kPhysics) : 0;
    Affine2 m = matrixToBody();
    if (nearlyEqual(m, built_)) return false;
    b2Body* host = hostBody();
    if (!host) return false;
    ShapeList shapes;
    buildShapes(m, shapes);
    // Two empty lists would pass as the same structure, so the empty case is sent to rebuild(),
    // which reports a collider that is too small.
    if (fixtures_.empty() || !sameStructure(fixtures_, shapes)) {
        rebuild();
        return true;
    }
    // Same kinds of shapes: change them in place, so that touching contacts carry on.
    built_ = m;
    for (size_t i = 0; i < fixtures_.size(); ++i) copyShape(fixtures_[i], shapes[i]);
    if (rb_) rb_->applyMass(kPhysics);
    host->SetTransform(host->GetPosition(), host->GetAngle());  // refreshes the broad phase
    host->SetAwake(true);
    return true;
}

bool Collider2D::isStaleOn(const Rigidbody2D& body, const detail::PhysicsKey&) const {
    // The stamp is ignored when the collider shares the body's transform: such a move carries body
    // and shape together.
    return bodyVersion_ != body.shapeVersion(kPhysics) || (tf_ != body.frame(kPhysics) && tf_->changeStamp() != stamp_);
}

void Collider2D::layerChanged(int layer, const detail::PhysicsKey&) {
    // Kept so that a later rebuild() gives new fixtures the same filter.
    layer_ = layer;
    for (b2Fixture* f : fixtures_) {
        f->SetFilterData(layerFilter(layer));  // filters its contacts again
        f->GetBody()->SetAwake(true);
        sys_->wakeAround(f, kPhysics);
    }
}

void Collider2D::refilter(const detail::PhysicsKey&) {
    for (b2Fixture* f : fixtures_) {
        // The filter data stays as it is; this makes Box2D ask its contact filter again about
        // contacts that already exist.
        f->Refilter();
        f->GetBody()->SetAwake(true);
    }
}

// Drops the pointers without destroying anything in Box2D. With sys_ null, attach() returns at
// once and a later detach() finds nothing to do.
void Collider2D::systemGone(const detail::PhysicsKey&) {
    staticBody_ = nullptr;
    fixtures_.clear();
    rb_ = nullptr;
    sys_ = nullptr;
}

}  // namespace engine
