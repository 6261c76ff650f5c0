#pragma once
// The worn armour pieces and held shields of the armour record, for each side: 82 piece templates
// (seven sets of twelve, the Roman set without upper legs) and six held shields. A piece is a
// picture only, drawn over its body piece; a held shield carries a collider too, which the
// fighter puts on its side's held layer, so it stops the other side's shots and blows.
#include <string>
#include <string_view>

#include "state/Armor.h"

namespace engine {
class World;
}

namespace content::armor {

// The template name a record field gets for a side ("Iron_Head_L", "shield_Roman_Held_R").
// Fields that are not pieces or shields keep their own names.
std::string armorTemplateName(std::string_view field, bool left);
// Fills every field of a side's record with its template name.
void fillArmorRecord(game::Armor& record, bool left);
// Registers both sides' piece and held-shield templates; returns how many.
int registerArmor(engine::World& world);

}  // namespace content::armor
