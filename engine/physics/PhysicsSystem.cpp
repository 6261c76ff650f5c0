#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
Collider2D* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

bool inMask(const Collider2D* c, unsigned mask) {
    int l = c->gameObject().layer();
    return l >= 0 && l < 32 && ((mask >> l) & 1u);
}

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

// Fixtures whose box holds a point, for point and circle queries.
class Collect final : public b2QueryCallback {
public:
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        return true;
    }
};

class ClosestRay final : public b2RayCastCallback {
public:
    explicit ClosestRay(unsigned mask) : mask_(mask) {}
    Collider2D* collider = nullptr;
    b2Vec2 point{}, normal{};
    float fraction = 1;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float frac) override {
        Collider2D* c = colliderOf(f);
        if (!c || !inMask(c, mask_)) return -1;
        collider = c;
        point = p;
        normal = n;
        fraction = frac;
        return frac;
    }

private:
    unsigned mask_;
};
// Whether a segment meets any collider of the mask. Walks the broad phase itself so that colliders
// outside the mask are passed over before their shapes are tested, and stops at the first hit.
class AnyRay {
public:
    AnyRay(const b2BroadPhase& broadPhase, unsigned mask) : broadPhase_(broadPhase), mask_(mask) {}
    bool hit = false;
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
        auto* proxy = static_cast<b2FixtureProxy*>(broadPhase_.GetUserData(proxyId));
        b2Fixture* f = proxy->fixture;
        Collider2D* c = colliderOf(f);
        if (!c || !inMask(c, mask_)) return input.maxFraction;
        b2RayCastOutput out;
        if (!f->RayCast(&out, input, proxy->childIndex)) return input.maxFraction;
        hit = true;
        return 0;
    }

private:
    const b2BroadPhase& broadPhase_;
    unsigned mask_;
};
// Whether a point lies inside any collider of the mask; stops at the first.
class AnyPoint final : public b2QueryCallback {
public:
    AnyPoint(b2Vec2 p, unsigned mask) : p_(p), mask_(mask) {}
    bool hit = false;
    bool ReportFixture(b2Fixture* f) override {
        Collider2D* c = colliderOf(f);
        if (!c || !inMask(c, mask_) || !f->TestPoint(p_)) return true;
        hit = true;
        return false;
    }

private:
    b2Vec2 p_;
    unsigned mask_;
};
}  // namespace

PhysicsSystem::PhysicsSystem(World& world) : engineWorld_(world), recorder_(*this) {
    world_ = std::make_unique<b2World>(b2Vec2(0, -9.81f));
    world_->SetContactListener(&recorder_);
    world_->SetContactFilter(&recorder_);
    b2BodyDef def;
    ground_ = world_->CreateBody(&def);
}

PhysicsSystem::~PhysicsSystem() {
    // Components normally go before their systems; whatever is left must not reach a freed world.
    for (Joint2D* j : joints_) {
        j->joint_ = nullptr;
        j->sys_ = nullptr;
    }
    for (Collider2D* c : staticColliders_) {
        c->staticBody_ = nullptr;
        c->fixtures_.clear();
        c->sys_ = nullptr;
    }
    for (Rigidbody2D* rb : bodies_) {
        for (Collider2D* c : rb->colliders_) {
            c->fixtures_.clear();
            c->rb_ = nullptr;
            c->sys_ = nullptr;
        }
        rb->colliders_.clear();
        rb->body_ = nullptr;
        rb->gone_ = true;
    }
    world_->SetContactListener(nullptr);
    world_->SetContactFilter(nullptr);
}

// ---------------------------------------------------------------- registration

void PhysicsSystem::addBody(Rigidbody2D* rb) {
    // Kept in depth order, so that a parent's object is placed before its children's.
    rb->depth_ = depthOf(rb->tf_);
    auto at = std::upper_bound(bodies_.begin(), bodies_.end(), rb->depth_,
                               [](int d, const Rigidbody2D* b) { return d < b->depth_; });
    bodies_.insert(at, rb);
}

