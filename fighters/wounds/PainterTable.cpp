/*
 * Builds the table that tells the wound painter, for each fighter kind and piece, where the health
 * bands lie, which cells to draw and which calls to make. The helpers torn and solid fill a row
 * with its cells and scheme, and take the calls from woundCalls and lowerCalls, so a rule for
 * calls is changed there and not row by row. The table is built once, on first use, and
 * painterSpec finds a row by its position alone.
 */
#include "fighters/wounds/PainterTable.h"

namespace game::wounds {

namespace {

using C = WoundCall;

// What a band sets off, by kind and by head-or-torso versus limb; lower legs paint the foot first.
std::vector<WoundCall> woundCalls(WoundKind kind, PieceGroup piece) {
    // Relies on Head, Body1, Body2 and Body3 being the first PieceGroup values; a new group placed
    // among them would count as vital too.
    bool vital = piece <= PieceGroup::Body3;
    std::vector<WoundCall> calls;
    if (piece == PieceGroup::LowLeg) calls.push_back(C::Foot);
    switch (kind) {
    case WoundKind::Ragdoll:
        if (vital) calls.push_back(C::TakeHeal);
        calls.push_back(C::BleedHook);
        break;
    case WoundKind::Android:
        if (vital) calls.push_back(C::TakeHeal);
        break;
    case WoundKind::Bambo:
        // Calls run in list order, so Bambo's effect comes before the bleed-out, whereas Ragdoll
        // starts the bleed-out first.
        calls.push_back(C::BamboHook);
        if (vital) calls.push_back(C::TakeHeal);
        break;
    }
    return calls;
}

// Head and torso pieces only kill. A limb starts the bleed-out and then breaks, and a lower leg
// has its foot painted before either.
std::vector<WoundCall> lowerCalls(PieceGroup piece) {
    if (piece <= PieceGroup::Body3) return {C::Dead};
    if (piece == PieceGroup::LowLeg) return {C::Foot, C::TakeHeal, C::BreakBody};
    return {C::TakeHeal, C::BreakBody};
}

// Ragdoll and Android: speckled wounds, torn lower band.
PainterSpec torn(const char* name, WoundKind kind, PieceGroup piece, float upper, float lower, CellArea wound,
                 CellArea tornCells, std::vector<int> clearColumns) {
    PainterSpec s;
    s.name = name;
    s.kind = kind;
    s.piece = piece;
    s.upper = upper;
    s.lower = lower;
    s.wound = {CellScheme::Speckled, std::move(wound), {}, woundCalls(kind, piece)};
    // The clear columns go to the lower band only; the speckled wound band has none.
    s.lowerBand = {CellScheme::Torn, std::move(tornCells), std::move(clearColumns), lowerCalls(piece)};
    return s;
}

// Bambo: solid cells in wound colour 3, nothing cleared.
PainterSpec solid(const char* name, PieceGroup piece, float upper, float lower, CellArea wound, CellArea lowerCells) {
    PainterSpec s;
    s.name = name;
    s.kind = WoundKind::Bambo;
    s.piece = piece;
    s.upper = upper;
    s.lower = lower;
    s.wound = {CellScheme::Solid, std::move(wound), {}, woundCalls(WoundKind::Bambo, piece)};
    // Solid painting takes no clear columns, so the list stays empty in both bands.
    s.lowerBand = {CellScheme::Solid, std::move(lowerCells), {}, lowerCalls(piece)};
    return s;
}

// The push order is part of the lookup: all eight pieces of Ragdoll, then Android, then Bambo,
// each in PieceGroup order. A row added, dropped or moved makes painterSpec return another piece's
// data for the rows after it.
std::vector<PainterSpec> build() {
    using P = PieceGroup;
    const WoundKind R = WoundKind::Ragdoll, A = WoundKind::Android;
    std::vector<PainterSpec> t;

    // The Ragdoll head's wound leaves the face's corner cells alone; the upper arm's stops short of
    // its last cell, whose colour is still drawn.
    CellArea ragdollHead = cells(5, 13, 41, 54);
    // These cells are spared in the wound band only. The lower band covers columns 0 to 13 in full
    // and takes no skip list.
    ragdollHead.skipped = {{11, 41}, {12, 41}, {13, 41}, {13, 42}, {13, 43}, {13, 53}, {13, 54}};
    CellArea ragdollUpHand = cells(22, 24, 22, 38);
    ragdollUpHand.drawOnly = {{24, 38}};

    // The numbers are the upper and lower thresholds: health 200 is in the wound band, 130 already
    // in the lower one. When torn, columns 0, 1, 2, 12 and 13 are wiped, while a coin decides each
    // cell in columns 3 to 11.
    t.push_back(torn("Head_Ragdoll", R, P::Head, 260, 130, ragdollHead, cells(0, 13, 41, 54), {0, 1, 2, 12, 13}));
    t.push_back(
        torn("Body1_Ragdoll", R, P::Body1, 988, 494, cells(5, 12, 28, 39), cells(1, 12, 28, 39), {1, 2, 11, 12}));
    t.push_back(
        torn("Body2_Ragdoll", R, P::Body2, 1235, 618, cells(5, 12, 15, 26), cells(1, 12, 15, 26), {1, 2, 11, 12}));
    t.push_back(torn("Body3_Ragdoll", R, P::Body3, 865, 433, cells(5, 12, 0, 13), cells(1, 12, 0, 13), {1, 2, 11, 12}));
    t.push_back(torn("UpHand_Ragdoll", R, P::UpHand, 309, 155, ragdollUpHand, cells(19, 24, 22, 38), {19, 24}));
    t.push_back(
        torn("LowerHand_Ragdoll", R, P::LowHand, 247, 124, cells(22, 24, 5, 22), cells(19, 24, 5, 22), {19, 24}));
    t.push_back(torn("UpLeg_Ragdoll", R, P::UpLeg, 371, 186, cells(34, 36, 26, 44), cells(31, 36, 26, 44), {31, 36}));
    t.push_back(torn("LowLeg_Ragdoll", R, P::LowLeg, 185, 93, cells(31, 36, 5, 24), cells(31, 36, 5, 24), {31, 36}));

    t.push_back(torn("Head_Anroid", A, P::Head, 650, 325, cells(6, 17, 41, 54), cells(4, 17, 41, 54), {4, 5, 16, 17}));
    t.push_back(
        torn("Body1_Anroid", A, P::Body1, 2600, 1300, cells(10, 16, 28, 39), cells(5, 16, 28, 39), {5, 15, 16}));
    t.push_back(torn("Body2_Anroid", A, P::Body2, 3250, 1625, cells(9, 16, 15, 26), cells(5, 16, 15, 26), {5, 15, 16}));
    t.push_back(torn("Body3_Anroid", A, P::Body3, 2275, 1138, cells(11, 16, 0, 13), cells(5, 16, 0, 13), {12, 13}));
    t.push_back(torn("UpHand_Android", A, P::UpHand, 813, 407, cells(25, 28, 22, 38), cells(23, 28, 22, 38), {23, 28}));
    t.push_back(torn("LowHand_Androi", A, P::LowHand, 650, 325, cells(25, 28, 5, 20), cells(23, 28, 5, 20), {23, 28}));
    t.push_back(torn("UpLeg_Android", A, P::UpLeg, 1300, 650, cells(39, 40, 26, 44), cells(35, 40, 26, 44), {35, 40}));
    t.push_back(torn("LowLeg_Android", A, P::LowLeg, 975, 488, cells(39, 40, 5, 24), cells(35, 40, 5, 24), {35, 40}));

    PainterSpec bamboHead = solid("Head_BamBo", P::Head, 390, 195, cells(25, 30, 41, 46), cells(22, 30, 51, 56));
    // Set on this row alone. runPainter draws it before it looks at the health, so even a hit that
    // leaves the head above 390 marks these cells.
    bamboHead.stripe = cells(26, 29, 30, 36);
    t.push_back(bamboHead);
    t.push_back(solid("Body1_Bambo", P::Body1, 1235, 618, cells(26, 29, 30, 36), cells(23, 29, 31, 39)));
    t.push_back(solid("Body2_Bambo", P::Body2, 1482, 741, cells(24, 29, 15, 23), cells(22, 29, 18, 26)));
    t.push_back(solid("Body3_Bambo", P::Body3, 988, 484, cells(23, 29, 0, 9), cells(22, 29, 4, 9)));
    t.push_back(solid("UpHand_Bambo", P::UpHand, 309, 155, cells(38, 40, 22, 31), cells(37, 40, 29, 38)));
    t.push_back(solid("LowHand_Bambo", P::LowHand, 247, 124, cells(38, 40, 5, 20), cells(37, 40, 12, 20)));
    t.push_back(solid("UpLeg_Bambo", P::UpLeg, 618, 309, cells(52, 55, 26, 40), cells(52, 55, 34, 43)));
    t.push_back(solid("LowLeg_Bambo", P::LowLeg, 556, 278, cells(51, 55, 5, 20), cells(50, 55, 11, 24)));
    return t;
}

}  // namespace

// The table is constant once built, so references to its rows stay valid for later callers.
const std::vector<PainterSpec>& painterTable() {
    static const std::vector<PainterSpec> table = build();
    return table;
}

// Android's Body2 is row 1 * 8 + 2 = 10, and Bambo's UpLeg is row 2 * 8 + 6 = 22. The index is not
// checked, so both values must be real enumerators.
const PainterSpec& painterSpec(WoundKind kind, PieceGroup piece) {
    // Rows are kept kind by kind, piece by piece.
    return painterTable()[static_cast<int>(kind) * kPieceGroupCount + static_cast<int>(piece)];
}

// Drops the side of a limb; a caller that needs it must keep the BodyPart.
PieceGroup pieceGroupOf(BodyPart part) {
    switch (part) {
    case BodyPart::Head: return PieceGroup::Head;
    case BodyPart::Body1: return PieceGroup::Body1;
    case BodyPart::Body2: return PieceGroup::Body2;
    case BodyPart::Body3: return PieceGroup::Body3;
    case BodyPart::UpHandLeft:
    case BodyPart::UpHandRight: return PieceGroup::UpHand;
    case BodyPart::LowerHandLeft:
    case BodyPart::LowerHandRight: return PieceGroup::LowHand;
    case BodyPart::UpLegLeft:
    case BodyPart::UpLegRight: return PieceGroup::UpLeg;
    case BodyPart::LowerLegLeft:
    case BodyPart::LowerLegRight: return PieceGroup::LowLeg;
    }
    // Reached only by a value outside the enum, which is then treated as a head.
    return PieceGroup::Head;
}

}  // namespace game::wounds
