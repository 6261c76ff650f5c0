#include "state/SoundFront.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace game {

ISoundFront* soundFront() {
    // Asked for at every hit and step: the found front is kept until its object goes.
    static engine::Ref<engine::Component> cached;
    if (engine::Component* c = cached.get(); c && !c->gameObject().isDestroyRequested())
        if (auto* front = dynamic_cast<ISoundFront*>(c)) return front;
    cached.reset();
    engine::World* w = engine::World::current();
    if (!w) return nullptr;
    ISoundFront* found = w->findObjectOfType<ISoundFront>(true);
    if (found) cached = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(found));
    return found;
}

}  // namespace game
