#pragma once
// A block of texels a wound painter walks: columns x0..x1 ascending and, within each column, rows
// y0..y1 ascending (all inclusive), with a few cells passed over.
#include <algorithm>
#include <vector>

namespace game::wounds {

struct Cell {
    int x = 0, y = 0;
    bool operator==(const Cell&) const = default;
};

struct CellArea {
    int x0 = 0, x1 = -1, y0 = 0, y1 = -1;
    std::vector<Cell> skipped;   // passed over with no random draw
    std::vector<Cell> drawOnly;  // the colour is drawn (and kept as the last colour), nothing written

    bool empty() const { return x1 < x0 || y1 < y0; }
    bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
    bool isSkipped(int x, int y) const {
        return std::find(skipped.begin(), skipped.end(), Cell{x, y}) != skipped.end();
    }
    bool isDrawOnly(int x, int y) const {
        return std::find(drawOnly.begin(), drawOnly.end(), Cell{x, y}) != drawOnly.end();
    }
};

// Inclusive ranges, in the order the tables give them: x0..x1; y0..y1.
inline CellArea cells(int x0, int x1, int y0, int y1) { return CellArea{x0, x1, y0, y1, {}, {}}; }

}  // namespace game::wounds
