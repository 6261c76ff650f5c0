#pragma once
// A pet as the fighter that takes it sees it: its kind, the seat a rider sits on, and the word
// that the rider must get off (the pet died or is going while the rider still sits on it).
// Whether it is taken goes through IFieldItem, as for the items on the field.
#include <functional>

#include "state/PetType.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace game {

class IPetMount {
public:
    virtual ~IPetMount() = default;
    virtual PetType petType() const = 0;
    // Where a rider is seated; null when the pet has none.
    virtual engine::Transform* seat() const = 0;
    // Called once, at most, while `rider` still exists.
    virtual void seatRider(engine::Component& rider, std::function<void()> dropRider) = 0;
};

}  // namespace game
