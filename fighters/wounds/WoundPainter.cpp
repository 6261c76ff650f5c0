/*
 * Applies damage to one piece: runPainter lowers the health, and the band it lands in decides both
 * the cells and the calls. Nothing remembers the previous band, so each further hit within a band
 * paints and calls again, and the actions must cope with repeats.
 */
#include "fighters/wounds/WoundPainter.h"

#include "engine/render/Texture2D.h"

namespace game::wounds {

namespace {

void upload(WoundCanvas& canvas) {
    if (canvas.texture) canvas.texture->apply();
}

void makeCalls(const BandSpec& band, WoundBand which, WoundActions& actions) {
    for (WoundCall call : band.calls) {
        switch (call) {
        case WoundCall::TakeHeal: actions.takeHeal(); break;
        case WoundCall::BleedHook: actions.bleedHook(); break;
        case WoundCall::BamboHook: actions.bamboHook(); break;
        case WoundCall::Foot: actions.foot(which == WoundBand::Lower); break;
        case WoundCall::Dead: actions.dead(); break;
        case WoundCall::BreakBody: actions.breakBody(); break;
        }
    }
}

}  // namespace

// Lower is tested first because such a health is also below upper. With 260 and 130, health 261 is
// Above, 260 is Wound and 130 is Lower.
WoundBand bandOf(float health, float upper, float lower) {
    if (health <= lower) return WoundBand::Lower;
    if (health <= upper) return WoundBand::Wound;
    return WoundBand::Above;
}

WoundBand runPainter(const PainterSpec& spec, int damage, float& healthy, WoundCanvas& canvas, WoundActions& actions) {
    if (spec.stripe) paintSolid(canvas, *spec.stripe);
    healthy -= static_cast<float>(damage);
    WoundBand band = bandOf(healthy, spec.upper, spec.lower);
    if (band != WoundBand::Above) {
        const BandSpec& b = band == WoundBand::Wound ? spec.wound : spec.lowerBand;
        paintCells(b.scheme, canvas, b.cells, b.clearColumns);
        makeCalls(b, band, actions);
    }
    // Runs after the calls and in every band, so the canvas must outlive whatever the actions do.
    upload(canvas);
    return band;
}

void runFootPainter(const FootSpec& spec, bool broken, WoundCanvas& canvas) {
    if (broken) paintTorn(canvas, spec.torn, spec.clearColumns);
    else paintSpeckled(canvas, spec.speckled);
    upload(canvas);
}

}  // namespace game::wounds
