/*
 * Holds one table row per side and finds a row by side, or a side by layer. A row names its own
 * side's layers and tags, except contactDamageTag, which is the other side's body tag.
 */
#include "state/Side.h"

#include "state/GameLayers.h"

namespace game {

namespace {
// clang-format off
constexpr SideInfo kSides[] = {
    {Side::Left, "Left", "_L",
     layer::PlayerLeft, layer::WeaponLeft, layer::MachineLeft, layer::PetLeft, layer::BulletLeft,
     layer::bit(layer::PlayerLeft) | layer::bit(layer::MachineLeft),
     tag::FighterLeft, tag::BodyLeft, tag::BodyRight,
     tag::MeleeItemLeft, tag::HeldMeleeLeft, tag::RangedItemLeft, tag::HeldRangedLeft,
     tag::ShieldItemLeft, tag::HeldShieldLeft, tag::ArmorItemLeft, tag::HeldArmorLeft,
     tag::PetLeft, tag::HeldPetLeft,
     {0.24f, 0.62f, 0.30f, 1}, {60, 200, 80}},
    {Side::Right, "Right", "_R",
     layer::PlayerRight, layer::WeaponRight, layer::MachineRight, layer::PetRight, layer::BulletRight,
     layer::bit(layer::PlayerRight) | layer::bit(layer::MachineRight),
     tag::FighterRight, tag::BodyRight, tag::BodyLeft,
     tag::MeleeItemRight, tag::HeldMeleeRight, tag::RangedItemRight, tag::HeldRangedRight,
     tag::ShieldItemRight, tag::HeldShieldRight, tag::ArmorItemRight, tag::HeldArmorRight,
     tag::PetRight, {},  // Right fighters never take a pet
     {0.78f, 0.24f, 0.24f, 1}, {220, 60, 60}},
};
// clang-format on
}  // namespace

// The row is chosen by position, so Left must stay first in kSides. The reference is to static
// data and stays valid.
const SideInfo& sideInfo(Side s) { return kSides[s == Side::Left ? 0 : 1]; }

// Relies on no layer standing in both rows; if one did, Left would win.
std::optional<Side> sideOfLayer(int l) {
    for (const SideInfo& s : kSides)
        if (l == s.fighterLayer || l == s.heldLayer || l == s.machineLayer || l == s.petLayer || l == s.bulletLayer)
            return s.side;
    return std::nullopt;
}

// Compares heldLayer alone, unlike sideOfLayer, which accepts five layers per side.
std::optional<Side> sideHolding(int l) {
    for (const SideInfo& s : kSides)
        if (l == s.heldLayer) return s.side;
    return std::nullopt;
}

}  // namespace game
