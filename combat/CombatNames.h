#pragma once
// The shared tags the weapons and projectiles test, and the method names their repeated calls go
// by. What belongs to a side (its layers and tags) is the side table's, state/Side.h.
#include <string_view>

#include "state/GameLayers.h"

namespace game::combat {

// Where a projectile shows its hit effect.
inline constexpr std::string_view kHitEffectTag = game::tag::HitEffect;

// Repeated and delayed calls by name.
inline constexpr const char* kFireBurst = "FireBurst";
inline constexpr const char* kFireShot = "FireShot";
inline constexpr const char* kFireAimed = "FireAimed";
inline constexpr const char* kFireThrow = "FireThrow";
inline constexpr const char* kFireStream = "FireStream";

}  // namespace game::combat

// Names the item objects look things up by. Which side a layer or tag belongs to is the side
// table's (state/Side.h).
namespace game::combat_names {

// The child of a melee weapon that works only once the weapon is gripped (the cerberus's bite).
inline constexpr const char* kGrippedPart = "Heads";

// The delayed call by which an untaken item removes itself.
inline constexpr const char* kDespawnIfNotPicked = "DespawnIfNotPicked";
// The animation event of the trap's snap that plays its sound.
inline constexpr const char* kAudioOn = "AudioOn";

}  // namespace game::combat_names
