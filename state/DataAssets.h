#pragma once
// The four data assets: each owns one record, shared read-only by the components that point at it.
#include "state/Armor.h"
#include "state/Equids.h"
#include "state/Maps.h"
#include "state/TextManager.h"

namespace game {

struct DataEquids {
    Equids data;
};
struct DataArmor {
    Armor data;
};
struct DataMap {
    Maps data;
};
struct DataText {
    TextManager text;
};

}  // namespace game
