/*
 * Holds one bool per item kind, all false in a new object, with no code that keeps them exclusive:
 * whoever sets a flag must clear the others, for which assigning SelectionFlags{} is enough.
 */
#pragma once
// The 63 selection flags of the battle screen, one per item kind, in kind-table order.
// At most one is true; all false means nothing is selected.
namespace game {

struct SelectionFlags {
    bool isRagdoll_Xam = false, isAndroid_Xam = false, isBambo_Xam = false;
    // A flag added here shifts the place of every later one against the kind table: counting from
    // 0, isShield_Iron is at 3 and isBow at 9.
    bool isShield_Iron = false, isShield_Magic = false, isShield_Police = false, isShield_Power = false,
         isShield_Roman = false, isShield_Wooden = false;
    bool isBow = false, isCross = false, isFlame = false, isJavalin = false, isMachine = false, isMagic = false,
         isNinja = false, isPistol = false, isRifle = false, isRocket = false, isShotGun = false, isSniper = false,
         isSonic = false, isStone = false, isTesla = false, isXm25 = false;
    bool isArmor_Military = false, isArmor_Iron = false, isArmor_Samurai = false, isArmor_Persian = false,
         isArmor_Star = false, isArmor_Roman = false, isArmor_Leather = false;
    bool isWoon = false, isArbiter = false, isAxe = false, isCerberus = false, isChainSword = false, isChainSaw = false,
         isHammer = false, isKnife = false, isLightBlue = false, isLightRed = false, isMace = false, isPike = false,
         isPowerPan = false, isScissors = false, isShovel = false, isStormbreaker = false, isSword = false;
    bool isTrap = false, isLandMine = false, isBallista = false, isTrebuche = false, isCanon = false, isHwacha = false,
         isPanzer = false, isDragon = false;
    // Same order as PetType 1 to 6; its 0, Dragon, closes the group above.
    bool isHorse = false, isCamel = false, isWolf = false, isElephants = false, isSaber = false, isEagle = false;
};

}  // namespace game
