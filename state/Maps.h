#pragma once
// The three battlefield templates; the battle screen creates one by the saved map index.
#include "engine/core/World.h"

namespace game {

struct Maps {
    engine::Template map1, map2, map3;
};

}  // namespace game
