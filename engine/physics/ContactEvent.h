#pragma once
// A contact change or an ongoing contact, kept from the step until it is dispatched.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;

struct ContactEvent {
    static constexpr int kMaxPoints = 8;
    enum class Kind : uint8_t { Enter, Stay, Exit };
    Kind kind = Kind::Enter;
    bool trigger = false;
    Collider2D* a = nullptr;  // nulled when the collider goes away before dispatch
    Collider2D* b = nullptr;
    Vec2 normal;  // from a toward b
    Vec2 velocityA, velocityB;
    int pointCount = 0;
    Vec2 points[kMaxPoints];
};

}  // namespace engine
