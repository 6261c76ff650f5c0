/*
 * Names the engine's layers and copies the rule of game::layersTouch into the physics collision
 * matrix, so that function decides which layers collide. The names come from the table below,
 * while the matrix covers every layer index, named or not.
 */
#include "content/Layers.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "state/GameLayers.h"

namespace content {

namespace {

using namespace game::layer;

constexpr std::array<std::pair<int, std::string_view>, 18> kNamed = {{
    {Default, DefaultName},
    {IgnoreRaycast, IgnoreRaycastName},
    {UI, UIName},
    {Ground, GroundName},
    {PlayerLeft, PlayerLeftName},
    {PlayerRight, PlayerRightName},
    {WeaponLeft, WeaponLeftName},
    {WeaponRight, WeaponRightName},
    {Item, ItemName},
    {MachineLeft, MachineLeftName},
    {MachineRight, MachineRightName},
    {PetLeft, PetLeftName},
    {PetRight, PetRightName},
    {BulletLeft, BulletLeftName},
    {BulletRight, BulletRightName},
    {Hazard, HazardName},
    {TouchArea, TouchAreaName},
    {Flame, FlameName},
}};

}  // namespace

void applyLayers(engine::World& world) {
    for (auto& [index, name] : kNamed) engine::Layers::define(index, std::string(name));
    // setLayerCollision takes no world, so for a world that is not the current one only the names
    // are set.
    if (engine::World::current() != &world) return;
    // Starting b at a visits each pair once, a layer with itself included: (3, 5) is set and (5,
    // 3) is not visited.
    for (int a = 0; a < engine::Layers::kCount; ++a)
        for (int b = a; b < engine::Layers::kCount; ++b)
            engine::Physics2D::setLayerCollision(a, b, game::layersTouch(a, b));
}

}  // namespace content
