#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/PhysicsKey.h"

namespace engine {

using detail::kPhysics;

namespace {
Collider2D* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// Whether a fixture is a collider's on one of the mask's layers (read from the fixture itself).
bool inMask(b2Fixture* f, unsigned mask) {
    int l = fixtureLayer(f);
    return f->GetUserData().pointer && l >= 0 && l < 32 && ((mask >> l) & 1u);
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
        if (!inMask(f, mask_)) return -1;
        collider = colliderOf(f);
        point = p;
        normal = n;
        fraction = frac;
        return frac;
    }

private:
    unsigned mask_;
};
// Whether a segment meets any collider of the mask, or starts inside one (Box2D's ray passes
// over a shape around its start). Walks the broad phase itself so that colliders outside the mask
// are passed over before their shapes are tested, and stops at the first hit. Every box that
// holds the start meets the segment, so the walk reaches each collider the start may lie in.
// The test both walks make of each box they reach: a collider of the mask whose shape the segment
// meets or starts inside.
bool segmentMeets(const b2BroadPhase& broadPhase, int32 proxyId, const b2RayCastInput& input, unsigned mask) {
    auto* proxy = static_cast<b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
    b2Fixture* f = proxy->fixture;
    if (!inMask(f, mask)) return false;
    b2RayCastOutput out;
    return f->RayCast(&out, input, proxy->childIndex) || f->TestPoint(input.p1);
}

class AnyRay {
public:
    AnyRay(const b2BroadPhase& broadPhase, unsigned mask) : broadPhase_(broadPhase), mask_(mask) {}
    bool hit = false;
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
        if (!segmentMeets(broadPhase_, proxyId, input, mask_)) return input.maxFraction;
        hit = true;
        return 0;
    }

private:
    const b2BroadPhase& broadPhase_;
    unsigned mask_;
};

// The same question for a level or upright segment: its box is the segment itself, so a box
// query passes over the same branches as the ray's walk with less arithmetic at each, and the
// shapes it reaches are tested as the ray tests them.
class AnyOnAxis {
public:
    AnyOnAxis(const b2BroadPhase& broadPhase, const b2RayCastInput& input, unsigned mask)
        : broadPhase_(broadPhase), input_(input), mask_(mask) {}
    bool hit = false;
    bool QueryCallback(int32 proxyId) {
        hit = segmentMeets(broadPhase_, proxyId, input_, mask_);
        return !hit;
    }

private:
    const b2BroadPhase& broadPhase_;
    const b2RayCastInput& input_;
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
    for (Joint2D* j : joints_) j->systemGone(kPhysics);
    for (Collider2D* c : staticColliders_) c->systemGone(kPhysics);
    for (Rigidbody2D* rb : bodies_) rb->systemGone(kPhysics);
    world_->SetContactListener(nullptr);
    world_->SetContactFilter(nullptr);
}

// ---------------------------------------------------------------- registration

void PhysicsSystem::addBody(Rigidbody2D* rb, const detail::PhysicsKey&) {
    // Kept in depth order, so that a parent's object is placed before its children's.
    rb->refreshDepth(kPhysics);
    auto at = std::upper_bound(bodies_.begin(), bodies_.end(), rb->depth(kPhysics),
                               [](int d, const Rigidbody2D* b) { return d < b->depth(kPhysics); });
    bodies_.insert(at, rb);
}

void PhysicsSystem::removeBody(Rigidbody2D* rb, const detail::PhysicsKey&) {
    auto it = std::find(bodies_.begin(), bodies_.end(), rb);
    if (it != bodies_.end()) bodies_.erase(it);
}

void PhysicsSystem::addStaticCollider(Collider2D* c, const detail::PhysicsKey&) { staticColliders_.push_back(c); }

void PhysicsSystem::removeStaticCollider(Collider2D* c, const detail::PhysicsKey&) {
    auto it = std::find(staticColliders_.begin(), staticColliders_.end(), c);
    if (it != staticColliders_.end()) staticColliders_.erase(it);
}

void PhysicsSystem::addJoint(Joint2D* j, const detail::PhysicsKey&) {
    if (std::find(joints_.begin(), joints_.end(), j) == joints_.end()) joints_.push_back(j);
}

void PhysicsSystem::removeJoint(Joint2D* j, const detail::PhysicsKey&) {
    auto it = std::find(joints_.begin(), joints_.end(), j);
    if (it != joints_.end()) joints_.erase(it);
}

