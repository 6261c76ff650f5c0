#pragma once
// A shield lying on the field, as the fighter that touches it sees it: which shield it is.
#include "state/ItemTypes.h"

namespace game {

class IShieldItem {
public:
    virtual ~IShieldItem() = default;
    virtual ItemTypeShield shieldKind() const = 0;
};

}  // namespace game
