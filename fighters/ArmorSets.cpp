/*
 * Holds the constant tables of armour sets and shields, and the lookups that read them. A body
 * part is reduced to a piece group to find its offset, and spelled as a role name to find its
 * template. armorPieceField() joins a set's prefix with that role name and looks the result up
 * among the armour record's field names, so prefixes, role names and field names must agree letter
 * for letter.
 */
#include "fighters/ArmorSets.h"

#include <string>
#include <unordered_map>

namespace game {

namespace {

using A = ItemTypeArmor;
using H = ItemTypeShield;
using O = PieceOffset;

// Values are in the order android, bambo, ragdoll. Armour and shields share the first two rows, so
// changing one affects both tables.
constexpr KindSpeeds kHeavy{0.27f, 0.33f, 0.30f};
constexpr KindSpeeds kMedium{0.28f, 0.34f, 0.31f};
constexpr KindSpeeds kRomanShield{0.29f, 0.35f, 0.32f};

// Offsets by group: Head, UpHand, LowerHand, Body1, Body2, Body3, UpLeg, LowerLeg.
// clang-format off
const ArmorSet kArmor[] = {
    {A::MilitaryArmor, "Military_Leather", "Military", true,
     {O{0, 0.2f}, O{0, 0.15f}, O{0, -0.6f}, O{}, O{0.1f, 0, true}, O{0, 0.25f}, O{}, O{0, -0.8f}}, std::nullopt},
    {A::IronArmor, "Armor_Iron", "Iron", true,
     {O{0, 1}, O{0, 0.6f}, O{0, -0.6f}, O{}, O{}, O{}, O{}, O{0.1f, 0}}, kHeavy},
    {A::LeatherArmor, "Armor_Letaher", "Leather", true,
     {O{0, 0.2f}, O{0, 0.6f}, O{}, O{}, O{}, O{}, O{}, O{}}, std::nullopt},
    {A::SamuraiArmor, "Armor_Samurai", "Samurai", true,
     {O{0, 1}, O{0, 0.6f}, O{}, O{}, O{}, O{}, O{}, O{}}, kMedium},
    {A::RomanArmor, "Armor_Roman", "Roman", false,
     {O{-0.4f, 0.4f, true}, O{0, 0.6f}, O{0, -0.2f}, O{}, O{}, O{-0.4f, 0.1f, true}, O{}, O{}}, std::nullopt},
    {A::PersidenArmor, "Armor_Persiden", "Persiden", true,
     {O{0, 0.2f}, O{0, 0.15f}, O{0, -0.4f}, O{}, O{}, O{}, O{}, O{0, -0.8f}}, std::nullopt},
    {A::StarArmor, "Armor_Star", "Star", true,
     {O{0, 0.2f}, O{0, 0.6f}, O{}, O{}, O{}, O{}, O{0, -0.2f}, O{0, -0.8f}}, kMedium},
};

// Shields name their record field directly, so a wrong field fails to compile, whereas an armour
// prefix is only checked by lookup at run time.
const ShieldSet kShields[] = {
    {H::Shield_Iron, "Shield_Iron", &Armor::shield_Iron, kHeavy},
    {H::Shield_Magic, "Shield_Magic", &Armor::shield_Magic, std::nullopt},
    {H::Shield_Police, "Shield_Police", &Armor::shield_Police, kMedium},
    {H::Shield_Power, "Shield_Power", &Armor::shield_Power, kMedium},
    {H::Shield_Roman, "Shield_Roman", &Armor::shield_Roman, kRomanShield},
    {H::Shield_Wooden, "Shield_Wooden", &Armor::shield_Wooden, std::nullopt},
};
// clang-format on

constexpr BodyPart kOrder[] = {
    BodyPart::Head,           BodyPart::UpHandLeft, BodyPart::UpHandRight,  BodyPart::LowerHandLeft,
    BodyPart::LowerHandRight, BodyPart::Body1,      BodyPart::Body2,        BodyPart::Body3,
    BodyPart::UpLegLeft,      BodyPart::UpLegRight, BodyPart::LowerLegLeft, BodyPart::LowerLegRight,
};

}  // namespace

// Left and right limbs share a group. The result indexes ArmorSet::offsets, so the groups must
// stay in step with the order of each row. A value without a case gives Head, which keeps the
// index in range.
PieceGroup pieceGroup(BodyPart part) {
    switch (part) {
    case BodyPart::Head: return PieceGroup::Head;
    case BodyPart::Body1: return PieceGroup::Body1;
    case BodyPart::Body2: return PieceGroup::Body2;
    case BodyPart::Body3: return PieceGroup::Body3;
    case BodyPart::UpHandLeft:
    case BodyPart::UpHandRight: return PieceGroup::UpHand;
    case BodyPart::LowerHandLeft:
    case BodyPart::LowerHandRight: return PieceGroup::LowerHand;
    case BodyPart::UpLegLeft:
    case BodyPart::UpLegRight: return PieceGroup::UpLeg;
    case BodyPart::LowerLegLeft:
    case BodyPart::LowerLegRight: return PieceGroup::LowerLeg;
    }
    return PieceGroup::Head;
}

// False only for the two upper legs of a set without them; UpLegLeft on the Roman set is such a
// case.
bool ArmorSet::has(BodyPart part) const { return upperLegs || pieceGroup(part) != PieceGroup::UpLeg; }

std::span<const ArmorSet> armorSets() { return kArmor; }
std::span<const ShieldSet> shieldSets() { return kShields; }

// The pointer leads into a static table, so it stays valid and must not be freed.
const ArmorSet* armorSet(ItemTypeArmor kind) {
    for (const ArmorSet& s : kArmor)
        if (s.kind == kind) return &s;
    return nullptr;
}

const ShieldSet* shieldSet(ItemTypeShield kind) {
    for (const ShieldSet& s : kShields)
        if (s.kind == kind) return &s;
    return nullptr;
}

std::span<const BodyPart> armorOrder() { return kOrder; }

// The uneven capitals ("Uphandleft" but "UphandRight") are part of the lookup key. Tidying one
// here alone would make armorPieceField() return null for that piece.
std::string_view armorRoleName(BodyPart part) {
    switch (part) {
    case BodyPart::Head: return "Head";
    case BodyPart::Body1: return "Body1";
    case BodyPart::Body2: return "Body2";
    case BodyPart::Body3: return "Body3";
    case BodyPart::UpHandLeft: return "Uphandleft";
    case BodyPart::UpHandRight: return "UphandRight";
    case BodyPart::LowerHandLeft: return "LowerHandLeft";
    case BodyPart::LowerHandRight: return "LowerHandRight";
    case BodyPart::UpLegLeft: return "Uplegleft";
    case BodyPart::UpLegRight: return "UplegRight";
    case BodyPart::LowerLegLeft: return "Lowerlegleft";
    case BodyPart::LowerLegRight: return "LowerlegRight";
    }
    return {};
}

engine::Template Armor::*armorPieceField(const ArmorSet& set, BodyPart part) {
    if (!set.has(part)) return nullptr;
    // Built once, on the first call, then reused. If two fields had the same name, emplace would
    // keep the first.
    static const auto byName = [] {
        std::unordered_map<std::string, engine::Template Armor::*> m;
        for (const ArmorField& f : armorFields()) m.emplace(std::string(f.name), f.field);
        return m;
    }();
    // The Iron set and UpHandLeft give "Iron_Uphandleft". An unknown name yields a null member
    // pointer, which callers must test before applying it to a record.
    auto it = byName.find(std::string(set.prefix) + "_" + std::string(armorRoleName(part)));
    return it == byName.end() ? nullptr : it->second;
}

}  // namespace game
