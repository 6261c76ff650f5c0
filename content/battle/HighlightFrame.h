#pragma once
// A gold frame drawn over a button (the open tab's, the selected item's): gold while the button
// can be tapped, dimmed while the tutorial has it switched off, so a switched-off button never
// looks more selected than a live one. Without a button given it follows the button it is made
// inside.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace content::battle {

class HighlightFrame : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    std::vector<engine::Ref<engine::Image>> edges;
    engine::Color live, off;

    void onEnable() override { show(); }
    void lateUpdate() override { show(); }

private:
    void show();
};

// Adds a frame of four edges `edge` thick on the inside of `go`'s rectangle, following `button`
// (or the button it is made inside).
HighlightFrame* addHighlightFrame(engine::GameObject& go, float edge, engine::Button* button = nullptr);

}  // namespace content::battle