void PhysicsSystem::removeBody(Rigidbody2D* rb) {
    auto it = std::find(bodies_.begin(), bodies_.end(), rb);
    if (it != bodies_.end()) bodies_.erase(it);
}

void PhysicsSystem::addStaticCollider(Collider2D* c) { staticColliders_.push_back(c); }

void PhysicsSystem::removeStaticCollider(Collider2D* c) {
    auto it = std::find(staticColliders_.begin(), staticColliders_.end(), c);
    if (it != staticColliders_.end()) staticColliders_.erase(it);
}

void PhysicsSystem::addJoint(Joint2D* j) {
    if (std::find(joints_.begin(), joints_.end(), j) == joints_.end()) joints_.push_back(j);
}

void PhysicsSystem::removeJoint(Joint2D* j) {
    auto it = std::find(joints_.begin(), joints_.end(), j);
    if (it != joints_.end()) joints_.erase(it);
}

void PhysicsSystem::bodyGone(Rigidbody2D* rb) {
    for (Joint2D* j : joints_) j->bodyGone(rb);
}

void PhysicsSystem::colliderGone(Collider2D* c) {
    for (size_t i = 0; i < eventCount_; ++i) {
        if (events_[i].a == c) events_[i].a = nullptr;
        if (events_[i].b == c) events_[i].b = nullptr;
    }
    uint64_t id = c->id_;
    if (!ignored_.empty()) std::erase_if(ignored_, [id](const PairKey& k) { return k.lo == id || k.hi == id; });
    std::erase_if(pairs_, [id](const auto& p) { return p.first.lo == id || p.first.hi == id; });
}

void PhysicsSystem::wakeAround(b2Fixture* f) {
    Collect q;
    for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) world_->QueryAABB(&q, f->GetAABB(i));
    for (b2Fixture* o : q.found) o->GetBody()->SetAwake(true);
}

// ---------------------------------------------------------------- the step

void PhysicsSystem::fixedStep(float dt) {
    ++step_;
    began_.clear();
    syncStaticColliders();
    syncBodies();  // makes the joints last, from the placements game code just set

    // Moves and frozen axes act as velocities for this one step.
    float inv = dt > 0 ? 1.f / dt : 0.f;
    moved_.clear();
    frozen_.clear();
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->body_;
        if (!b) continue;
        rb->stepStartPos_ = fromB2(b->GetPosition());
        rb->stepStartAngle_ = b->GetAngle();
        if (rb->hasMoveRotation_ || rb->hasMovePosition_) {
            if (rb->type_ == BodyType::Static) {
                b2Vec2 p = rb->hasMovePosition_ ? toB2(rb->movePosition_) : b->GetPosition();
                float a = rb->hasMoveRotation_ ? rb->moveRotation_ * kDeg2Rad : b->GetAngle();
                b->SetTransform(p, a);
            } else {
                rb->savedVelocity_ = fromB2(b->GetLinearVelocity());
                rb->savedAngular_ = b->GetAngularVelocity();
                // Speeds chosen so that damping and gravity during the step still land on the target.
                // Box2D applies neither to kinematic bodies.
                bool dynamic = rb->type_ == BodyType::Dynamic;
                bool rotates = rb->hasMoveRotation_ && !(rb->constraints_ & RigidbodyConstraints2D::FreezeRotation);
                if (rotates) {
                    float w = (rb->moveRotation_ * kDeg2Rad - b->GetAngle()) * inv;
                    if (dynamic) w *= 1 + dt * b->GetAngularDamping();
                    b->SetAngularVelocity(w);
                }
                if (rb->hasMovePosition_) {
                    Vec2 v = (rb->movePosition_ - fromB2(b->GetPosition())) * inv;
                    if (dynamic) v = v * (1 + dt * b->GetLinearDamping()) - gravity() * (dt * b->GetGravityScale());
                    b->SetLinearVelocity(toB2(v));
                }
                rb->movedRotation_ = rotates;
                rb->movedPosition_ = rb->hasMovePosition_;
                moved_.push_back(rb);
            }
            rb->hasMoveRotation_ = rb->hasMovePosition_ = false;
        }
        if (rb->constraints_ & RigidbodyConstraints2D::FreezePosition) {
            rb->frozenAt_ = fromB2(b->GetPosition());
            b2Vec2 v = b->GetLinearVelocity();
            if (rb->constraints_ & RigidbodyConstraints2D::FreezePositionX) v.x = 0;
            if (rb->constraints_ & RigidbodyConstraints2D::FreezePositionY) v.y = 0;
            b->SetLinearVelocity(v);
            frozen_.push_back(rb);
        }
    }

    world_->Step(dt, kVelocityIterations, kPositionIterations);

    afterStep();
    writeBack();
    collectStays();
    dispatch();
}

