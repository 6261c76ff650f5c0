#pragma once
// dynamic_cast from a component to T, for the component lookups. A failed cast to an interface
// walks the component's whole class tree, and a contact handler asks each component of a touched
// piece for several interfaces: whether a class converts to T never changes, so the answer is kept
// per class and only a component that does convert is cast.
#include <type_traits>
#include <typeinfo>

#include "engine/core/Component.h"

namespace engine {

template <class T>
T* componentCast(Component* c) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return c;
    } else {
        // Per thread and per T, zero-initialised (no constructor to run at each use); a class past
        // the last slot is cast each time.
        constexpr int kSlots = 48;
        thread_local const std::type_info* classes[kSlots];
        thread_local bool converts[kSlots];
        thread_local int known;
        const std::type_info* type = &typeid(*c);
        for (int i = 0; i < known; ++i)
            if (classes[i] == type) return converts[i] ? dynamic_cast<T*>(c) : nullptr;
        T* t = dynamic_cast<T*>(c);
        if (known < kSlots) {
            classes[known] = type;
            converts[known] = t != nullptr;
            ++known;
        }
        return t;
    }
}

}  // namespace engine
