/*
 * Gives each edge of the frame the live colour, or the off one while its tab exists but can't be
 * tapped.
 */
#include "content/battle/TabFrame.h"

namespace content::battle {

void TabFrame::show() {
    engine::Button* b = tab.get();
    engine::Color c = !b || b->interactable() ? live : off;
    for (auto& e : edges)
        if (engine::Image* img = e.get()) img->setColor(c);
}

}  // namespace content::battle