void PhysicsSystem::buildJoints() {
    if (!jointsDirty_) return;
    jointsDirty_ = false;
    for (size_t i = 0; i < joints_.size(); ++i)
        if (joints_[i]->needsBuild()) joints_[i]->build();
}

void PhysicsSystem::syncStaticColliders() {
    for (size_t i = 0; i < staticColliders_.size(); ++i) {
        Collider2D* c = staticColliders_[i];
        if (c->tf_->changeStamp() != c->stamp_) c->refreshGeometry();
        if (i < staticColliders_.size() && staticColliders_[i] != c) --i;  // it moved under a body
    }
}

void PhysicsSystem::syncBodies() {
    std::vector<Collider2D*> stale;
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->body_;
        Transform* t = rb->tf_;
        if (t->changeStamp() != rb->stamp_) {
            // Game code moved the object (or a parent): the body follows.
            rb->stamp_ = t->changeStamp();
            b2Vec2 p = toB2(t->position());
            float cur = b->GetAngle();
            float a = cur + wrapRadians(t->rotation() * kDeg2Rad - cur);
            if (p != b->GetPosition() || a != cur) {
                b->SetTransform(p, a);
                b->SetAwake(true);
            }
            Affine2 s = rb->shapeMatrix();
            if (!nearlyEqual(s, rb->shape_)) {
                rb->shape_ = s;
                ++rb->shapeVersion_;
                jointsDirty_ = true;  // its joints take new anchors
            }
            int d = depthOf(t);
            if (d != rb->depth_) {
                rb->depth_ = d;
                orderDirty_ = true;
            }
        }
        // A collider on the body's own object changes only with the body's scale or mirror;
        // one on a child also when the child moves.
        if (rb->foreignColliders_ == 0 && rb->checkedVersion_ == rb->shapeVersion_) continue;
        rb->checkedVersion_ = rb->shapeVersion_;
        for (Collider2D* c : rb->colliders_) {
            if (c->bodyVersion_ != rb->shapeVersion_ || (c->tf_ != t && c->tf_->changeStamp() != c->stamp_))
                stale.push_back(c);
        }
    }
    // Refreshing may move colliders between bodies, so it runs after the walk.
    for (Collider2D* c : stale) c->refreshGeometry();
    buildJoints();
}

void PhysicsSystem::afterStep() {
    for (Rigidbody2D* rb : moved_) {
        b2Body* b = rb->body_;
        if (rb->movedRotation_) b->SetAngularVelocity(rb->savedAngular_);
        if (rb->movedPosition_) b->SetLinearVelocity(toB2(rb->savedVelocity_));
    }
    for (Rigidbody2D* rb : frozen_) {
        b2Body* b = rb->body_;
        b2Vec2 p = b->GetPosition(), v = b->GetLinearVelocity();
        if (rb->constraints_ & RigidbodyConstraints2D::FreezePositionX) {
            p.x = rb->frozenAt_.x;
            v.x = 0;
        }
        if (rb->constraints_ & RigidbodyConstraints2D::FreezePositionY) {
            p.y = rb->frozenAt_.y;
            v.y = 0;
        }
        if (p != b->GetPosition()) b->SetTransform(p, b->GetAngle());
        b->SetLinearVelocity(v);
    }
    moved_.clear();
    frozen_.clear();
}

