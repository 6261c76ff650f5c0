#pragma once
// The loading bar without a spinner (the battle screen's way home).
#include "screens/LoadingBar.h"

namespace game {

class LoadingMana : public LoadingBar {};

}  // namespace game
