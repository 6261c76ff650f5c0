#pragma once
// A part of a machine with a body of its own (a wheel): what hits it hurts the machine it belongs to.
#include "engine/core/Component.h"
#include "fighters/interfaces/IMachineDamage.h"

namespace game {

class MachineHitbox : public engine::Component, public IMachineDamage {
public:
    void TakeDamage(int damage) override;
};

}  // namespace game
