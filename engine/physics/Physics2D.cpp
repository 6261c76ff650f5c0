/*
 * Forwards static calls to the PhysicsSystem of the world that is current at that moment, looked
 * up anew on each call. Without a current world, setters and pointer events do nothing and queries
 * come back empty or false. A setting lives in that one system, so one made before there is a
 * world is lost.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

namespace {
// Null without a current world, so callers test it before use.
PhysicsSystem* physics() {
    World* w = World::current();
    return w ? &w->system<PhysicsSystem>() : nullptr;
}
}  // namespace

RaycastHit2D Physics2D::linecast(Vec2 from, Vec2 to, unsigned layerMask) {
    auto* p = physics();
    return p ? p->linecast(from, to, layerMask) : RaycastHit2D{};
}

bool Physics2D::linecastHits(Vec2 from, Vec2 to, unsigned layerMask) {
    auto* p = physics();
    return p && p->linecastHits(from, to, layerMask);
}

// The direction's length doesn't matter: from (0, 0), direction (3, 4) with distance 10 casts to
// (6, 8).
RaycastHit2D Physics2D::raycast(Vec2 origin, Vec2 direction, float distance, unsigned layerMask) {
    auto* p = physics();
    return p ? p->raycast(origin, direction, distance, layerMask) : RaycastHit2D{};
}

Collider2D* Physics2D::overlapPoint(Vec2 point, unsigned layerMask) {
    auto* p = physics();
    return p ? p->overlapPoint(point, layerMask) : nullptr;
}

std::vector<Collider2D*> Physics2D::overlapCircle(Vec2 centre, float radius, unsigned layerMask) {
    auto* p = physics();
    return p ? p->overlapCircle(centre, radius, layerMask) : std::vector<Collider2D*>{};
}

void Physics2D::setLayerCollision(int layerA, int layerB, bool collide) {
    if (auto* p = physics()) p->setLayerCollision(layerA, layerB, collide);
}

// False without a world, although a fresh matrix lets all pairs collide.
bool Physics2D::layersCollide(int layerA, int layerB) {
    auto* p = physics();
    return p && p->layersCollide(layerA, layerB);
}

void Physics2D::ignoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
    if (auto* p = physics()) p->ignoreCollision(a, b, ignore);
}

bool Physics2D::isIgnoringCollision(Collider2D* a, Collider2D* b) {
    auto* p = physics();
    return p && p->isIgnoring(a, b);
}

void Physics2D::setGravity(Vec2 g) {
    if (auto* p = physics()) p->setGravity(g);
}

Vec2 Physics2D::gravity() {
    auto* p = physics();
    // The same value PhysicsSystem's constructor gives its world; change both together.
    return p ? p->gravity() : Vec2{0, -9.81f};
}

void Physics2D::setPointerLayers(unsigned mask) {
    if (auto* p = physics()) p->setPointerLayers(mask);
}

unsigned Physics2D::pointerLayers() {
    auto* p = physics();
    return p ? p->pointerLayers() : kAllLayers;
}

void Physics2D::pointerDown(Vec2 worldPoint) {
    if (auto* p = physics()) p->pointerDown(worldPoint);
}

// The system doesn't use the point: the release goes to the object last pressed, if it is still
// active.
void Physics2D::pointerUp(Vec2 worldPoint) {
    if (auto* p = physics()) p->pointerUp(worldPoint);
}

}  // namespace engine
