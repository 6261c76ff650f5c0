#pragma once
// What every item lying on the field shares: the flag its taker sets, and the one-time clean-up
// that removes it 10 s after it appeared unless it was taken by then.
#include "engine/core/Component.h"
#include "fighters/interfaces/IFieldItem.h"

namespace game {

class FieldItem : public engine::Component, public IFieldItem {
public:
    static constexpr float kDespawnDelay = 10;

    bool isPicked = false;  // set by the fighter that takes the item; never cleared

    bool picked() const override { return isPicked; }
    void markPicked() override { isPicked = true; }

    void start() override;

private:
    // Runs once: an item taken later than this stays for good, one lying here goes.
    void DespawnIfNotPicked();
};

}  // namespace game
