#pragma once
// A side's "side is full" popup: hides itself 1 s after it is shown. Showing it again while it is
// up does not restart the second.
#include "engine/core/Component.h"

namespace game {

class PanelLimitHuman : public engine::Component {
public:
    static constexpr float kShownSeconds = 1;

    void onEnable() override;
    void OffObject();
};

}  // namespace game
