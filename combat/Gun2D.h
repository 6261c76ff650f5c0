#pragma once
// The firing part of a ranged weapon: the holder starts and stops its repeated fire.
#include "engine/core/Component.h"
#include "fighters/IGunFire.h"

namespace game {

class Gun2D : public engine::Component, public IGunFire {
public:
    void Battle() override {}
    void StopAllAction() override {}
};

}  // namespace game
