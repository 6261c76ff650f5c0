#pragma once
// Six fixed pictures of a torn torso wound, for the three torso pieces: drawn texel by texel with
// no random draw. Nothing in the fight uses them; they can be bound to a piece by hand.
#include <string>
#include <vector>

#include "fighters/wounds/CellSchemes.h"

namespace game::wounds {

enum class DeathPatternId { Body1_Dead, Body2_Dead, Body3_Dead, Body1_Dead1, Body2_Dead1, Body3_Dead1 };

struct DeathPattern {
    const char* name = "";
    int x0 = 0, y0 = 0;  // lower-left texel of the picture
    // Rows from the top of the picture down: '1', '2', '3' are the wound colours, '.' is clear,
    // ' ' is left as it is.
    std::vector<std::string> rows;
};

const DeathPattern& deathPattern(DeathPatternId id);
// Draws the picture and uploads the texture.
void paintDeathPattern(const DeathPattern& pattern, WoundCanvas& canvas);

}  // namespace game::wounds
