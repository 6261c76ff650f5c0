#pragma once
// The held versions of items: two melee weapons, six shields and one piece per body piece of each
// armour set (the Roman set has no upper-leg pieces).
#include <span>
#include <string_view>

#include "engine/core/World.h"

namespace game {

struct Armor {
    using T = engine::Template;
    T stab_Woon, stab_arbiter;
    T shield_Iron, shield_Magic, shield_Police, shield_Power, shield_Roman, shield_Wooden;
    T Military_Head, Military_Body1, Military_Body2, Military_Body3, Military_Uplegleft, Military_UplegRight,
        Military_Lowerlegleft, Military_LowerlegRight, Military_Uphandleft, Military_UphandRight,
        Military_LowerHandLeft, Military_LowerHandRight;
    T Iron_Head, Iron_Body1, Iron_Body2, Iron_Body3, Iron_Uplegleft, Iron_UplegRight, Iron_Lowerlegleft,
        Iron_LowerlegRight, Iron_Uphandleft, Iron_UphandRight, Iron_LowerHandLeft, Iron_LowerHandRight;
    T Leather_Head, Leather_Body1, Leather_Body2, Leather_Body3, Leather_Uplegleft, Leather_UplegRight,
        Leather_Lowerlegleft, Leather_LowerlegRight, Leather_Uphandleft, Leather_UphandRight, Leather_LowerHandLeft,
        Leather_LowerHandRight;
    T Samurai_Head, Samurai_Body1, Samurai_Body2, Samurai_Body3, Samurai_Uplegleft, Samurai_UplegRight,
        Samurai_Lowerlegleft, Samurai_LowerlegRight, Samurai_Uphandleft, Samurai_UphandRight, Samurai_LowerHandLeft,
        Samurai_LowerHandRight;
    T Roman_Head, Roman_Body1, Roman_Body2, Roman_Body3, Roman_Lowerlegleft, Roman_LowerlegRight, Roman_Uphandleft,
        Roman_UphandRight, Roman_LowerHandLeft, Roman_LowerHandRight;
    T Persiden_Head, Persiden_Body1, Persiden_Body2, Persiden_Body3, Persiden_Uplegleft, Persiden_UplegRight,
        Persiden_Lowerlegleft, Persiden_LowerlegRight, Persiden_Uphandleft, Persiden_UphandRight,
        Persiden_LowerHandLeft, Persiden_LowerHandRight;
    T Star_Head, Star_Body1, Star_Body2, Star_Body3, Star_Uplegleft, Star_UplegRight, Star_Lowerlegleft,
        Star_LowerlegRight, Star_Uphandleft, Star_UphandRight, Star_LowerHandLeft, Star_LowerHandRight;
};

// Every field with its name, in declaration order (content fills them by name).
struct ArmorField {
    std::string_view name;
    engine::Template Armor::*field;
};
std::span<const ArmorField> armorFields();

}  // namespace game