void PhysicsSystem::writeBack() {
    if (orderDirty_) {
        std::stable_sort(bodies_.begin(), bodies_.end(),
                         [](const Rigidbody2D* a, const Rigidbody2D* b) { return a->depth_ < b->depth_; });
        orderDirty_ = false;
    }
    // Siblings share a parent: its inverse is worked out once while it stays the same.
    const Transform* lastParent = nullptr;
    uint64_t lastParentStamp = 0;
    Affine2 parentInverse;
    bool parentMirrored = false;
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->body_;
        const b2Vec2& p = b->GetPosition();
        float a = b->GetAngle();
        if (p.x == rb->stepStartPos_.x && p.y == rb->stepStartPos_.y && a == rb->stepStartAngle_) continue;
        Transform* t = rb->tf_;
        // Turn the object by what the body turned, in its parent's frame (a mirror reverses turns).
        float turn = (a - rb->stepStartAngle_) * kRad2Deg;
        Vec2 local{p.x, p.y};
        if (Transform* parent = t->parent()) {
            if (parent != lastParent || parent->changeStamp() != lastParentStamp) {
                const Affine2& pw = parent->localToWorld();
                parentInverse = pw.inverse();
                parentMirrored = pw.determinant() < 0;
                lastParent = parent;
                lastParentStamp = parent->changeStamp();
            }
            if (parentMirrored) turn = -turn;
            local = parentInverse.apply(local);
        }
        Vec3 e = t->localEulerAngles();
        if ((e.x > 90.f) != (e.y > 90.f)) turn = -turn;
        if (turn != 0) t->setLocalRotation(e.z + turn);
        t->setLocalPosition(local);
        rb->stamp_ = t->changeStamp();
        if (rb->foreignColliders_ > 0)
            for (Collider2D* c : rb->colliders_) c->stamp_ = c->tf_->changeStamp();
    }
}

// ---------------------------------------------------------------- contacts

PhysicsSystem::PairKey PhysicsSystem::keyOf(const Collider2D* a, const Collider2D* b) {
    return a->id_ < b->id_ ? PairKey{a->id_, b->id_} : PairKey{b->id_, a->id_};
}

bool PhysicsSystem::shouldCollide(const Collider2D* a, const Collider2D* b) const {
    if (!layers_.collides(a->layer_, b->layer_)) return false;
    return ignored_.empty() || !ignored_.count(keyOf(a, b));
}

ContactEvent& PhysicsSystem::pushEvent() {
    if (eventCount_ == events_.size()) events_.resize(std::max<size_t>(64, events_.size() * 2));
    ContactEvent& e = events_[eventCount_++];
    e.pointCount = 0;
    return e;
}

void PhysicsSystem::snapshot(b2Contact* c, ContactEvent& e) {
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    int n = std::min<int>(c->GetManifold()->pointCount, ContactEvent::kMaxPoints - e.pointCount);
    if (e.pointCount == 0) e.normal = fromB2(wm.normal);
    for (int i = 0; i < n; ++i) e.points[e.pointCount++] = fromB2(wm.points[i]);
    e.velocityA = fromB2(c->GetFixtureA()->GetBody()->GetLinearVelocity());
    e.velocityB = fromB2(c->GetFixtureB()->GetBody()->GetLinearVelocity());
}

void PhysicsSystem::contactBegan(b2Contact* c) {
    Collider2D* a = colliderOf(c->GetFixtureA());
    Collider2D* b = colliderOf(c->GetFixtureB());
    if (!a || !b) return;
    Pair& p = pairs_[keyOf(a, b)];
    if (p.count++ > 0) return;  // another part of the same two colliders already touches
    p.trigger = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
    p.beganStep = step_;
    began_.push_back(c);
    ContactEvent& e = pushEvent();
    e.kind = ContactEvent::Kind::Enter;
    e.trigger = p.trigger;
    e.a = a;
    e.b = b;
    snapshot(c, e);
}

