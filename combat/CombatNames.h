#pragma once
// Names the combat objects look things up by. The layer names are the ones the game's layer plan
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
