#pragma once
// A side's win popup. Its first showing ends the tutorial; each showing hides it `Time` seconds later.
#include "engine/core/Component.h"

namespace game {

class PanelWinAll : public engine::Component {
public:
    int Time = 3;  // seconds the popup stays

    void onEnable() override;
    void OffObject();

private:
    bool shownBefore_ = false;
};

}  // namespace game
