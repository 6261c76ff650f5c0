#pragma once
// The three ways a wound is drawn into a piece's texture:
//  - speckled: each cell gets one of the three wound colours at random, shifted one column left
//    or not at random;
//  - torn: each cell gets a random wound colour or is cleared (always cleared on the clear columns);
//  - solid: each cell gets wound colour 3.
// Every write is clamped to the texture, whatever the cell and shift.
#include <vector>

#include "engine/core/Math.h"
#include "fighters/wounds/CellArea.h"

namespace engine {
class Texture2D;
}

namespace game::wounds {

enum class CellScheme { Speckled, Torn, Solid };

struct WoundPalette {
    engine::Color red1a, red2a, red3a;
    // k = 0, 1, 2 -> red1a, red2a, red3a.
    engine::Color pick(int k) const { return k == 0 ? red1a : k == 1 ? red2a : red3a; }
};

// Where a painter draws: the texture (none: nothing is drawn), its colours and the scratch colour
// that keeps the last colour drawn.
struct WoundCanvas {
    engine::Texture2D* texture = nullptr;
    WoundPalette palette;
    engine::Color* colo = nullptr;
};

// Writes c at (x, y), moved onto the nearest edge texel when outside.
void writeTexel(engine::Texture2D& texture, int x, int y, engine::Color c);

void paintSpeckled(WoundCanvas& canvas, const CellArea& area);
void paintTorn(WoundCanvas& canvas, const CellArea& area, const std::vector<int>& clearColumns);
void paintSolid(WoundCanvas& canvas, const CellArea& area);
void paintCells(CellScheme scheme, WoundCanvas& canvas, const CellArea& area, const std::vector<int>& clearColumns);

}  // namespace game::wounds
