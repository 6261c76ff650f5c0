#pragma once
// The game's physics layers, the tags that tell sides and item groups apart, and which layers
// may touch which (docs/layers.md is the same plan as one table). content/ applies the plan to
// the world; every game folder may read it.
//
// A side's objects are told apart by tag and layer: Left is "...Left"/"..._L", Right "...Right"/"..._R".
#include <string_view>

namespace game {

namespace layer {
// Indices of the named layers.
inline constexpr int Default = 0;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int UI = 5;
inline constexpr int Ground = 8;
inline constexpr int PlayerLeft = 9;    // body pieces of Left fighters
inline constexpr int PlayerRight = 10;  // body pieces of Right fighters
inline constexpr int WeaponLeft = 11;   // what a Left fighter holds or rides (weapons, shield, horse)
inline constexpr int WeaponRight = 12;
inline constexpr int Item = 13;         // items lying on the field, either side
inline constexpr int MachineLeft = 14;  // siege machines and the dragon
inline constexpr int MachineRight = 15;
inline constexpr int PetLeft = 16;  // pets and mounts not yet taken
inline constexpr int PetRight = 17;
inline constexpr int BulletLeft = 18;  // projectiles fired by the Left side
inline constexpr int BulletRight = 19;
inline constexpr int Hazard = 20;     // traps and land mines: they touch fighters, not machines
inline constexpr int TouchArea = 21;  // the two tap halves; touches nothing
inline constexpr int Flame = 22;      // the dragon's fire: fighters, pets and machines of both sides

// Names, as the engine looks layers up.
inline constexpr std::string_view DefaultName = "Default";
inline constexpr std::string_view IgnoreRaycastName = "Ignore Raycast";
inline constexpr std::string_view UIName = "UI";
inline constexpr std::string_view GroundName = "Ground";
inline constexpr std::string_view PlayerLeftName = "PlayerLeft";
inline constexpr std::string_view PlayerRightName = "PlayerRight";
inline constexpr std::string_view WeaponLeftName = "WeaponLeft";
inline constexpr std::string_view WeaponRightName = "WeaponRight";
inline constexpr std::string_view ItemName = "Item";
inline constexpr std::string_view MachineLeftName = "MachineLeft";
inline constexpr std::string_view MachineRightName = "MachineRight";
inline constexpr std::string_view PetLeftName = "PetLeft";
inline constexpr std::string_view PetRightName = "PetRight";
inline constexpr std::string_view BulletLeftName = "BulletLeft";
inline constexpr std::string_view BulletRightName = "BulletRight";
inline constexpr std::string_view HazardName = "Hazard";
inline constexpr std::string_view TouchAreaName = "TouchArea";
inline constexpr std::string_view FlameName = "Flame";

// Bit of one layer, for cast masks.
constexpr unsigned bit(int index) { return 1u << index; }
}  // namespace layer

namespace tag {
inline constexpr std::string_view Untagged = "Untagged";

// Root object of a fighter (enemy searches; child 1 of it is the distance reference).
inline constexpr std::string_view FighterLeft = "Player_L";
inline constexpr std::string_view FighterRight = "Player_R";
// Body pieces. A piece hurts a piece of the other side on bare-handed contact (the side table's
// contact-damage tag).
inline constexpr std::string_view BodyLeft = "Body_L";
inline constexpr std::string_view BodyRight = "Body_R";

// Items lying on the field, per side, and the tag each gets once taken.
inline constexpr std::string_view MeleeItemLeft = "Stab_L";
inline constexpr std::string_view MeleeItemRight = "Stab_R";
inline constexpr std::string_view HeldMeleeLeft = "StabHeld_L";
inline constexpr std::string_view HeldMeleeRight = "StabHeld_R";
inline constexpr std::string_view RangedItemLeft = "Gun_L";
inline constexpr std::string_view RangedItemRight = "Gun_R";
inline constexpr std::string_view HeldRangedLeft = "GunHeld_L";
inline constexpr std::string_view HeldRangedRight = "GunHeld_R";
inline constexpr std::string_view ShieldItemLeft = "Shield_L";
inline constexpr std::string_view ShieldItemRight = "Shield_R";
inline constexpr std::string_view HeldShieldLeft = "ShieldHeld_L";
inline constexpr std::string_view HeldShieldRight = "ShieldHeld_R";
inline constexpr std::string_view ArmorItemLeft = "Armor_L";
inline constexpr std::string_view ArmorItemRight = "Armor_R";
inline constexpr std::string_view HeldArmorLeft = "ArmorHeld_L";
inline constexpr std::string_view HeldArmorRight = "ArmorHeld_R";
inline constexpr std::string_view PetLeft = "Pet_L";
inline constexpr std::string_view PetRight = "Pet_R";
inline constexpr std::string_view HeldPetLeft = "PetHeld_L";

// The field.
inline constexpr std::string_view Ground = "Ground";
inline constexpr std::string_view Kill = "Kill";                // solid kill zone
inline constexpr std::string_view KillTrigger = "KillTrigger";  // kill zone as a trigger
inline constexpr std::string_view HitEffect = "HitEffect";      // where projectiles show a hit
}  // namespace tag

// Whether two layers touch in the game's plan (what content::applyLayers gives the physics).
bool layersTouch(int a, int b);

}  // namespace game
