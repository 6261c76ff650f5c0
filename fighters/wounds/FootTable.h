#pragma once
// The three foot painters as data: speckled cells for a wounded lower leg, torn cells for a
// broken one.
#include <vector>

#include "fighters/wounds/CellArea.h"
#include "fighters/wounds/PainterTable.h"

namespace game::wounds {

struct FootSpec {
    const char* name = "";
    WoundKind kind = WoundKind::Ragdoll;
    CellArea speckled;
    CellArea torn;
    std::vector<int> clearColumns;  // of the torn cells
};

const FootSpec& footSpec(WoundKind kind);

}  // namespace game::wounds
