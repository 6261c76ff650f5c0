#pragma once
// The named layers and tags the weapons and projectiles test, and the method names their
// repeated calls go by. One place, so the layer plan can move without touching the weapons.
#include <string_view>

#include "state/GameLayers.h"

namespace game::combat {

// A held gun belongs to the side whose held-weapon layer it is on (looked up by name).
inline constexpr std::string_view kGunLayerLeft = game::layer::WeaponLeftName;
inline constexpr std::string_view kGunLayerRight = game::layer::WeaponRightName;
// The fighters' body-piece layers (what a thrown stone counts).
inline constexpr std::string_view kFighterLayerLeft = game::layer::PlayerLeftName;
inline constexpr std::string_view kFighterLayerRight = game::layer::PlayerRightName;
// An aimed shot needs a fighter of the other side to exist.
inline constexpr std::string_view kTargetTagLeftGun = game::tag::FighterRight;
inline constexpr std::string_view kTargetTagRightGun = game::tag::FighterLeft;
// Where a projectile shows its hit effect.
inline constexpr std::string_view kHitEffectTag = game::tag::HitEffect;

// Repeated and delayed calls by name.
inline constexpr const char* kFireBurst = "FireBurst";
inline constexpr const char* kFireShot = "FireShot";
inline constexpr const char* kFireAimed = "FireAimed";
inline constexpr const char* kFireThrow = "FireThrow";
inline constexpr const char* kFireStream = "FireStream";

}  // namespace game::combat
