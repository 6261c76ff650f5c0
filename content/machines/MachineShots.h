#pragma once
// The machines' projectiles, a Left and a Right one each, on the side's projectile layer, with
// the damage of assets/data/machines.json: the ballista's bolt (flies by script on a kinematic
// body), the hwacha's arrow, the canon's ball, the panzer's shell and the trebuchet's stone.
namespace engine {
class World;
}

namespace content::machines {

void registerMachineShots(engine::World& world);

}  // namespace content::machines
