#pragma once
// First collider met by a cast.
#include "engine/core/Math.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    float fraction = 0;  // of the cast's length
    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
