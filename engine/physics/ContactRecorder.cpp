/*
 * Turns Box2D's contact callbacks into a queue of enter, stay and exit events. pairs_ counts the
 * touching fixture pairs of two colliders, so the first one enters and the last one exits.
 * beginStep() belongs before the world's step and collectStays() after it, because step_ and
 * began_ tell new contacts from lasting ones. Events wait in order until clearEvents().
 */
#include "engine/physics/ContactRecorder.h"

#include <algorithm>

#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/detail/PhysicsKey.h"

namespace engine {

namespace {
Collider2D* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }
}  // namespace

// Ids 7 and 3 give {3, 7} in either order, so both orders find the same entry in pairs_.
ContactRecorder::PairKey ContactRecorder::keyOf(const Collider2D* a, const Collider2D* b) {
    return a->id(detail::kPhysics) < b->id(detail::kPhysics)
               ? PairKey{a->id(detail::kPhysics), b->id(detail::kPhysics)}
               : PairKey{b->id(detail::kPhysics), a->id(detail::kPhysics)};
}

bool ContactRecorder::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const Collider2D* ca = colliderOf(a);
    const Collider2D* cb = colliderOf(b);
    // A fixture without a collider is not filtered here, and BeginContact() records no event for
    // it.
    if (!ca || !cb) return true;
    return sys_.shouldCollide(ca, fixtureLayer(a), cb, fixtureLayer(b), detail::kPhysics);
}

void ContactRecorder::beginStep() {
    ++step_;
    // These raw pointers are only compared with live contacts, not followed, so one whose contact
    // has ended does no harm.
    began_.clear();
}

// Storage grows 64, 128, 256 and is reused after clearEvents(). A reused slot keeps its old values
// except pointCount, so callers must set the rest. The reference lasts only until the next push,
// which may move the vector.
ContactEvent& ContactRecorder::pushEvent() {
    if (eventCount_ == events_.size()) events_.resize(std::max<size_t>(64, events_.size() * 2));
    ContactEvent& e = events_[eventCount_++];
    e.pointCount = 0;
    return e;
}

// Appends to the event, so several contacts can share it, up to kMaxPoints: with 7 points stored,
// a manifold of 2 adds one. The normal is taken while the event has no points.
void ContactRecorder::snapshot(b2Contact* c, ContactEvent& e) {
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    int n = std::min<int>(c->GetManifold()->pointCount, ContactEvent::kMaxPoints - e.pointCount);
    if (e.pointCount == 0) e.normal = fromB2(wm.normal);
    for (int i = 0; i < n; ++i) e.points[e.pointCount++] = fromB2(wm.points[i]);
    e.velocityA = fromB2(c->GetFixtureA()->GetBody()->GetLinearVelocity());
    e.velocityB = fromB2(c->GetFixtureB()->GetBody()->GetLinearVelocity());
}

void ContactRecorder::BeginContact(b2Contact* c) {
    Collider2D* a = colliderOf(c->GetFixtureA());
    Collider2D* b = colliderOf(c->GetFixtureB());
    if (!a || !b) return;
    // A new pair starts at count 0. A circle touching two parts of one collider counts 1, then 2,
    // and only the first sends an enter.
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

void ContactRecorder::EndContact(b2Contact* c) {
    Collider2D* a = colliderOf(c->GetFixtureA());
    Collider2D* b = colliderOf(c->GetFixtureB());
    if (!a || !b) return;
    auto it = pairs_.find(keyOf(a, b));
    // colliderGone() may have dropped the pair already; then no exit is sent.
    if (it == pairs_.end()) return;
    // From 2 to 1 is silent; from 1 to 0 sends the exit.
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

void ContactRecorder::collectStays(b2World& world) {
    // Sorted for the binary search below.
    std::sort(began_.begin(), began_.end());
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        // Resting bodies send no stay messages.
        if (!fa->GetBody()->IsAwake() && !fb->GetBody()->IsAwake()) continue;
        Collider2D* a = colliderOf(fa);
        Collider2D* b = colliderOf(fb);
        if (!a || !b) continue;
        // With one fixture on each side the contact is the whole pair, so began_ answers without a
        // map lookup.
        if (!a->hasSeveralShapes(detail::kPhysics) && !b->hasSeveralShapes(detail::kPhysics)) {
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
            // Found by index, since a push in between may have moved the events.
            ContactEvent& e = events_[p.stayIndex];
            if (e.a == a) snapshot(c, e);  // points of a pair merge only in the same order
            continue;
        }
        p.stayStep = step_;
        // Taken before pushEvent(), which raises the count.
        p.stayIndex = eventCount_;
        ContactEvent& e = pushEvent();
        e.kind = ContactEvent::Kind::Stay;
        e.trigger = p.trigger;
        e.a = a;
        e.b = b;
        snapshot(c, e);
    }
}

void ContactRecorder::colliderGone(const Collider2D* c) {
    // Events are nulled, not removed, so the indexes of the others hold while they are being sent.
    for (size_t i = 0; i < eventCount_; ++i) {
        if (events_[i].a == c) events_[i].a = nullptr;
        if (events_[i].b == c) events_[i].b = nullptr;
    }
    // The collider must still be alive here, as its id is read.
    uint64_t id = c->id(detail::kPhysics);
    std::erase_if(pairs_, [id](const auto& p) { return p.first.lo == id || p.first.hi == id; });
}

}  // namespace engine
