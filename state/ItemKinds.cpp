/*
 * Holds one constant table with a row per item kind and answers questions about it. A row ties a
 * kind's button name to its selection flag, its left and right template fields, its display text
 * and its placement, tutorial and reward settings. Callers reach a row by enum value, which is a
 * direct index, or by button name, which is a scan, or walk all rows through a span. The mapping
 * from group to picker tab stands apart from the table and needs only a row's group. The table is
 * never written; the one function that changes anything fills a record its caller passes in.
 */
#include "state/ItemKinds.h"

namespace game {

namespace {
// clang-format off
const ItemKindInfo kKinds[kItemKindCount] = {
    {ItemKind::Ragdoll_Xam, "Ragdoll_Xam", "isRagdoll_Xam", &SelectionFlags::isRagdoll_Xam, ItemGroup::Fighter, &Equids::Ragdoll_Xanh_L, &Equids::Ragdoll_Do_R, "Ragdoll_L", "Ragdoll_R",
     &TextManager::ragdoll, Placement::SideLimit, TutorialRule::Order, true, FindList::None, TutorialStep::Hint1, RewardLock::None, "select_ragdoll_xam"},
    {ItemKind::Android_Xam, "Android_Xam", "isAndroid_Xam", &SelectionFlags::isAndroid_Xam, ItemGroup::Fighter, &Equids::Android_Xanh_L, &Equids::Android_Do_R, "Android_L", "Android_R",
     &TextManager::android, Placement::SideLimit, TutorialRule::None, true, FindList::None, TutorialStep::None, RewardLock::None, "select_android_xam"},
    {ItemKind::Bambo_Xam, "Bambo_Xam", "isBambo_Xam", &SelectionFlags::isBambo_Xam, ItemGroup::Fighter, &Equids::Bambo_Xanh_L, &Equids::Bambo_Do_R, "Bambo_L", "Bambo_R",
     &TextManager::bamboo, Placement::SideLimit, TutorialRule::None, true, FindList::None, TutorialStep::None, RewardLock::None, "select_bambo_xam"},
    {ItemKind::Shield_Iron, "Shield_Iron", "isShield_Iron", &SelectionFlags::isShield_Iron, ItemGroup::Shield, &Equids::shield_Iron_L, &Equids::shield_Iron_R, "shield_Iron_L", "shield_Iron_R",
     &TextManager::s_iron, Placement::Always, TutorialRule::None, false, FindList::Shield, TutorialStep::None, RewardLock::None, "select_shield_iron"},
    {ItemKind::Shield_Magic, "Shield_Magic", "isShield_Magic", &SelectionFlags::isShield_Magic, ItemGroup::Shield, &Equids::shield_Magic_L, &Equids::shield_Magic_R, "shield_Magic_L", "shield_Magic_R",
     &TextManager::s_magic, Placement::Always, TutorialRule::None, false, FindList::Shield, TutorialStep::None, RewardLock::None, "select_shield_magic"},
    {ItemKind::Shield_Police, "Shield_Police", "isShield_Police", &SelectionFlags::isShield_Police, ItemGroup::Shield, &Equids::shield_Police_L, &Equids::shield_Police_R, "shield_Police_L", "shield_Police_R",
     &TextManager::s_police, Placement::Always, TutorialRule::None, false, FindList::Shield, TutorialStep::None, RewardLock::None, "select_shield_police"},
    {ItemKind::Shield_Power, "Shield_Power", "isShield_Power", &SelectionFlags::isShield_Power, ItemGroup::Shield, &Equids::shield_Power_L, &Equids::shield_Power_R, "shield_Power_L", "shield_Power_R",
     &TextManager::s_power, Placement::Always, TutorialRule::None, false, FindList::Shield, TutorialStep::None, RewardLock::None, "select_shield_power"},
    {ItemKind::Shield_Roman, "Shield_Roman", "isShield_Roman", &SelectionFlags::isShield_Roman, ItemGroup::Shield, &Equids::shield_Roman_L, &Equids::shield_Roman_R, "shield_Roman_L", "shield_Roman_R",
     &TextManager::s_roman, Placement::Always, TutorialRule::None, false, FindList::Shield, TutorialStep::None, RewardLock::None, "select_shield_roman"},
    {ItemKind::Shield_Wooden, "Shield_Wooden", "isShield_Wooden", &SelectionFlags::isShield_Wooden, ItemGroup::Shield, &Equids::shield_Wooden_L, &Equids::shield_Wooden_R, "shield_Wooden_L", "shield_Wooden_R",
     &TextManager::s_wooden, Placement::Always, TutorialRule::None, false, FindList::Shield, TutorialStep::None, RewardLock::None, "select_shield_wooden"},
    {ItemKind::Rang_Bow, "Rang_Bow", "isBow", &SelectionFlags::isBow, ItemGroup::Ranged, &Equids::Bow_L, &Equids::Bow_R, "Bow_L", "Bow_R",
     &TextManager::bow, Placement::Always, TutorialRule::None, false, FindList::Gun, TutorialStep::None, RewardLock::None, "select_rang_bow"},
    {ItemKind::Rang_Cross, "Rang_Cross", "isCross", &SelectionFlags::isCross, ItemGroup::Ranged, &Equids::cross_L, &Equids::cross_R, "cross_L", "cross_R",
     &TextManager::cross, Placement::Always, TutorialRule::None, false, FindList::Gun, TutorialStep::None, RewardLock::None, "select_rang_cross"},
    {ItemKind::Rang_Flame, "Rang_Flame", "isFlame", &SelectionFlags::isFlame, ItemGroup::Ranged, &Equids::Flame_L, &Equids::Flame_R, "Flame_L", "Flame_R",
     &TextManager::flame, Placement::Always, TutorialRule::None, false, FindList::Gun, TutorialStep::None, RewardLock::None, "select_rang_flame"},
    {ItemKind::Rang_Javalin, "Rang_Javalin", "isJavalin", &SelectionFlags::isJavalin, ItemGroup::Ranged, &Equids::Java_L, &Equids::Java_R, "Java_L", "Java_R",
     &TextManager::javalin, Placement::Always, TutorialRule::None, false, FindList::Gun, TutorialStep::None, RewardLock::None, "select_rang_javalin"},
    {ItemKind::Rang_Machine, "Rang_Machine", "isMachine", &SelectionFlags::isMachine, ItemGroup::Ranged, &Equids::Machine_L, &Equids::Machine_R, "Machine_L", "Machine_R",
     &TextManager::machineGun, Placement::Always, TutorialRule::None, false, FindList::Gun, TutorialStep::None, RewardLock::None, "select_rang_machine"},
    {ItemKind::Rang_Magic, "Rang_Magic", "isMagic", &SelectionFlags::isMagic, ItemGroup::Ranged, &Equids::Magic_L, &Equids::Magic_R, "Magic_L", "Magic_R",
     &TextManager::magicStaff, Placement::Always, TutorialRule::None, false, FindList::Gun, TutorialStep::None, RewardLock::None, "select_rang_magic"},
    {ItemKind::Rang_Ninja, "Rang_Ninja", "isNinja", &SelectionFlags::isNinja, ItemGroup::Ranged, &Equids::Ninja_L, &Equids::Ninja_R, "Ninja_L", "Ninja_R",
     &TextManager::ninja, Placement::Always, TutorialRule::None, false, FindList::Gun, TutorialStep::None, RewardLock::None, "select_rang_ninja"},
    {ItemKind::Rang_Pistol, "Rang_Pistol", "isPistol", &SelectionFlags::isPistol, ItemGroup::Ranged, &Equids::Pistol_L, &Equids::Pistol_R, "Pistol_L", "Pistol_R",
     &TextManager::pistol, Placement::Always, TutorialRule::One, false, FindList::Gun, TutorialStep::Hint5b, RewardLock::None, "select_rang_pistol"},
    {ItemKind::Rang_Rifle, "Rang_Rifle", "isRifle", &SelectionFlags::isRifle, ItemGroup::Ranged, &Equids::Rifle_L, &Equids::Rifle_R, "Rifle_L", "Rifle_R",
     &TextManager::rifle, Placement::Always, TutorialRule::None, false, FindList::Gun, TutorialStep::None, RewardLock::None, "select_rang_rifle"},
    {ItemKind::Rang_Rocket, "Rang_Rocket", "isRocket", &SelectionFlags::isRocket, ItemGroup::Ranged, &Equids::Rocket_L, &Equids::Rocket_R, "Rocket_L", "Rocket_R",
     &TextManager::rocket, Placement::Always, TutorialRule::None, false, FindList::Gun, TutorialStep::None, RewardLock::None, "select_rang_rocket"},
    {ItemKind::Rang_Shotgun, "Rang_Shotgun", "isShotGun", &SelectionFlags::isShotGun, ItemGroup::Ranged, &Equids::Shotgun_L, &Equids::Shotgun_R, "Shotgun_L", "Shotgun_R",
     &TextManager::shotgun, Placement::Always, TutorialRule::None, false, FindList::Gun, TutorialStep::None, RewardLock::None, "select_rang_shotgun"},
    {ItemKind::Rang_Sniper, "Rang_Sniper", "isSniper", &SelectionFlags::isSniper, ItemGroup::Ranged, &Equids::Sniper_L, &Equids::Sniper_R, "Sniper_L", "Sniper_R",
     &TextManager::sniper, Placement::Always, TutorialRule::None, false, FindList::Gun, TutorialStep::None, RewardLock::None, "select_rang_sniper"},
    {ItemKind::Rang_Sonic, "Rang_Sonic", "isSonic", &SelectionFlags::isSonic, ItemGroup::Ranged, &Equids::Sonic_L, &Equids::Sonic_R, "Sonic_L", "Sonic_R",
     &TextManager::sonic, Placement::Always, TutorialRule::None, false, FindList::Gun, TutorialStep::None, RewardLock::None, "select_rang_sonic"},
    {ItemKind::Rang_Stone, "Rang_Stone", "isStone", &SelectionFlags::isStone, ItemGroup::Ranged, &Equids::stone_L, &Equids::stone_R, "stone_L", "stone_R",
     &TextManager::stone, Placement::Always, TutorialRule::None, false, FindList::Gun, TutorialStep::None, RewardLock::None, "select_rang_stone"},
    {ItemKind::Rang_Tesla, "Rang_Tesla", "isTesla", &SelectionFlags::isTesla, ItemGroup::Ranged, &Equids::tesla_L, &Equids::tesla_R, "tesla_L", "tesla_R",
     &TextManager::tesla, Placement::Always, TutorialRule::None, false, FindList::Gun, TutorialStep::None, RewardLock::Tesla, "select_rang_tesla"},
    {ItemKind::Rang_XM25, "Rang_XM25", "isXm25", &SelectionFlags::isXm25, ItemGroup::Ranged, &Equids::xm25_L, &Equids::xm25_R, "xm25_L", "xm25_R",
     &TextManager::xm25, Placement::Always, TutorialRule::None, false, FindList::Gun, TutorialStep::None, RewardLock::None, "select_rang_xm25"},
    {ItemKind::Armor_Miliki, "Armor_Miliki", "isArmor_Military", &SelectionFlags::isArmor_Military, ItemGroup::Armor, &Equids::armor_Miliki_L, &Equids::armor_Miliki_R, "armor_Miliki_L", "armor_Miliki_R",
     &TextManager::a_military, Placement::Always, TutorialRule::None, false, FindList::Armor, TutorialStep::None, RewardLock::None, "select_armor_miliki"},
    {ItemKind::Armor_Iron, "Armor_Iron", "isArmor_Iron", &SelectionFlags::isArmor_Iron, ItemGroup::Armor, &Equids::armor_Iron_L, &Equids::armor_Iron_R, "armor_Iron_L", "armor_Iron_R",
     &TextManager::a_iron, Placement::Always, TutorialRule::None, false, FindList::Armor, TutorialStep::None, RewardLock::None, "select_armor_iron"},
    {ItemKind::Armor_Samurai, "Armor_Samurai", "isArmor_Samurai", &SelectionFlags::isArmor_Samurai, ItemGroup::Armor, &Equids::armor_Samurai_L, &Equids::armor_Samurai_R, "armor_Samurai_L", "armor_Samurai_R",
     &TextManager::a_samurai, Placement::Always, TutorialRule::None, false, FindList::Armor, TutorialStep::None, RewardLock::None, "select_armor_samurai"},
    {ItemKind::Armor_Persian, "Armor_Persian", "isArmor_Persian", &SelectionFlags::isArmor_Persian, ItemGroup::Armor, &Equids::armor_Persion_L, &Equids::armor_Persion_R, "armor_Persion_L", "armor_Persion_R",
     &TextManager::a_persian, Placement::Always, TutorialRule::None, false, FindList::Armor, TutorialStep::None, RewardLock::None, "select_armor_persian"},
    {ItemKind::Armor_Star, "Armor_Star", "isArmor_Star", &SelectionFlags::isArmor_Star, ItemGroup::Armor, &Equids::armor_Star_L, &Equids::armor_Star_R, "armor_Star_L", "armor_Star_R",
     &TextManager::a_star, Placement::Always, TutorialRule::None, false, FindList::Armor, TutorialStep::None, RewardLock::Star, "select_armor_star"},
    {ItemKind::Armor_Roman, "Armor_Roman", "isArmor_Roman", &SelectionFlags::isArmor_Roman, ItemGroup::Armor, &Equids::armor_Roman_L, &Equids::armor_Roman_R, "armor_Roman_L", "armor_Roman_R",
     &TextManager::a_roman, Placement::Always, TutorialRule::None, false, FindList::Armor, TutorialStep::None, RewardLock::None, "select_armor_roman"},
    {ItemKind::Armor_Leather, "Armor_Leather", "isArmor_Leather", &SelectionFlags::isArmor_Leather, ItemGroup::Armor, &Equids::armor_Leather_L, &Equids::armor_Leather_R, "armor_Leather_L", "armor_Leather_R",
     &TextManager::a_leather, Placement::Always, TutorialRule::None, false, FindList::Armor, TutorialStep::None, RewardLock::None, "select_armor_leather"},
    {ItemKind::Stab_Woon, "Stab_Woon", "isWoon", &SelectionFlags::isWoon, ItemGroup::Melee, &Equids::woon_L, &Equids::woon_R, "woon_L", "woon_R",
     &TextManager::Wooden, Placement::Always, TutorialRule::None, false, FindList::Stab, TutorialStep::None, RewardLock::None, "select_stab_woon"},
    {ItemKind::Stab_Arbiter, "Stab_Arbiter", "isArbiter", &SelectionFlags::isArbiter, ItemGroup::Melee, &Equids::arbiter_L, &Equids::arbiter_R, "arbiter_L", "arbiter_R",
     &TextManager::Arbiter, Placement::Always, TutorialRule::None, false, FindList::Stab, TutorialStep::None, RewardLock::None, "select_stab_arbiter"},
    {ItemKind::Stab_Axe, "Stab_Axe", "isAxe", &SelectionFlags::isAxe, ItemGroup::Melee, &Equids::axe_L, &Equids::axe_R, "axe_L", "axe_R",
     &TextManager::axe, Placement::Always, TutorialRule::None, false, FindList::Stab, TutorialStep::None, RewardLock::None, "select_stab_axe"},
    {ItemKind::Stab_Cerberus, "Stab_Cerberus", "isCerberus", &SelectionFlags::isCerberus, ItemGroup::Melee, &Equids::cerberus_L, &Equids::cerberus_R, "cerberus_L", "cerberus_R",
     &TextManager::cerber, Placement::Always, TutorialRule::None, false, FindList::Stab, TutorialStep::None, RewardLock::None, "select_stab_cerberus"},
    {ItemKind::Stab_ChainSword, "Stab_ChainSword", "isChainSword", &SelectionFlags::isChainSword, ItemGroup::Melee, &Equids::chainSword_L, &Equids::chainSword_R, "chainSword_L", "chainSword_R",
     &TextManager::chainSword, Placement::Always, TutorialRule::None, false, FindList::Stab, TutorialStep::None, RewardLock::None, "select_stab_chainsword"},
    {ItemKind::Stab_ChainSaw, "Stab_ChainSaw", "isChainSaw", &SelectionFlags::isChainSaw, ItemGroup::Melee, &Equids::chainSaw_L, &Equids::chainSaw_R, "chainSaw_L", "chainSaw_R",
     &TextManager::chainSaw, Placement::Always, TutorialRule::None, false, FindList::Stab, TutorialStep::None, RewardLock::None, "select_stab_chainsaw"},
    {ItemKind::Stab_Hammer, "Stab_Hammer", "isHammer", &SelectionFlags::isHammer, ItemGroup::Melee, &Equids::hammer_L, &Equids::hammer_R, "hammer_L", "hammer_R",
     &TextManager::hammer, Placement::Always, TutorialRule::None, false, FindList::Stab, TutorialStep::None, RewardLock::None, "select_stab_hammer"},
    {ItemKind::Stab_Knife, "Stab_Knife", "isKnife", &SelectionFlags::isKnife, ItemGroup::Melee, &Equids::knife_L, &Equids::knife_R, "knife_L", "knife_R",
     &TextManager::knife, Placement::Always, TutorialRule::None, false, FindList::Stab, TutorialStep::None, RewardLock::None, "select_stab_knife"},
    {ItemKind::Stab_LightBlue, "Stab_LightBlue", "isLightBlue", &SelectionFlags::isLightBlue, ItemGroup::Melee, &Equids::lightBlue_L, &Equids::lightBlue_R, "lightBlue_L", "lightBlue_R",
     &TextManager::lightBlue, Placement::Always, TutorialRule::None, false, FindList::Stab, TutorialStep::None, RewardLock::LightBlue, "select_stab_lightblue"},
    {ItemKind::Stab_LightRed, "Stab_LightRed", "isLightRed", &SelectionFlags::isLightRed, ItemGroup::Melee, &Equids::lightRed_L, &Equids::lightRed_R, "lightRed_L", "lightRed_R",
     &TextManager::lightRed, Placement::Always, TutorialRule::None, false, FindList::Stab, TutorialStep::None, RewardLock::LightRed, "select_stab_lightred"},
    {ItemKind::Stab_Mace, "Stab_Mace", "isMace", &SelectionFlags::isMace, ItemGroup::Melee, &Equids::mace_L, &Equids::mace_R, "mace_L", "mace_R",
     &TextManager::chainMace, Placement::Always, TutorialRule::None, false, FindList::Stab, TutorialStep::None, RewardLock::None, "select_stab_mace"},
    {ItemKind::Stab_Pike, "Stab_Pike", "isPike", &SelectionFlags::isPike, ItemGroup::Melee, &Equids::pike_L, &Equids::pike_R, "pike_L", "pike_R",
     &TextManager::pike, Placement::Always, TutorialRule::None, false, FindList::Stab, TutorialStep::None, RewardLock::None, "select_stab_pike"},
    {ItemKind::Stab_PowerPan, "Stab_PowerPan", "isPowerPan", &SelectionFlags::isPowerPan, ItemGroup::Melee, &Equids::powerPan_L, &Equids::powerPan_R, "powerPan_L", "powerPan_R",
     &TextManager::Mace, Placement::Always, TutorialRule::None, false, FindList::Stab, TutorialStep::None, RewardLock::None, "select_stab_powerpan"},
    {ItemKind::Stab_Scissors, "Stab_Scissors", "isScissors", &SelectionFlags::isScissors, ItemGroup::Melee, &Equids::scissors_L, &Equids::scissors_R, "scissors_L", "scissors_R",
     &TextManager::scissors, Placement::Always, TutorialRule::None, false, FindList::Stab, TutorialStep::None, RewardLock::None, "select_stab_scissors"},
    {ItemKind::Stab_Shovel, "Stab_Shovel", "isShovel", &SelectionFlags::isShovel, ItemGroup::Melee, &Equids::shovel_L, &Equids::shovel_R, "shovel_L", "shovel_R",
     &TextManager::shovel, Placement::Always, TutorialRule::None, false, FindList::Stab, TutorialStep::None, RewardLock::None, "select_stab_shovel"},
    {ItemKind::Stab_Stormbreaker, "Stab_Stormbreaker", "isStormbreaker", &SelectionFlags::isStormbreaker, ItemGroup::Melee, &Equids::stormbreaker_L, &Equids::stormbreake_R, "stormbreaker_L", "stormbreaker_R",
     &TextManager::stormbreaker, Placement::Always, TutorialRule::None, false, FindList::Stab, TutorialStep::None, RewardLock::None, "select_stab_stormbreaker"},
    {ItemKind::Stab_Sword, "Stab_Sword", "isSword", &SelectionFlags::isSword, ItemGroup::Melee, &Equids::sword_L, &Equids::sword_R, "sword_L", "sword_R",
     &TextManager::sword, Placement::Always, TutorialRule::One, false, FindList::Stab, TutorialStep::Hint4b, RewardLock::None, "select_stab_sword"},
    {ItemKind::MC_Trap, "MC_Trap", "isTrap", &SelectionFlags::isTrap, ItemGroup::Machine, &Equids::trap_L, &Equids::trap_R, "trap_L", "trap_R",
     &TextManager::m_trap, Placement::Always, TutorialRule::None, false, FindList::None, TutorialStep::None, RewardLock::None, "select_mc_trap"},
    {ItemKind::MC_Landmine, "MC_Landmine", "isLandMine", &SelectionFlags::isLandMine, ItemGroup::Machine, &Equids::landmine_L, &Equids::landmine_R, "landmine_L", "landmine_R",
     &TextManager::m_landmine, Placement::Always, TutorialRule::None, false, FindList::None, TutorialStep::None, RewardLock::None, "select_mc_landmine"},
    {ItemKind::MC_Ballisa, "MC_Ballisa", "isBallista", &SelectionFlags::isBallista, ItemGroup::Machine, &Equids::mcBallisa_L, &Equids::mcBallisa_R, "mcBallisa_L", "mcBallisa_R",
     &TextManager::m_ballista, Placement::Always, TutorialRule::None, true, FindList::None, TutorialStep::None, RewardLock::None, "select_mc_ballisa"},
    {ItemKind::MC_Trebuechet, "MC_Trebuechet", "isTrebuche", &SelectionFlags::isTrebuche, ItemGroup::Machine, &Equids::trebuchet_L, &Equids::trebuchet_R, "trebuchet_L", "trebuchet_R",
     &TextManager::m_trebuchet, Placement::Always, TutorialRule::None, true, FindList::None, TutorialStep::None, RewardLock::None, "select_mc_trebuechet"},
    {ItemKind::MC_Canon, "MC_Canon", "isCanon", &SelectionFlags::isCanon, ItemGroup::Machine, &Equids::canon_L, &Equids::canon_R, "canon_L", "canon_R",
     &TextManager::m_canon, Placement::Always, TutorialRule::None, true, FindList::None, TutorialStep::None, RewardLock::None, "select_mc_canon"},
    {ItemKind::MC_Hwacha, "MC_Hwacha", "isHwacha", &SelectionFlags::isHwacha, ItemGroup::Machine, &Equids::hwacha_L, &Equids::hwacha_R, "hwacha_L", "hwacha_R",
     &TextManager::m_hwacha, Placement::Always, TutorialRule::None, true, FindList::None, TutorialStep::None, RewardLock::None, "select_mc_hwacha"},
    {ItemKind::MC_Paner, "MC_Paner", "isPanzer", &SelectionFlags::isPanzer, ItemGroup::Machine, &Equids::panzer_L, &Equids::panzer_R, "panzer_L", "panzer_R",
     &TextManager::m_panzer, Placement::Always, TutorialRule::None, true, FindList::None, TutorialStep::None, RewardLock::None, "select_mc_paner"},
    {ItemKind::Pet_Dragon, "Pet_Dragon", "isDragon", &SelectionFlags::isDragon, ItemGroup::Machine, &Equids::dragon_L, &Equids::dragon_R, "dragon_L", "dragon_R",
     &TextManager::m_dragon, Placement::Always, TutorialRule::None, true, FindList::None, TutorialStep::None, RewardLock::None, "select_pet_dragon"},
    {ItemKind::Pet_Horse, "Pet_Horse", "isHorse", &SelectionFlags::isHorse, ItemGroup::Pet, &Equids::horse_L, &Equids::horse_R, "horse_L", "horse_R",
     &TextManager::p_Horse, Placement::Always, TutorialRule::None, false, FindList::Pet, TutorialStep::None, RewardLock::None, "select_pet_horse"},
    {ItemKind::Pet_Camel, "Pet_Camel", "isCamel", &SelectionFlags::isCamel, ItemGroup::Pet, &Equids::camel_L, &Equids::camel_R, "camel_L", "camel_R",
     &TextManager::p_Camel, Placement::Never, TutorialRule::None, false, FindList::None, TutorialStep::None, RewardLock::None, "select_pet_camel"},
    {ItemKind::Pet_Wolf, "Pet_Wolf", "isWolf", &SelectionFlags::isWolf, ItemGroup::Pet, &Equids::wolf_L, &Equids::wolf_R, "wolf_L", "wolf_R",
     &TextManager::p_Woft, Placement::Never, TutorialRule::None, false, FindList::None, TutorialStep::None, RewardLock::None, "select_pet_wolf"},
    {ItemKind::Pet_Elephants, "Pet_Elephants", "isElephants", &SelectionFlags::isElephants, ItemGroup::Pet, &Equids::ele_L, &Equids::ele_R, "ele_L", "ele_R",
     &TextManager::p_Elephants, Placement::Never, TutorialRule::None, false, FindList::None, TutorialStep::None, RewardLock::None, "select_pet_elephants"},
    {ItemKind::Pet_Saber, "Pet_Saber", "isSaber", &SelectionFlags::isSaber, ItemGroup::Pet, &Equids::saber_L, &Equids::saber_R, "saber_L", "saber_R",
     &TextManager::p_Saber, Placement::Never, TutorialRule::None, false, FindList::None, TutorialStep::None, RewardLock::None, "select_pet_saber"},
    {ItemKind::Pet_Eagle, "Pet_Eagle", "isEagle", &SelectionFlags::isEagle, ItemGroup::Pet, &Equids::eagle_L, &Equids::eagle_R, "eagle_L", "eagle_R",
     &TextManager::p_Eagle, Placement::Never, TutorialRule::None, false, FindList::None, TutorialStep::None, RewardLock::None, "select_pet_eagle"},
};
// clang-format on
}  // namespace

// Hands out a view of the table itself, not a copy. The rows have static storage, so the span and
// pointers taken from it stay good for the whole run. Rows come in enum order: position 34 of the
// span is the row for ItemKind::Stab_Axe, the same one itemKind returns for that kind. The length
// comes from the array type and so equals kItemKindCount.
std::span<const ItemKindInfo> itemKinds() { return kKinds; }

// Uses the enum value as the array index. This works because the enum sets no explicit values and
// the rows are written in the same sequence: Ragdoll_Xam is 0, Shield_Iron 3, Rang_Bow 9,
// Armor_Miliki 25, Stab_Woon 32, MC_Trap 49 and Pet_Eagle 62. A kind that is added or moved must
// take the same place in both lists, or kinds near it read a neighbour's row; nothing compares a
// row's `kind` with its position. There is no range check, so the argument must be a declared
// enumerator: a plain integer has to be tested against 0 to 62 before it is cast.
const ItemKindInfo& itemKind(ItemKind kind) { return kKinds[static_cast<int>(kind)]; }

// Compares the whole name, case included, with the handler column in table order. "Stab_Axe" gives
// the row at index 34, while "stab_axe" and the flag name "isAxe" give null, because the other
// text columns are not searched. No two rows share a handler, so the first match is the only one,
// and a new row must keep it so. The argument is read only during the call. The row returned
// belongs to the table, so a caller may keep the pointer but must not free it.
const ItemKindInfo* findItemKind(std::string_view handler) {
    // The loop variable has to stay a reference, because its address is what gets returned. With a
    // plain `auto` the pointer would lead to a copy that is gone once the function returns. A
    // lookup costs at most 63 comparisons; code that already holds an ItemKind can index through
    // itemKind instead.
    for (const auto& k : kKinds)
        if (k.handler == handler) return &k;
    // Reached when no handler matched, for example for "axe_L", which is the left template name of
    // Stab_Axe and not its button name. Nothing is logged here, so the null is the only sign, and
    // a caller must test for it before reading the row.
    return nullptr;
}

// Needs an explicit mapping because tab numbers do not follow the order of the enum: Shield is
// enumerator 1 but tab 3, and Melee is enumerator 4 but tab 1, so a cast to int would pick the
// wrong tab. Only the group counts, not the prefix of the kind's name. Pet_Dragon has the group
// Machine in its row and therefore lands in tab 4, while Pet_Horse has the group Pet and lands in
// tab 5.
int categoryTab(ItemGroup group) {
    // There is no default label, so compilers that check switches over an enum (-Wswitch in GCC
    // and Clang) can point out a newly added group without a case. A default would silence that
    // warning.
    switch (group) {
    // Covers rows 0 to 2. They are also the only rows with Placement::SideLimit, so the side's
    // count matters for placing what this tab offers and for no other tab.
    case ItemGroup::Fighter: return 0;
    // Covers rows 32 to 48, the kinds whose handlers start with "Stab_". Those rows also name
    // FindList::Stab, but the two columns are set separately: a new melee kind needs the group for
    // its tab and the find list for what happens after placing.
    case ItemGroup::Melee: return 1;
    // Covers rows 9 to 24. The find list of these rows is called Gun, yet it serves the whole
    // group, bow and stone included. Rang_Tesla also carries a reward lock, which has no effect on
    // its tab.
    case ItemGroup::Ranged: return 2;
    case ItemGroup::Armor:
    // Two groups share this tab: armour in rows 25 to 31 and shields in rows 3 to 8. A tab number
    // can therefore not be turned back into one group. Code that must tell the two apart has to
    // read the row's `group`, or its `findList`, which differs between them.
    case ItemGroup::Shield: return 3;
    // Covers rows 49 to 56, from MC_Trap to Pet_Dragon. The tab does not tell whether a kind joins
    // its side's combatant count: MC_Trap and MC_Landmine have `counted` false, the other six have
    // it true.
    case ItemGroup::Machine: return 4;
    // Covers rows 57 to 62. Of these only Pet_Horse has Placement::Always and a find list; the
    // other five have Placement::Never. Belonging to a tab thus does not mean that a kind can be
    // placed, which only the row's `placement` tells.
    case ItemGroup::Pet: return 5;
    }
    // Every declared group has returned by now, so only a value cast from outside the enum, such
    // as static_cast<ItemGroup>(7), gets here. It yields the fighters' tab, and the caller cannot
    // tell that result from a real Fighter.
    return 0;
}

// Walks the table and sets two fields of `equids` per row, 126 in all. The row's member pointers
// choose the fields and the names beside them supply the content. The two are separate columns
// because they can differ: the field Ragdoll_Xanh_L is filled from "Ragdoll_L" and Ragdoll_Do_R
// from "Ragdoll_R", so a name cannot be worked out from its field. Earlier values of these fields
// are overwritten, and running it again sets the same names again.
void fillEquids(Equids& equids) {
    // Each row must have both member pointers set. The array is sized by kItemKindCount, so
    // raising that constant without adding a row still compiles and leaves a last row with null
    // member pointers, and using one of those here is undefined behaviour. The order of the rows
    // does not matter to this loop, since no two rows point at the same field.
    for (const auto& k : kKinds) {
        // The dot binds tighter than `.*`, so this reads as equids.*(k.left): first the member
        // pointer is taken from the row, then it is applied to the record. For Stab_Axe that is
        // equids.axe_L, set from "axe_L". A string_view does not turn into a std::string by
        // itself, hence the explicit construction.
        equids.*k.left = engine::Template(std::string(k.leftTemplate));
        // Both sides have the same type, so the compiler cannot notice left and right swapped in a
        // row. For Stab_Axe this must reach equids.axe_R with "axe_R".
        equids.*k.right = engine::Template(std::string(k.rightTemplate));
    }
}

}  // namespace game
