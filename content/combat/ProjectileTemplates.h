#pragma once
// The projectile templates of the ranged weapons, a Left and a Right one per kind, on the side's
// projectile layer, and the hit effects they leave.
#include <string>

#include "state/ItemTypes.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

// "Shot_<Kind>_L" / "Shot_<Kind>_R".
std::string projectileTemplateName(game::ItemTypeRanged kind, bool left);

inline constexpr const char* kSparkEffect = "Fx_Spark";            // a hit where the hit-effect tag is
inline constexpr const char* kBlastEffect = "Fx_Blast";            // a rocket's or grenade's blast
inline constexpr const char* kMagicBurstEffect = "Fx_MagicBurst";  // the magic orb on a body piece

void registerProjectiles(engine::World& world);

// A large blast (the land mine's), seen from across the field: the rocket's blast picture `scale`
// times over, flaring up and fading, with a burst of fire and a rising cloud of smoke on the same
// scale. It goes by itself, as the rocket's does.
engine::GameObject* buildLargeBlast(const char* name, float scale);

}  // namespace content
