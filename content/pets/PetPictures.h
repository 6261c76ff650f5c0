#pragma once
// The button pictures of the five pets the field never shows (camel, wolf, elephant, sabre-tooth,
// eagle): drawn by code in the pets' style (ten texels a unit, flat shapes, a dark outline), side
// on and facing +x, in their own colours with a harness or blanket in the Left green.
#include <memory>

#include "engine/render/Sprite.h"
#include "state/ItemKinds.h"

namespace content::pets {

// The kind's picture; null for a kind that is not one of the five.
std::shared_ptr<engine::Sprite> unplacedPetPicture(game::ItemKind kind);

}  // namespace content::pets
