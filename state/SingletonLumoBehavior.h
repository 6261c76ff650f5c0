#pragma once
// A per-scene object found, or created, the first time somebody asks for it.
//
// While a scene is being torn down the lookup never creates: destruction steps of the old scene
// must not leave a fresh object behind that the next scene's own object would then meet as a
// duplicate. The cache is a handle, so an object destroyed with its scene reads as none.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace game {

template <class T>
class SingletonLumoBehavior : public engine::Component {
public:
    // The cached object, else the first live one in the world, else a new object named `T::kTypeName`.
    // Null only while the world is being torn down (or without a world).
    static T* Instance() {
        if (T* cached = instance_.get(); cached && !cached->gameObject().isDestroyRequested()) return cached;
        instance_.reset();
        engine::World* w = engine::World::current();
        if (!w) return nullptr;
        if (T* found = w->findObjectOfType<T>(true)) {
            instance_ = engine::Ref<T>(found);
            return found;
        }
        if (w->isTearingDown()) return nullptr;
        auto* go = engine::GameObject::create(T::kTypeName);
        T* made = go->template addComponent<T>();
        instance_ = engine::Ref<T>(made);
        return made;
    }

    void awake() override {
        T* cached = instance_.get();
        if (cached && cached != static_cast<T*>(this) && !cached->gameObject().isDestroyRequested())
            engine::destroy(&gameObject());
    }
    // The cache follows the scene: the next scene looks its own object up afresh.
    void onDestroy() override {
        if (instance_.get() == static_cast<T*>(this)) instance_.reset();
    }

private:
    static inline engine::Ref<T> instance_;
};

}  // namespace game
