/*
 * Fills a block of wound cells in a texture by one of three schemes. paintCells picks the painter,
 * each painter walks its area through forEachCell, and the two random schemes share drawColour,
 * which also leaves the last colour in the canvas's scratch colour. The walk runs column by
 * column, so changing its order or an early return shifts which random number each later cell
 * gets.
 */
#include "fighters/wounds/CellSchemes.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/render/Texture2D.h"

namespace game::wounds {

namespace {

// The palette as texels, converted once per wound rather than at every cell.
struct Texels {
    engine::Color32 colour[3];
    explicit Texels(const WoundPalette& p)
        : colour{engine::Color32(p.red1a), engine::Color32(p.red2a), engine::Color32(p.red3a)} {}
};

// The range leaves out its upper bound, so k is 0, 1 or 2 and fits both the texel array and
// pick().
engine::Color32 drawColour(WoundCanvas& canvas, const Texels& texels) {
    const int k = engine::Random::range(0, 3);
    if (canvas.colo) *canvas.colo = canvas.palette.pick(k);
    return texels.colour[k];
}

template <class Fn>
void forEachCell(const CellArea& area, Fn&& fn) {
    for (int x = area.x0; x <= area.x1; ++x)
        for (int y = area.y0; y <= area.y1; ++y)
            if (!area.isSkipped(x, y)) fn(x, y);
}

}  // namespace

void writeTexel(engine::Texture2D& texture, int x, int y, engine::Color c) { texture.setPixel(x, y, c); }

void paintSpeckled(WoundCanvas& canvas, const CellArea& area) {
    if (!canvas.texture) return;
    const Texels texels(canvas.palette);
    forEachCell(area, [&](int x, int y) {
        engine::Color32 c = drawColour(canvas, texels);
        // Tested after the colour draw, so a draw-only cell still uses up one random number and
        // updates the scratch colour.
        if (area.isDrawOnly(x, y)) return;
        // Gives -1 or 0: a cell in column 22 lands in column 21 or 22, so marks can spill one
        // column left of the area.
        int shift = engine::Random::range(-1, 1);
        canvas.texture->setPixel(x + shift, y, c);
    });
}

void paintTorn(WoundCanvas& canvas, const CellArea& area, const std::vector<int>& clearColumns) {
    if (!canvas.texture) return;
    const Texels texels(canvas.palette);
    forEachCell(area, [&](int x, int y) {
        engine::Color32 c = drawColour(canvas, texels);
        if (area.isDrawOnly(x, y)) return;
        bool clearColumn = std::find(clearColumns.begin(), clearColumns.end(), x) != clearColumns.end();
        // Off the clear columns a coin decides; on them nothing more is drawn.
        bool clear = clearColumn || engine::Random::range(0, 2) == 0;
        canvas.texture->setPixel(x, y, clear ? engine::Color32(0, 0, 0, 0) : c);
    });
}

// Draws no random number and leaves the scratch colour alone.
void paintSolid(WoundCanvas& canvas, const CellArea& area) {
    if (!canvas.texture) return;
    const engine::Color32 red3(canvas.palette.red3a);
    forEachCell(area, [&](int x, int y) {
        if (!area.isDrawOnly(x, y)) canvas.texture->setPixel(x, y, red3);
    });
}

void paintCells(CellScheme scheme, WoundCanvas& canvas, const CellArea& area, const std::vector<int>& clearColumns) {
    switch (scheme) {
    case CellScheme::Speckled: paintSpeckled(canvas, area); break;
    case CellScheme::Torn: paintTorn(canvas, area, clearColumns); break;
    case CellScheme::Solid: paintSolid(canvas, area); break;
    }
}

}  // namespace game::wounds