void PhysicsSystem::contactEnded(b2Contact* c) {
    Collider2D* a = colliderOf(c->GetFixtureA());
    Collider2D* b = colliderOf(c->GetFixtureB());
    if (!a || !b) return;
    auto it = pairs_.find(keyOf(a, b));
    if (it == pairs_.end()) return;
    if (--it->second.count > 0) return;
    bool trigger = it->second.trigger;
    pairs_.erase(it);
    ContactEvent& e = pushEvent();
    e.kind = ContactEvent::Kind::Exit;
    e.trigger = trigger;
    e.a = a;
    e.b = b;
    e.normal = {};
    e.velocityA = fromB2(c->GetFixtureA()->GetBody()->GetLinearVelocity());
    e.velocityB = fromB2(c->GetFixtureB()->GetBody()->GetLinearVelocity());
}

void PhysicsSystem::collectStays() {
    std::sort(began_.begin(), began_.end());
    for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        // Resting bodies send no stay messages.
        if (!fa->GetBody()->IsAwake() && !fb->GetBody()->IsAwake()) continue;
        Collider2D* a = colliderOf(fa);
        Collider2D* b = colliderOf(fb);
        if (!a || !b) continue;
        if (!a->multi_ && !b->multi_) {
            if (std::binary_search(began_.begin(), began_.end(), c)) continue;
            ContactEvent& e = pushEvent();
            e.kind = ContactEvent::Kind::Stay;
            e.trigger = fa->IsSensor() || fb->IsSensor();
            e.a = a;
            e.b = b;
            snapshot(c, e);
            continue;
        }
        // Colliders of several shapes: one message per pair of colliders, with all its points.
        auto it = pairs_.find(keyOf(a, b));
        if (it == pairs_.end() || it->second.beganStep == step_) continue;
        Pair& p = it->second;
        if (p.stayStep == step_) {
            ContactEvent& e = events_[p.stayIndex];
            if (e.a == a) snapshot(c, e);  // points of a pair merge only in the same order
            continue;
        }
        p.stayStep = step_;
        p.stayIndex = eventCount_;
        ContactEvent& e = pushEvent();
        e.kind = ContactEvent::Kind::Stay;
        e.trigger = p.trigger;
        e.a = a;
        e.b = b;
        snapshot(c, e);
    }
}

void PhysicsSystem::dispatch() {
    if (dispatching_) return;
    dispatching_ = true;
    {
        // One callback for all messages: what handlers destroy goes when the last one returns,
        // and until then a destroyed object hears nothing more.
        World::CallbackScope scope(engineWorld_);
        // Handlers may add events (exits of what they switch off): those go out in this pass too.
        for (size_t i = 0; i < eventCount_; ++i) {
            sendContact(i, true);
            sendContact(i, false);
        }
        eventCount_ = 0;
    }
    dispatching_ = false;
}

void PhysicsSystem::sendContact(size_t index, bool sideA) {
    auto receivers = [&](Collider2D* ours, GameObject* out[2]) {
        out[0] = &ours->gameObject();
        out[1] = nullptr;
        if (Rigidbody2D* rb = ours->attachedRigidbody(); rb && &rb->gameObject() != out[0]) out[1] = &rb->gameObject();
    };
    GameObject* targets[2];
    {
        const ContactEvent& e = events_[index];
        Collider2D* ours = sideA ? e.a : e.b;
        if (!ours || !(sideA ? e.b : e.a)) return;
        receivers(ours, targets);
    }
    for (GameObject* target : targets) {
        if (!target) continue;
        // Read again: the previous receiver's handler may have removed either collider.
        const ContactEvent& e = events_[index];
        Collider2D* ours = sideA ? e.a : e.b;
        Collider2D* other = sideA ? e.b : e.a;
        if (!ours || !other) return;
        if (target->isDestroyRequested() || !target->activeInHierarchy()) continue;
        ContactEvent::Kind kind = e.kind;
        bool trigger = e.trigger;
        if (!trigger) {
            scratch_.collider = other;
            scratch_.otherCollider = ours;
            scratch_.gameObject = &other->gameObject();
            scratch_.rigidbody = other->attachedRigidbody();
            scratch_.relativeVelocity = sideA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
            scratch_.contacts.clear();
            Vec2 n = sideA ? -e.normal : e.normal;  // from the other collider toward ours
            for (int i = 0; i < e.pointCount; ++i) scratch_.contacts.push_back({e.points[i], n});
        }
        const auto& comps = target->components();
        size_t n = comps.size();
        for (size_t k = 0; k < n && k < comps.size(); ++k) {
            Component* c = comps[k].get();
            if (trigger) {
                switch (kind) {
                    case ContactEvent::Kind::Enter: c->onTriggerEnter(*other); break;
                    case ContactEvent::Kind::Stay: c->onTriggerStay(*other); break;
                    case ContactEvent::Kind::Exit: c->onTriggerExit(*other); break;
                }
            } else {
                switch (kind) {
                    case ContactEvent::Kind::Enter: c->onCollisionEnter(scratch_); break;
                    case ContactEvent::Kind::Stay: c->onCollisionStay(scratch_); break;
                    case ContactEvent::Kind::Exit: c->onCollisionExit(scratch_); break;
                }
            }
        }
    }
}

