#include "content/battle/HighlightFrame.h"

#include "engine/core/GameObject.h"

namespace content::battle {

void HighlightFrame::show() {
    if (!button)
        if (engine::Transform* up = transform().parent())
            button = up->gameObject().getComponentInParent<engine::Button>();
    engine::Button* b = button.get();
    engine::Color c = !b || b->interactable() ? live : off;
    for (auto& e : edges)
        if (engine::Image* img = e.get()) img->setColor(c);
}

}  // namespace content::battle
