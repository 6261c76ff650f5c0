#pragma once
// One painting routine for all 24 painters: lower the health, find the band, draw its cells, make
// its calls, upload. What the calls do is up to the piece (WoundActions); a piece without a
// texture still loses health, bleeds, breaks and dies.
#include "fighters/wounds/CellSchemes.h"
#include "fighters/wounds/FootTable.h"
#include "fighters/wounds/PainterTable.h"

namespace game::wounds {

enum class WoundBand { Above, Wound, Lower };

// lower < health <= upper: Wound; health <= lower: Lower; else Above.
WoundBand bandOf(float health, float upper, float lower);

class WoundActions {
public:
    virtual ~WoundActions() = default;
    virtual void takeHeal() = 0;
    virtual void bleedHook() = 0;
    virtual void bamboHook() = 0;
    virtual void foot(bool broken) = 0;
    virtual void dead() = 0;
    virtual void breakBody() = 0;
};

// Runs one painter call on a piece whose health is `healthy`; returns the band it fell in.
WoundBand runPainter(const PainterSpec& spec, int damage, float& healthy, WoundCanvas& canvas, WoundActions& actions);

// Paints a foot (speckled, or torn when broken) and uploads its texture.
void runFootPainter(const FootSpec& spec, bool broken, WoundCanvas& canvas);

}  // namespace game::wounds