void PhysicsSystem::onLayerChanged(GameObject& go) {
    for (Collider2D* c : go.getComponents<Collider2D>()) {
        c->layer_ = go.layer();
        for (b2Fixture* f : c->fixtures_) {
            f->Refilter();
            f->GetBody()->SetAwake(true);
            wakeAround(f);
        }
    }
}

void PhysicsSystem::onSceneUnloaded() {
    // Messages of the old scene's contacts have no one left to hear them.
    pressed_.reset();
    eventCount_ = 0;
}

// ---------------------------------------------------------------- settings

void PhysicsSystem::setLayerCollision(int a, int b, bool collide) {
    if (layers_.collides(a, b) == collide) return;
    layers_.set(a, b, collide);
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext())
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
            if (Collider2D* c = colliderOf(f); c && (c->layer_ == a || c->layer_ == b)) {
                f->Refilter();
                body->SetAwake(true);
            }
}

void PhysicsSystem::ignoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
    if (!a || !b || a == b) return;
    if (ignore) ignored_.insert(keyOf(a, b));
    else ignored_.erase(keyOf(a, b));
    for (Collider2D* c : {a, b})
        for (b2Fixture* f : c->fixtures_) {
            f->Refilter();
            f->GetBody()->SetAwake(true);
        }
}

bool PhysicsSystem::isIgnoring(const Collider2D* a, const Collider2D* b) const {
    return a && b && ignored_.count(keyOf(a, b));
}

void PhysicsSystem::setGravity(Vec2 g) {
    if (!finite(g)) return;
    world_->SetGravity(toB2(g));
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

Vec2 PhysicsSystem::gravity() const { return fromB2(world_->GetGravity()); }

// ---------------------------------------------------------------- queries

Collider2D* PhysicsSystem::overlapPoint(Vec2 p, unsigned mask) const {
    if (!finite(p)) return nullptr;
    Collect q;
    b2AABB box;
    box.lowerBound = {p.x - 1e-4f, p.y - 1e-4f};
    box.upperBound = {p.x + 1e-4f, p.y + 1e-4f};
    world_->QueryAABB(&q, box);
    Collider2D* best = nullptr;
    for (b2Fixture* f : q.found) {
        Collider2D* c = colliderOf(f);
        if (!c || !inMask(c, mask) || !f->TestPoint(toB2(p))) continue;
        if (!best || c->id_ > best->id_) best = c;
    }
    return best;
}

std::vector<Collider2D*> PhysicsSystem::overlapCircle(Vec2 centre, float r, unsigned mask) const {
    std::vector<Collider2D*> out;
    if (!finite(centre) || !std::isfinite(r) || r < 0) return out;
    if (r == 0) {
        if (Collider2D* c = overlapPoint(centre, mask)) out.push_back(c);
        return out;
    }
    b2CircleShape circle;
    circle.m_radius = r;
    b2Transform xf(toB2(centre), b2Rot(0));
    Collect q;
    b2AABB box;
    box.lowerBound = {centre.x - r, centre.y - r};
    box.upperBound = {centre.x + r, centre.y + r};
    world_->QueryAABB(&q, box);
    for (b2Fixture* f : q.found) {
        Collider2D* c = colliderOf(f);
        if (!c || !inMask(c, mask)) continue;
        if (std::find(out.begin(), out.end(), c) != out.end()) continue;
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i)
            if (b2TestOverlap(&circle, 0, f->GetShape(), i, xf, f->GetBody()->GetTransform())) {
                out.push_back(c);
                break;
            }
    }
    std::sort(out.begin(), out.end(), [](const Collider2D* a, const Collider2D* b) { return a->id_ < b->id_; });
    return out;
}