void PhysicsSystem::bodyGone(Rigidbody2D* rb, const detail::PhysicsKey&) {
    for (Joint2D* j : joints_) j->bodyGone(rb, kPhysics);
}

void PhysicsSystem::colliderGone(Collider2D* c, const detail::PhysicsKey&) {
    recorder_.colliderGone(c);
    uint64_t id = c->id(kPhysics);
    if (!ignored_.empty()) std::erase_if(ignored_, [id](const PairKey& k) { return k.lo == id || k.hi == id; });
}

void PhysicsSystem::wakeAround(b2Fixture* f, const detail::PhysicsKey&) {
    Collect q;
    for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) world_->QueryAABB(&q, f->GetAABB(i));
    for (b2Fixture* o : q.found) o->GetBody()->SetAwake(true);
}

// ---------------------------------------------------------------- the step

void PhysicsSystem::fixedStep(float dt) {
    recorder_.beginStep();
    sync();
    prepare(dt);
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    restore();
    writeBack();
    if (engineWorld_.staysHeard()) recorder_.collectStays(*world_);
    dispatch();
}

void PhysicsSystem::sync() {
    syncStaticColliders();
    syncBodies();
    buildJoints();  // last, from the placements game code just set
}

void PhysicsSystem::syncStaticColliders() {
    for (size_t i = 0; i < staticColliders_.size(); ++i) {
        Collider2D* c = staticColliders_[i];
        if (c->movedSinceBuilt(kPhysics)) c->refreshGeometry(kPhysics);
        if (i < staticColliders_.size() && staticColliders_[i] != c) --i;  // it moved under a body
    }
}

void PhysicsSystem::syncBodies() {
    std::vector<Collider2D*> stale;
    for (Rigidbody2D* rb : bodies_) {
        Rigidbody2D::Followed f = rb->followObject(kPhysics);
        if (f.shapeChanged) jointsDirty_ = true;  // its joints take new anchors
        if (f.depthChanged) orderDirty_ = true;
        rb->collectStaleColliders(stale, kPhysics);
    }
    // Refreshing may move colliders between bodies, so it runs after the walk.
    for (Collider2D* c : stale) c->refreshGeometry(kPhysics);
}

void PhysicsSystem::buildJoints() {
    if (!jointsDirty_) return;
    jointsDirty_ = false;
    for (size_t i = 0; i < joints_.size(); ++i)
        if (joints_[i]->needsBuild(kPhysics)) joints_[i]->build(kPhysics);
}

void PhysicsSystem::prepare(float dt) {
    // Moves and frozen axes act as velocities for this one step.
    restore_.clear();
    const Vec2 g = gravity();
    for (Rigidbody2D* rb : bodies_)
        if (rb->prepareStep(dt, g, kPhysics)) restore_.push_back(rb);
}

void PhysicsSystem::restore() {
    for (Rigidbody2D* rb : restore_) rb->restoreAfterStep(kPhysics);
    restore_.clear();
}

void PhysicsSystem::writeBack() {
    if (orderDirty_) {
        std::stable_sort(bodies_.begin(), bodies_.end(), [](const Rigidbody2D* a, const Rigidbody2D* b) {
            return a->depth(kPhysics) < b->depth(kPhysics);
        });
        orderDirty_ = false;
    }
    // Parents first, so a child's placement is worked out under its parent's new one.
    Rigidbody2D::ParentCache cache;
    for (Rigidbody2D* rb : bodies_) rb->writeBack(cache, kPhysics);
}

// ---------------------------------------------------------------- contacts

bool PhysicsSystem::shouldCollide(const Collider2D* a, const Collider2D* b, const detail::PhysicsKey&) const {
    return shouldCollide(a, a->layer(kPhysics), b, b->layer(kPhysics), kPhysics);
}

bool PhysicsSystem::shouldCollide(const Collider2D* a, int layerA, const Collider2D* b, int layerB,
                                  const detail::PhysicsKey&) const {
    if (!layers_.collides(layerA, layerB)) return false;
    return ignored_.empty() || !ignored_.count(ContactRecorder::keyOf(a, b));
}

