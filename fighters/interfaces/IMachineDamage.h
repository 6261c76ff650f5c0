#pragma once
// How a siege machine is hurt.
namespace game {

class IMachineDamage {
public:
    virtual ~IMachineDamage() = default;
    virtual void TakeDamage(int damage) = 0;
};

}  // namespace game
