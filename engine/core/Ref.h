#pragma once
// Handles to objects and components that read as none once their target is destroyed.
#include <memory>

#include "engine/core/Assert.h"

namespace engine {

// Base of everything a handle can point at: it owns a life token that dies with it.
class Object {
public:
    Object() : life_(std::make_shared<char>(0)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;
    std::weak_ptr<char> lifeToken() const { return life_; }
    bool isAlive() const { return static_cast<bool>(life_); }

protected:
    // Called when the object is really removed: every handle reads none from here on.
    void expire() { life_.reset(); }

private:
    std::shared_ptr<char> life_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) life_ = target->lifeToken();
    }
    template <class U>
    Ref(const Ref<U>& other) : ptr_(other.rawUnchecked()), life_(other.token()) {}

    T* get() const { return (ptr_ && !life_.expired()) ? ptr_ : nullptr; }
    // Reaching through a handle whose target is gone is a programmer error: test it first.
    T* operator->() const {
        T* p = get();
        ENGINE_ASSERT(p, "dead handle dereferenced");
        return p;
    }
    T& operator*() const {
        T* p = get();
        ENGINE_ASSERT(p, "dead handle dereferenced");
        return *p;
    }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    T* rawUnchecked() const { return ptr_; }
    const std::weak_ptr<char>& token() const { return life_; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> life_;
};

}  // namespace engine
