#pragma once
// Physics queries and settings of the current world (a facade over its PhysicsSystem).
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

class Physics2D {
public:
    static constexpr unsigned kAllLayers = ~0u;

    // First collider on the line from `from` to `to` whose layer is in the mask. A collider that
    // contains `from` is hit at distance 0. A zero-length cast hits nothing. Triggers are hit too.
    static RaycastHit2D linecast(Vec2 from, Vec2 to, unsigned layerMask = kAllLayers);
    // Whether linecast would hit anything, at less cost: no closest hit is looked for.
    static bool linecastHits(Vec2 from, Vec2 to, unsigned layerMask = kAllLayers);
    static RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance, unsigned layerMask = kAllLayers);
    // A collider containing the point (the newest when several do), or null.
    static Collider2D* overlapPoint(Vec2 point, unsigned layerMask = kAllLayers);
    // Every collider touching the circle, oldest first.
    static std::vector<Collider2D*> overlapCircle(Vec2 centre, float radius, unsigned layerMask = kAllLayers);

    // The layer collision matrix (all pairs collide at first).
    static void setLayerCollision(int layerA, int layerB, bool collide);
    static bool layersCollide(int layerA, int layerB);
    static void ignoreCollision(Collider2D* a, Collider2D* b, bool ignore = true);
    static bool isIgnoringCollision(Collider2D* a, Collider2D* b);

    static void setGravity(Vec2 g);
    static Vec2 gravity();

    // Pointer presses reach colliders on these layers only (all at first).
    static void setPointerLayers(unsigned mask);
    static unsigned pointerLayers();
    // A press runs onPointerDown of the components of the object whose collider is under the
    // point; the release runs onPointerUp of that same object, wherever it happens.
    static void pointerDown(Vec2 worldPoint);
    static void pointerUp(Vec2 worldPoint);
};

}  // namespace engine
