#pragma once
// Removes its object a fixed time after it first runs: the last word on every projectile and
// effect, so none that misses everything is left flying for good.
#include "engine/core/Component.h"

namespace game {

class Lifetime : public engine::Component {
public:
    float seconds = 5;

    void start() override;
};

}  // namespace game
