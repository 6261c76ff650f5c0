/*
 * Draws a four-edged frame and recolours it on enabling and on each late update, so it follows its
 * button's state without being told of a change.
 */
#include "content/battle/HighlightFrame.h"

#include <tuple>

#include "content/UiKit.h"
#include "content/battle/BattleLayout.h"
#include "engine/core/GameObject.h"

namespace content::battle {

void HighlightFrame::show() {
    // The search starts at the parent and its result is kept; it runs again only while no button
    // is held.
    if (!button)
        if (engine::Transform* up = transform().parent())
            button = up->gameObject().getComponentInParent<engine::Button>();
    engine::Button* b = button.get();
    engine::Color c = !b || b->interactable() ? live : off;
    for (auto& e : edges)
        if (engine::Image* img = e.get()) img->setColor(c);
}

HighlightFrame* addHighlightFrame(engine::GameObject& go, float edge, engine::Button* button) {
    auto* frame = go.addComponent<HighlightFrame>();
    frame->button = button;
    frame->live = kHighlight;
    frame->off = kHighlightOff;
    for (auto [ax, ay, w, h] :
         {std::tuple{0.5f, 0.f, 1.f, 0.f}, {0.5f, 1.f, 1.f, 0.f}, {0.f, 0.5f, 0.f, 1.f}, {1.f, 0.5f, 0.f, 1.f}}) {
        // A side spans its full length through its anchors, so only its thickness is a fixed size:
        // the bottom edge has w = 1 and gets size {0, edge}.
        ui::Place p{
            {ax - w / 2, ay - h / 2}, {ax + w / 2, ay + h / 2}, {w ? 0.f : edge, h ? 0.f : edge}, {0, 0}, {0.5f, 0.5f}};
        frame->edges.emplace_back(ui::image("Edge", &go.transform(), p, kHighlight, false));
    }
    return frame;
}

}  // namespace content::battle
