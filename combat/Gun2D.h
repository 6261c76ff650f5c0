#pragma once
// The firing part of a ranged weapon: the holder starts and stops its repeated fire.
#include "engine/core/Component.h"

namespace game {

class Gun2D : public engine::Component {
public:
    void Battle() {}
    void StopAllAction() {}
};

}  // namespace game
