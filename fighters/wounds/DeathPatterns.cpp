/*
 * Holds six fixed wound pictures as rows of characters and draws one of them into a texture.
 * deathPattern builds the table on its first call, deriving the variants from two base pictures,
 * and hands out a reference that stays valid; paintDeathPattern turns each character into a texel
 * write.
 */
#include "fighters/wounds/DeathPatterns.h"

#include <array>

#include "engine/render/Texture2D.h"

namespace game::wounds {

namespace {

// A hole torn out toward the right, ringed with blood.
const std::vector<std::string> kHole = {
    "  12221  ", "112233211", "122333.21", "1233...21", "123.....2", "123......",
    "123......", "123.....2", "1233...21", "122333.21", "112233211", "  1122   ",
};

// A gash with no hole.
const std::vector<std::string> kGash = {
    " 11221 ", " 122321", "1223321", "1233 21", "1233 21", "1233  1",
    "1233  1", "1233 21", "1233 21", "1223321", " 122321", "  1221 ",
};

// Works on its own copy of the rows, so the base picture stays unchanged; index must name an
// existing row.
std::vector<std::string> withRow(std::vector<std::string> rows, size_t index, std::string row) {
    rows[index] = std::move(row);
    return rows;
}

}  // namespace

const DeathPattern& deathPattern(DeathPatternId id) {
    // Body2's pictures drip one texel further than Body1's; Body3's hole has one darker texel.
    static const auto hole2 = withRow(kHole, 11, "  11221  ");
    static const auto gash2 = withRow(kGash, 0, "  1221 ");
    // The entries must stand in the order of DeathPatternId, whose value is the index.
    static const std::array<DeathPattern, 6> patterns = {
        DeathPattern{"Body1_Dead", 4, 28, kHole},
        DeathPattern{"Body2_Dead", 4, 15, hole2},
        DeathPattern{"Body3_Dead", 4, 2, withRow(hole2, 5, "133......")},
        DeathPattern{"Body1_Dead1", 6, 28, kGash},
        DeathPattern{"Body2_Dead1", 6, 15, gash2},
        DeathPattern{"Body3_Dead1", 6, 2, gash2},
    };
    return patterns[static_cast<int>(id)];
}

void paintDeathPattern(const DeathPattern& pattern, WoundCanvas& canvas) {
    if (!canvas.texture) return;
    // Rows are listed top down while y grows upward: with y0 = 28 and 12 rows, top is 39, so row 0
    // goes to y = 39 and row 11 to y = 28.
    const int top = pattern.y0 + static_cast<int>(pattern.rows.size()) - 1;
    for (size_t r = 0; r < pattern.rows.size(); ++r) {
        const std::string& row = pattern.rows[r];
        for (size_t c = 0; c < row.size(); ++c) {
            int x = pattern.x0 + static_cast<int>(c), y = top - static_cast<int>(r);
            switch (row[c]) {
            case '1': writeTexel(*canvas.texture, x, y, canvas.palette.red1a); break;
            case '2': writeTexel(*canvas.texture, x, y, canvas.palette.red2a); break;
            case '3': writeTexel(*canvas.texture, x, y, canvas.palette.red3a); break;
            case '.': writeTexel(*canvas.texture, x, y, engine::Color::clear()); break;
            // A blank keeps the texel already there, unlike '.', which erases it.
            default: break;
            }
        }
    }
    canvas.texture->apply();
}

}  // namespace game::wounds
