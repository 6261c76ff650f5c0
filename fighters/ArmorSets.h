#pragma once
// The seven armour sets and six shields a fighter can put on, as one table each: what the kinds
// differ in (templates of the armour record, where each piece sits, the walk speed they leave).
// The fighter's pick-ups read these; content reads the same offsets to draw the pieces so that
// they land on their limbs.
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "fighters/interfaces/BodyPart.h"
#include "state/Armor.h"
#include "state/ItemTypes.h"

namespace game {

// Walk-animation speeds by fighter kind.
struct KindSpeeds {
    float android, bambo, ragdoll;
};

// Where a piece goes, added to its body piece's position. A mirrored offset changes the sign of
// x when the fighter faces left; the others are the same either way.
struct PieceOffset {
    float x = 0, y = 0;
    bool mirrors = false;
    engine::Vec2 at(bool faceRight) const { return {mirrors && !faceRight ? -x : x, y}; }
};

// The pieces of a set are alike for the two limbs of a pair.
enum class PieceGroup { Head, UpHand, LowerHand, Body1, Body2, Body3, UpLeg, LowerLeg };
inline constexpr int kPieceGroupCount = 8;
PieceGroup pieceGroup(BodyPart part);

struct ArmorSet {
    ItemTypeArmor kind;
    std::string_view operation;                         // the set's operation as the fighter names it
    std::string_view prefix;                            // of its templates' fields in the armour record
    bool upperLegs;                                     // the Roman set has none
    std::array<PieceOffset, kPieceGroupCount> offsets;  // by PieceGroup
    std::optional<KindSpeeds> speeds;                   // none: the walk keeps its speed

    bool has(BodyPart part) const;
    PieceOffset offset(BodyPart part) const { return offsets[static_cast<int>(pieceGroup(part))]; }
};

struct ShieldSet {
    ItemTypeShield kind;
    std::string_view operation;
    engine::Template Armor::*held;  // the held shield's template
    std::optional<KindSpeeds> speeds;
};

std::span<const ArmorSet> armorSets();
std::span<const ShieldSet> shieldSets();
// Null for a kind the tables do not list.
const ArmorSet* armorSet(ItemTypeArmor kind);
const ShieldSet* shieldSet(ItemTypeShield kind);

// The body pieces in the order the sets dress them.
std::span<const BodyPart> armorOrder();
// The piece's role as the armour record's field names spell it ("Head", "Uphandleft", ...).
std::string_view armorRoleName(BodyPart part);
// The record field holding the set's template for a piece; null when the set has no such piece.
engine::Template Armor::*armorPieceField(const ArmorSet& set, BodyPart part);

}  // namespace game
