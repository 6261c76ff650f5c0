#pragma once
// How a pet is hurt; it also marks an object as a pet.
namespace game {

class IPetDamage {
public:
    virtual ~IPetDamage() = default;
    virtual void TakeDamage(int damage) = 0;
};

}  // namespace game
