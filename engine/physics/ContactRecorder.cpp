#include "engine/physics/ContactRecorder.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

namespace {
const Collider2D* owner(b2Fixture* f) { return reinterpret_cast<const Collider2D*>(f->GetUserData().pointer); }
}  // namespace

bool ContactRecorder::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const Collider2D* ca = owner(a);
    const Collider2D* cb = owner(b);
    if (!ca || !cb) return true;
    return sys_.shouldCollide(ca, cb);
}

void ContactRecorder::BeginContact(b2Contact* contact) { sys_.contactBegan(contact); }
void ContactRecorder::EndContact(b2Contact* contact) { sys_.contactEnded(contact); }

}  // namespace engine
