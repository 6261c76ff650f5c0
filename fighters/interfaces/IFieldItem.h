#pragma once
// An item lying on the field, as the fighters that fetch it see it: whether someone has taken it.
namespace game {

class IFieldItem {
public:
    virtual ~IFieldItem() = default;
    virtual bool picked() const = 0;
    // Set by the fighter that takes the item; never cleared.
    virtual void markPicked() = 0;
};

}  // namespace game
