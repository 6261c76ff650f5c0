#pragma once
// Contacts of a physics step, as the messages they become: Box2D's callbacks only record (the
// world is locked while they run), and after the step the touching contacts are added as stays.
// Colliders of several shapes give one message per pair of colliders; the system dispatches them.
#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/ContactEvent.h"

namespace engine {

class Collider2D;
class PhysicsSystem;

class ContactRecorder final : public b2ContactListener, public b2ContactFilter {
public:
    // Two colliders, in id order.
    struct PairKey {
        uint64_t lo, hi;
        bool operator==(const PairKey&) const = default;
    };
    struct PairHash {
        size_t operator()(const PairKey& k) const { return std::hash<uint64_t>()(k.lo * 0x9E3779B97F4A7C15ull ^ k.hi); }
    };
    static PairKey keyOf(const Collider2D* a, const Collider2D* b);

    explicit ContactRecorder(PhysicsSystem& sys) : sys_(sys) {}

    // Box2D's callbacks.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // A step begins: what begins from here on is new in it.
    void beginStep();
    // After the step: the contacts still touching (of awake bodies) that did not begin in it.
    void collectStays(b2World& world);

    // The messages waiting, in order; handlers may add more (exits) while they are sent.
    size_t eventCount() const { return eventCount_; }
    const ContactEvent& event(size_t i) const { return events_[i]; }
    void clearEvents() { eventCount_ = 0; }
    // A collider went: its waiting messages lose it, its pairs are forgotten.
    void colliderGone(const Collider2D* c);

private:
    struct Pair {
        int count = 0;
        bool trigger = false;
        long beganStep = -1;
        long stayStep = -1;
        size_t stayIndex = 0;
    };
    ContactEvent& pushEvent();
    static void snapshot(b2Contact* c, ContactEvent& e);

    PhysicsSystem& sys_;
    std::unordered_map<PairKey, Pair, PairHash> pairs_;
    std::vector<b2Contact*> began_;  // contacts that began in this step
    std::vector<ContactEvent> events_;
    size_t eventCount_ = 0;
    long step_ = 0;
};

}  // namespace engine
