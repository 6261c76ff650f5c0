#pragma once
// One registered object per type: the first object of T registers itself when it is created, a
// later one destroys its own host object. Instance reads none once the registered object is gone.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace game {

template <class T>
class Singleton : public engine::Component {
public:
    // The registered object of type T, or none (also none once its object is being destroyed, so
    // destruction steps during a scene teardown never reach a controller that is on its way out).
    static T* Instance() {
        T* t = instance_.get();
        return (t && !t->gameObject().isDestroyRequested()) ? t : nullptr;
    }

    // Set-up hook, run once right after registration by the base's creation step.
    virtual void Init() {}

    void awake() override { creationStep(); }
    void onDestroy() override {
        if (instance_.get() == self()) instance_.reset();
        destructionStep();
    }

protected:
    // Replaced by the persistent variant; derived classes keep the destruction step as it is.
    virtual void creationStep() {
        T* current = Instance();
        if (!current) {
            instance_ = engine::Ref<T>(self());
            Init();
        } else if (current != self()) {
            engine::destroy(&gameObject());
        }
    }
    // Extra clean-up of a derived class; the unregistering above always runs first.
    virtual void destructionStep() {}

    T* self() { return static_cast<T*>(this); }
    static void setInstance(T* t) { instance_ = engine::Ref<T>(t); }

private:
    static inline engine::Ref<T> instance_;
};

// The variant kept across scene loads: the first object survives every load, duplicates destroy
// themselves, and Init is not run.
template <class T>
class PersistentSingleton : public Singleton<T> {
protected:
    void creationStep() override {
        T* current = Singleton<T>::Instance();
        if (!current) {
            engine::world().dontDestroyOnLoad(&this->gameObject());
            Singleton<T>::setInstance(this->self());
        } else if (current != this->self()) {
            engine::destroy(&this->gameObject());
        }
    }
};

}  // namespace game
