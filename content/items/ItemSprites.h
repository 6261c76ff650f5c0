#pragma once
// The item pictures, drawn by code in the fighter sheets' style (10 texels per unit, the fighters'
// own texel size): melee and ranged weapons lie pointing +x with the grip on the left; an armour
// set shows its helmet over its chest plate; a shield shows its shape and emblem. The side's
// colour is the accent of every picture.
#include <memory>

#include "engine/render/Sprite.h"
#include "state/ItemKinds.h"

namespace content::items {

inline constexpr float kItemPixelsPerUnit = 10;

// The kind's picture for one side; null for a kind that has none here (fighters, machines, pets).
std::shared_ptr<engine::Sprite> itemSprite(game::ItemKind kind, bool left);
// The trap's two frames.
std::shared_ptr<engine::Sprite> trapSprite(bool left, bool shut);

}  // namespace content::items
