#pragma once
// Box2D's contact callbacks: they only record, since the world is locked while they run.
#include <box2d/box2d.h>

namespace engine {

class PhysicsSystem;

class ContactRecorder final : public b2ContactListener, public b2ContactFilter {
public:
    explicit ContactRecorder(PhysicsSystem& sys) : sys_(sys) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

private:
    PhysicsSystem& sys_;
};

}  // namespace engine