void PhysicsSystem::dispatch() {
    if (dispatching_) return;
    dispatching_ = true;
    {
        // One callback for all messages: what handlers destroy goes when the last one returns,
        // and until then a destroyed object hears nothing more.
        World::CallbackScope scope(engineWorld_);
        // Handlers may add events (exits of what they switch off): those go out in this pass too.
        for (size_t i = 0; i < recorder_.eventCount(); ++i) {
            const ContactEvent& e = recorder_.event(i);
            bool bFirst = e.b && e.b->hearsContactsFirst() && !(e.a && e.a->hearsContactsFirst());
            sendContact(i, !bFirst);
            sendContact(i, bFirst);
        }
        recorder_.clearEvents();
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
        const ContactEvent& e = recorder_.event(index);
        Collider2D* ours = sideA ? e.a : e.b;
        if (!ours || !(sideA ? e.b : e.a)) return;
        receivers(ours, targets);
    }
    for (GameObject* target : targets) {
        if (!target) continue;
        // Read again: the previous receiver's handler may have removed either collider.
        const ContactEvent& e = recorder_.event(index);
        Collider2D* ours = sideA ? e.a : e.b;
        Collider2D* other = sideA ? e.b : e.a;
        if (!ours || !other) return;
        if (target->isDestroyRequested() || !target->activeInHierarchy()) continue;
        ContactEvent::Kind kind = e.kind;
        // A handler moved one of them where the other's layer no longer reaches (or made the pair
        // ignore each other): the step met them under the old plan, so only their parting is told.
        if (kind != ContactEvent::Kind::Exit && !shouldCollide(ours, other, kPhysics)) return;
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
            if (!(trigger ? c->hearsTriggers() : c->hearsCollisions())) continue;
            if (kind == ContactEvent::Kind::Stay && !c->hearsStays()) continue;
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
    for (Collider2D* c : go.getComponents<Collider2D>()) c->layerChanged(go.layer(), kPhysics);
}

void PhysicsSystem::onSceneUnloaded() {
    // Messages of the old scene's contacts have no one left to hear them.
    pressed_.reset();
    recorder_.clearEvents();
}

// ---------------------------------------------------------------- settings

void PhysicsSystem::setLayerCollision(int a, int b, bool collide) {
    if (!ENGINE_ASSERT(a >= 0 && a < LayerMatrix::kLayers && b >= 0 && b < LayerMatrix::kLayers,
                       "layer index out of range"))
        return;
    if (layers_.collides(a, b) == collide) return;
    layers_.set(a, b, collide);
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext())
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
            if (Collider2D* c = colliderOf(f); c && (c->layer(kPhysics) == a || c->layer(kPhysics) == b)) {
                f->Refilter();
                body->SetAwake(true);
            }
}

void PhysicsSystem::ignoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
    if (!a || !b || a == b) return;
    if (ignore) ignored_.insert(ContactRecorder::keyOf(a, b));
    else ignored_.erase(ContactRecorder::keyOf(a, b));
    for (Collider2D* c : {a, b}) c->refilter(kPhysics);
}

bool PhysicsSystem::isIgnoring(const Collider2D* a, const Collider2D* b) const {
    return a && b && ignored_.count(ContactRecorder::keyOf(a, b));
}

void PhysicsSystem::setGravity(Vec2 g) {
    if (!ENGINE_ASSERT(finite(g), "non-finite gravity")) return;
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
        if (!inMask(f, mask) || !f->TestPoint(toB2(p))) continue;
        Collider2D* c = colliderOf(f);
        if (!best || c->id(kPhysics) > best->id(kPhysics)) best = c;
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
        if (!inMask(f, mask)) continue;
        Collider2D* c = colliderOf(f);
        if (std::find(out.begin(), out.end(), c) != out.end()) continue;
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i)
            if (b2TestOverlap(&circle, 0, f->GetShape(), i, xf, f->GetBody()->GetTransform())) {
                out.push_back(c);
                break;
            }
    }
    std::sort(out.begin(), out.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->id(kPhysics) < b->id(kPhysics); });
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
    b2RayCastInput input{toB2(from), toB2(to), 1};
    if (from.x == to.x || from.y == to.y) {
        AnyOnAxis query(broadPhase, input, mask);
        b2AABB box;
        box.lowerBound = b2Min(input.p1, input.p2);
        box.upperBound = b2Max(input.p1, input.p2);
        broadPhase.Query(&query, box);
        return query.hit;
    }
    AnyRay ray(broadPhase, mask);
    broadPhase.RayCast(&ray, input);
    return ray.hit;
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
