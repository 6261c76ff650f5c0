/*
 * Creates objects through the current world, attaches their components and carries active changes
 * down the transform tree. An object is active when its own flag and its parent's state are both
 * on, and the result is cached per object. Layer and active changes are passed on to the world.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Assert.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"

namespace engine {

GameObject* GameObject::create(std::string name, Transform* parent) {
    return World::current()->createObject(std::move(name), parent);
}

GameObject::GameObject(World& w, std::string name) : world_(&w), name_(std::move(name)) {}

GameObject::~GameObject() {
    touchHierarchy();
    // Components go before the object, the transform last: others may read it while they go.
    while (!components_.empty()) components_.pop_back();
    expire();
}

void GameObject::setLayer(int layer) {
    if (!ENGINE_ASSERT(layer >= 0 && layer < Layers::kCount, "layer index out of range")) return;
    if (layer == layer_) return;
    layer_ = layer;
    world_->notifyLayerChanged(*this);
}

void GameObject::attach(std::unique_ptr<Component> c) {
    c->owner_ = this;
    touchHierarchy();
    Component* raw = c.get();
    components_.push_back(std::move(c));
    // The first transform attached becomes the object's own; a later one does not replace it.
    if (auto* t = dynamic_cast<Transform*>(raw)) {
        raw->callbacks_ = false;
        if (!transform_) transform_ = t;
    }
    // Comes last, so the world sees the owner, callback flag and transform already set.
    world_->registerComponent(raw);
}

void GameObject::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    // A root has no parent to hold it back, so it counts as having an active one.
    Transform* p = transform_->parent();
    refreshActive(p ? p->gameObject().activeInHierarchy() : true);
}

void GameObject::refreshActive(bool parentActive) {
    bool now = activeSelf_ && parentActive;
    // Switching on a child of an inactive parent gives true && false, no change, so its subtree is
    // left alone.
    if (now == activeInHierarchy_) return;
    touchHierarchy();
    // The steps this runs may destroy this object: that waits until the whole subtree is done.
    World::CallbackScope scope(*world_);
    // Stored before the steps run, so they read the new state.
    activeInHierarchy_ = now;
    if (now) world_->onActivated(*this);
    else world_->onDeactivated(*this);
    for (int i = 0; i < transform_->childCount(); ++i) transform_->child(i)->gameObject().refreshActive(now);
}

}  // namespace engine
