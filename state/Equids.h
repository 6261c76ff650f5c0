/*
 * Groups the item templates as plain named fields with no logic of their own; DataEquids wraps one
 * such record for components to share.
 */
#pragma once
// The item templates: a Left and a Right one per kind (the kind table says which field is whose).
#include "engine/core/World.h"

namespace game {

struct Equids {
    using T = engine::Template;
    // In these three pairs the middle word changes with the side, so the right name can't be
    // formed by swapping the last letter: Ragdoll_Xanh_L goes with Ragdoll_Do_R.
    T Ragdoll_Xanh_L, Ragdoll_Do_R, Android_Xanh_L, Android_Do_R, Bambo_Xanh_L, Bambo_Do_R;
    T cross_L, cross_R, Bow_L, Bow_R, Flame_L, Flame_R, Java_L, Java_R, Machine_L, Machine_R, Magic_L, Magic_R, Ninja_L,
        Ninja_R, Pistol_L, Pistol_R, Rifle_L, Rifle_R, Rocket_L, Rocket_R, Shotgun_L, Shotgun_R, Sniper_L, Sniper_R,
        Sonic_L, Sonic_R, stone_L, stone_R, tesla_L, tesla_R, xm25_L, xm25_R;
    // stormbreaker_L pairs with stormbreake_R; code must use both spellings exactly as declared.
    T woon_L, woon_R, arbiter_L, arbiter_R, axe_L, axe_R, cerberus_L, cerberus_R, chainSword_L, chainSword_R,
        chainSaw_L, chainSaw_R, hammer_L, hammer_R, knife_L, knife_R, lightBlue_L, lightBlue_R, lightRed_L, lightRed_R,
        mace_L, mace_R, pike_L, pike_R, powerPan_L, powerPan_R, scissors_L, scissors_R, shovel_L, shovel_R,
        stormbreaker_L, stormbreake_R, sword_L, sword_R;
    // One template per side stands for a whole set here, while Armor lists its sets piece by
    // piece.
    T armor_Miliki_L, armor_Miliki_R, armor_Iron_L, armor_Iron_R, armor_Samurai_L, armor_Samurai_R, armor_Roman_L,
        armor_Roman_R, armor_Persion_L, armor_Persion_R, armor_Leather_L, armor_Leather_R, armor_Star_L, armor_Star_R;
    // Armor has the same six shield names, but without a side.
    T shield_Iron_L, shield_Iron_R, shield_Magic_L, shield_Magic_R, shield_Police_L, shield_Police_R, shield_Power_L,
        shield_Power_R, shield_Roman_L, shield_Roman_R, shield_Wooden_L, shield_Wooden_R;
    T mcBallisa_L, mcBallisa_R, trap_L, trap_R, landmine_L, landmine_R, trebuchet_L, trebuchet_R, canon_L, canon_R,
        hwacha_L, hwacha_R, panzer_L, panzer_R, dragon_L, dragon_R;
    T horse_L, horse_R, camel_L, camel_R, wolf_L, wolf_R, ele_L, ele_R, saber_L, saber_R, eagle_L, eagle_R;
};

}  // namespace game
