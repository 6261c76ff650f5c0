#pragma once
// What every Box2D joint definition takes from a joint's frame: the two bodies, their local
// anchors and whether they still collide. Most joints hang the own body on the connected one
// (own as body B); a wheel joint turns it around (own as body A, its axis in the own body).
#include "engine/physics/B2Convert.h"
#include "engine/physics/Joint2D.h"

namespace engine::jointDefinition {

enum class Own { AsBodyA, AsBodyB };

template <class Definition, class Frame>
void fill(Definition& d, const Frame& f, Own own = Own::AsBodyB) {
    const bool ownFirst = own == Own::AsBodyA;
    d.bodyA = ownFirst ? f.own : f.connected;
    d.bodyB = ownFirst ? f.connected : f.own;
    d.localAnchorA = toB2(ownFirst ? f.ownAnchor : f.connectedAnchor);
    d.localAnchorB = toB2(ownFirst ? f.connectedAnchor : f.ownAnchor);
    d.collideConnected = f.collide;
}

}  // namespace engine::jointDefinition
