/*
 * Holds an object's identity, active state and components, and finds components by type.
 * addComponent builds the component, works out at compile time which frame passes and physics
 * messages its class overrides, then hands it to attach, which takes ownership and registers it
 * with the world. Lookups go through the component list, or along the transform tree, and leave
 * out components marked for destruction. The tree walks start from transform_, so the object must
 * have its transform by then.
 */
#pragma once
// A named object in the scene: tag, layer, active flag, a transform and components.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

// The constructor is private, so callers obtain objects through create(). The object owns its
// components, the transform among them; world_ and transform_ are plain pointers that own nothing.
class GameObject final : public Object {
public:
    // Creates an object in the current world, optionally under a parent (local placement zero).
    static GameObject* create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool on);

    bool isDestroyRequested() const { return destroyRequested_; }

    // Rises whenever an object or component is added, marked to go or gone, an object turns on or
    // off or changes parent, or a component is switched: what caches a walk of the hierarchy (the
    // UI's layout) checks it, with the transforms' change stamps for moves.
    static uint64_t hierarchyStamp() { return hierarchyStamp_; }
    // One count serves all objects, so a change anywhere makes each cached walk look stale, not
    // just those around this object.
    static void touchHierarchy() { ++hierarchyStamp_; }
    World& world() const { return *world_; }
    Transform& transform() const { return *transform_; }

    template <class T, class... A>
    T* addComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        // Both masks start at 0xff, meaning everything is overridden. They are narrowed before
        // attach because attach registers the component with the world.
        raw->lists_ = framePassesOf<T>();
        raw->messages_ = contactMessagesOf<T>();
        attach(std::move(c));
        return raw;
    }
    template <class T>
    T* getComponent() const {
        // The first match in the order of attachment wins. A component marked for destruction is
        // still stored here until it is removed, so it has to be skipped by its flag.
        for (auto& c : components_)
            if (!c->destroyRequested_)
                if (auto* t = componentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        // The pointers are borrowed: the objects keep ownership, and a pointer dangles once its
        // component is gone.
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroyRequested_)
                if (auto* t = componentCast<T>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then its children depth-first.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        // An inactive object is passed over, but the walk still goes on to its children, each
        // judged by its own state.
        if (includeInactive || activeInHierarchy_)
            if (auto* t = getComponent<T>()) return t;
        for (int i = 0; i < transform_->childCount(); ++i)
            if (auto* t = transform_->child(i)->gameObject().getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* getComponentInParent() const {
        // Starts at this object, so its own component wins over an ancestor's. Active state plays
        // no part.
        for (Transform* t = transform_; t; t = t->parent())
            if (auto* c = t->gameObject().getComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    friend class Transform;
    friend class Component;
    // The update passes T overrides: a component without one stays off that pass's list.
    template <class T>
    static constexpr uint8_t framePassesOf() {
        using Step = void (Component::*)();
        // When T inherits update untouched, &T::update has the type of Component's member; an
        // override in T or in a class between them changes that type. This needs the overrides to
        // be public and not overloaded, or the address cannot be taken. The callback bit is set
        // for each class: one overriding only update gets 1 + 4 = 5.
        uint8_t m = 1u << kCallbackList;
        if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), Step>) m |= 1u << kFixedUpdateList;
        if constexpr (!std::is_same_v<decltype(&T::update), Step>) m |= 1u << kUpdateList;
        if constexpr (!std::is_same_v<decltype(&T::lateUpdate), Step>) m |= 1u << kLateUpdateList;
        return m;
    }
    // The physics messages T overrides: dispatch calls no handler that does nothing.
    template <class T>
    static constexpr uint8_t contactMessagesOf() {
        using Hit = void (Component::*)(const Collision2D&);
        using Touch = void (Component::*)(Collider2D&);
        // Works by the same type comparison. A class overriding only onTriggerStay gets the
        // trigger bit and the stay bit, 2 + 4 = 6; one overriding only onCollisionEnter gets 1.
        uint8_t m = 0;
        if constexpr (!std::is_same_v<decltype(&T::onCollisionEnter), Hit> ||
                      !std::is_same_v<decltype(&T::onCollisionStay), Hit> ||
                      !std::is_same_v<decltype(&T::onCollisionExit), Hit>)
            m |= Component::kHearsCollisions;
        if constexpr (!std::is_same_v<decltype(&T::onTriggerEnter), Touch> ||
                      !std::is_same_v<decltype(&T::onTriggerStay), Touch> ||
                      !std::is_same_v<decltype(&T::onTriggerExit), Touch>)
            m |= Component::kHearsTriggers;
        if constexpr (!std::is_same_v<decltype(&T::onCollisionStay), Hit> ||
                      !std::is_same_v<decltype(&T::onTriggerStay), Touch>)
            m |= Component::kHearsStays;
        return m;
    }
    GameObject(World& w, std::string name);
    void attach(std::unique_ptr<Component> c);
    void refreshActive(bool parentActive);
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        // One output vector is passed through the whole recursion, so results come parent first,
        // then each child's subtree in child order.
        if (includeInactive || activeInHierarchy_) {
            auto mine = getComponents<T>();
            out.insert(out.end(), mine.begin(), mine.end());
        }
        for (int i = 0; i < transform_->childCount(); ++i)
            transform_->child(i)->gameObject().collectInChildren<T>(out, includeInactive);
    }

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    inline static uint64_t hierarchyStamp_ = 0;
    bool activeSelf_ = true;
    // Cached result of activeSelf_ and the parent's state, recomputed by refreshActive, so reading
    // it needs no walk up the tree.
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    bool persistent_ = false;
    size_t slot_ = 0;
    // Points at an entry of components_; null until the first transform is attached.
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

// Defined here because the body needs the complete GameObject, which Component.h only declares.
template <class T>
T* Component::getComponent() const {
    return owner_->getComponent<T>();
}

}  // namespace engine
