#include "fighters/wounds/CellSchemes.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/render/Texture2D.h"

namespace game::wounds {

namespace {

engine::Color drawColour(WoundCanvas& canvas) {
    engine::Color c = canvas.palette.pick(engine::Random::range(0, 3));
    if (canvas.colo) *canvas.colo = c;
    return c;
}

template <class Fn>
void forEachCell(const CellArea& area, Fn&& fn) {
    for (int x = area.x0; x <= area.x1; ++x)
        for (int y = area.y0; y <= area.y1; ++y)
            if (!area.isSkipped(x, y)) fn(x, y);
}

}  // namespace

void writeTexel(engine::Texture2D& texture, int x, int y, engine::Color c) {
    texture.setPixel(std::clamp(x, 0, texture.width() - 1), std::clamp(y, 0, texture.height() - 1), c);
}

void paintSpeckled(WoundCanvas& canvas, const CellArea& area) {
    if (!canvas.texture) return;
    forEachCell(area, [&](int x, int y) {
        engine::Color c = drawColour(canvas);
        if (area.isDrawOnly(x, y)) return;
        int shift = engine::Random::range(-1, 1);
        writeTexel(*canvas.texture, x + shift, y, c);
    });
}

void paintTorn(WoundCanvas& canvas, const CellArea& area, const std::vector<int>& clearColumns) {
    if (!canvas.texture) return;
    forEachCell(area, [&](int x, int y) {
        engine::Color c = drawColour(canvas);
        if (area.isDrawOnly(x, y)) return;
        bool clearColumn = std::find(clearColumns.begin(), clearColumns.end(), x) != clearColumns.end();
        // Off the clear columns a coin decides; on them nothing more is drawn.
        bool clear = clearColumn || engine::Random::range(0, 2) == 0;
        writeTexel(*canvas.texture, x, y, clear ? engine::Color::clear() : c);
    });
}

void paintSolid(WoundCanvas& canvas, const CellArea& area) {
    if (!canvas.texture) return;
    forEachCell(area, [&](int x, int y) {
        if (!area.isDrawOnly(x, y)) writeTexel(*canvas.texture, x, y, canvas.palette.red3a);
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
