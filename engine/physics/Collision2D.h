#pragma once
// What a collision message tells the receiving component.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct ContactPoint2D {
    Vec2 point;   // world space
    Vec2 normal;  // points from the other collider toward ours
};

struct Collision2D {
    Collider2D* collider = nullptr;        // the other collider
    Collider2D* otherCollider = nullptr;   // ours
    GameObject* gameObject = nullptr;      // the other collider's object
    Rigidbody2D* rigidbody = nullptr;      // the other collider's body, or null when it is static
    Vec2 relativeVelocity;                 // the other body's velocity minus ours
    std::vector<ContactPoint2D> contacts;  // empty on exit and for triggers
};

}  // namespace engine
