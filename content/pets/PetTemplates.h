#pragma once
// The pets' templates: horse_L/_R and dragon_L/_R. The other pet kinds are never placed and keep
// their grey boxes.
namespace engine {
class World;
}

namespace content::pets {

void registerPets(engine::World& world);

}  // namespace content::pets
