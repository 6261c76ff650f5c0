#pragma once
// The 24 wound painters as data: for each fighter kind and piece, the two health thresholds, the
// cells of the wound band and of the lower band, how they are drawn, and what each band sets off.
#include <optional>
#include <vector>

#include "fighters/interfaces/BodyPart.h"
#include "fighters/wounds/CellArea.h"
#include "fighters/wounds/CellSchemes.h"

namespace game::wounds {

enum class WoundKind { Ragdoll = 0, Android = 1, Bambo = 2 };
// A left and a right limb share one painter.
enum class PieceGroup { Head = 0, Body1, Body2, Body3, UpHand, LowHand, UpLeg, LowLeg };
constexpr int kWoundKindCount = 3;
constexpr int kPieceGroupCount = 8;

// What a band sets off after its cells, in table order.
enum class WoundCall {
    TakeHeal,   // start the fighter's bleed-out (once)
    BleedHook,  // the bleeding effect at the piece
    BamboHook,  // Bambo's wound effect: small for a Left fighter, big for a Right one
    Foot,       // the kind's foot painter on the side's foot: speckled in the wound band, torn below
    Dead,       // the fighter dies
    BreakBody,  // the limb breaks
};

struct BandSpec {
    CellScheme scheme = CellScheme::Solid;
    CellArea cells;
    std::vector<int> clearColumns;  // torn only
    std::vector<WoundCall> calls;
};

struct PainterSpec {
    const char* name = "";
    WoundKind kind = WoundKind::Ragdoll;
    PieceGroup piece = PieceGroup::Head;
    float upper = 0;                 // wound band: lower < health <= upper
    float lower = 0;                 // lower band: health <= lower
    std::optional<CellArea> stripe;  // drawn solid on every call, before the health test
    BandSpec wound;
    BandSpec lowerBand;

    bool isVital() const { return piece <= PieceGroup::Body3; }
};

const std::vector<PainterSpec>& painterTable();
const PainterSpec& painterSpec(WoundKind kind, PieceGroup piece);
PieceGroup pieceGroupOf(BodyPart part);

}  // namespace game::wounds
