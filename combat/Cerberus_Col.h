#pragma once
// The bite of the cerberus weapon's heads: hurts body pieces of the other side only. It sits on a
// child that the grip switches on, so a cerberus lying on the field bites nobody.
#include "engine/core/Component.h"

namespace game {

class Cerberus_Col : public engine::Component {
public:
    static constexpr int kForce = 1000;

    int Damage = 0;
    bool isLeft = false;  // bites the Right side's pieces when true

    void onCollisionEnter(const engine::Collision2D& collision) override;
};

}  // namespace game
