#pragma once
// The frame around the open tab, drawn over the tab (so the tab's name popup, made inside it,
// shows over the tab too): gold while the tab can be tapped, dimmed with the tab while the
// tutorial has it switched off, so a switched-off tab never looks more selected than a live one.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace content::battle {

class TabFrame : public engine::Component {
public:
    engine::Ref<engine::Button> tab;
    std::vector<engine::Ref<engine::Image>> edges;
    engine::Color live, off;

    void onEnable() override { show(); }
    void lateUpdate() override { show(); }

private:
    void show();
};

}  // namespace content::battle
