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

// Names the item objects look things up by. The layer names are the ones the game's layer plan
// gives the engine; they are looked up at every contact, so a renamed layer fails loudly in tests
// rather than silently here.
namespace game::combat_names {

// What a fighter holds: a gripped melee weapon sits on its holder's layer and hurts what it touches.
inline constexpr const char* kHeldWeaponLeftLayer = "WeaponLeft";
inline constexpr const char* kHeldWeaponRightLayer = "WeaponRight";
// The fighters' body pieces, per side.
inline constexpr const char* kFighterLeftLayer = "PlayerLeft";
inline constexpr const char* kFighterRightLayer = "PlayerRight";

// The delayed call by which an untaken item removes itself.
inline constexpr const char* kDespawnIfNotPicked = "DespawnIfNotPicked";
// The animation event of the trap's snap that plays its sound.
inline constexpr const char* kAudioOn = "AudioOn";

}  // namespace game::combat_names
