#pragma once
// The picture on each item button: what the field shows of the kind's Left template (fighters,
// weapons, armour, shields, machines, hazards, the horse and the dragon), or, for the five pets the
// field never shows, one drawn for the button. Made once a run, at the first ask.
#include <memory>

#include "engine/render/Sprite.h"
#include "state/ItemKinds.h"

namespace content::battle {

std::shared_ptr<engine::Sprite> itemPicture(game::ItemKind kind);

}  // namespace content::battle