RaycastHit2D PhysicsSystem::linecast(Vec2 from, Vec2 to, unsigned mask) const {
    RaycastHit2D hit;
    if (!finite(from) || !finite(to)) return hit;
    Vec2 d = to - from;
    float length = d.length();
    if (length < 1e-6f) return hit;
    // A collider around the start is the first thing the line meets (Box2D's ray skips it).
    if (Collider2D* inside = overlapPoint(from, mask)) {
        hit.collider = inside;
        hit.point = from;
        hit.normal = -(d / length);
        return hit;
    }
    ClosestRay ray(mask);
    world_->RayCast(&ray, toB2(from), toB2(to));
    if (!ray.collider) return hit;
    hit.collider = ray.collider;
    hit.point = fromB2(ray.point);
    hit.normal = fromB2(ray.normal);
    hit.fraction = ray.fraction;
    hit.distance = ray.fraction * length;
    return hit;
}

bool PhysicsSystem::linecastHits(Vec2 from, Vec2 to, unsigned mask) const {
    if (!finite(from) || !finite(to) || (to - from).length() < 1e-6f) return false;
    const b2BroadPhase& broadPhase = world_->GetContactManager().m_broadPhase;
    AnyRay ray(broadPhase, mask);
    b2RayCastInput input{toB2(from), toB2(to), 1};
    broadPhase.RayCast(&ray, input);
    if (ray.hit) return true;
    // A collider around the start counts too (Box2D's ray skips it).
    AnyPoint inside(toB2(from), mask);
    b2AABB box;
    box.lowerBound = {from.x - 1e-4f, from.y - 1e-4f};
    box.upperBound = {from.x + 1e-4f, from.y + 1e-4f};
    world_->QueryAABB(&inside, box);
    return inside.hit;
}

RaycastHit2D PhysicsSystem::raycast(Vec2 origin, Vec2 direction, float distance, unsigned mask) const {
    Vec2 n = direction.normalized();
    if (n.sqrLength() == 0 || !(distance > 0)) return {};
    distance = std::min(distance, 1e6f);
    return linecast(origin, origin + n * distance, mask);
}

// ---------------------------------------------------------------- pointer

void PhysicsSystem::pointerDown(Vec2 p) {
    pressed_.reset();
    Collider2D* c = overlapPoint(p, pointerMask_);
    if (!c) return;
    GameObject& go = c->gameObject();
    pressed_ = Ref<GameObject>(&go);
    World::CallbackScope scope(engineWorld_);
    const auto& comps = go.components();
    for (size_t k = 0, n = comps.size(); k < n && k < comps.size(); ++k)
        if (comps[k]->isActiveAndEnabled()) comps[k]->onPointerDown();
}

void PhysicsSystem::pointerUp(Vec2) {
    GameObject* go = pressed_.get();
    pressed_.reset();
    if (!go || go->isDestroyRequested() || !go->activeInHierarchy()) return;
    World::CallbackScope scope(engineWorld_);
    const auto& comps = go->components();
    for (size_t k = 0, n = comps.size(); k < n && k < comps.size(); ++k)
        if (comps[k]->isActiveAndEnabled()) comps[k]->onPointerUp();
}

}  // namespace engine
