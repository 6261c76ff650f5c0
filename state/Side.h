#pragma once
// The two sides of the battle and everything that tells one side's objects from the other's: its
// layers, tags, bare-hand contact tag, colour and the word the event lines use. Every side test
// reads this one table; the `_L` / `_R` members of the game's objects are names over it.
#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/core/Math.h"

namespace game {

enum class Side { Left, Right };

constexpr Side sideOf(bool isLeft) { return isLeft ? Side::Left : Side::Right; }
constexpr bool isLeft(Side s) { return s == Side::Left; }
constexpr Side opposite(Side s) { return s == Side::Left ? Side::Right : Side::Left; }
// +1 toward the opposing half (+x for the Left side), as a fighter's `i` and a gun's side are.
constexpr int towardEnemy(Side s) { return s == Side::Left ? 1 : -1; }
// One of a pair of per-side values (the `_L` / `_R` members of the game's objects).
template <class T>
constexpr T& bySide(Side s, T& left, T& right) {
    return s == Side::Left ? left : right;
}
// The same over two values made on the spot (no reference would outlive them).
template <class T>
requires(!std::is_lvalue_reference_v<T>) constexpr T bySide(Side s, T&& left, T&& right) {
    return s == Side::Left ? static_cast<T&&>(left) : static_cast<T&&>(right);
}
// An angle drawn for the Left side (degrees from +x), as the Right side's mirror image draws it.
constexpr float mirroredAngle(Side s, float degrees) { return s == Side::Left ? degrees : 180 - degrees; }

struct SideInfo {
    Side side;
    std::string_view word;    // "Left" / "Right", as the event lines write the side
    std::string_view suffix;  // "_L" / "_R", as template names end
    // Layers of the side's fighters' body pieces, of what they hold or ride, of its machines and
    // dragon, of its pets not yet taken and of its projectiles.
    int fighterLayer, heldLayer, machineLayer, petLayer, bulletLayer;
    // What an enemy's cast looks for: the pieces and the machines (the dragon among them), so that
    // machines are sought as fighters are.
    unsigned combatantMask;
    std::string_view fighterTag;        // a fighter's root, and a machine's or dragon's (enemy searches)
    std::string_view bodyTag;           // its fighters' body pieces
    std::string_view contactDamageTag;  // what hurts its pieces on bare-hand contact: the other side's pieces
    std::string_view meleeItemTag, heldMeleeTag;
    std::string_view rangedItemTag, heldRangedTag;
    std::string_view shieldItemTag, heldShieldTag;
    std::string_view armorItemTag, heldArmorTag;
    std::string_view petTag, heldPetTag;  // heldPetTag is empty for the Right: it never takes a pet
    engine::Color colour;                 // the side's colour on panels and counters
    engine::Color32 ink;                  // the brighter mark of the side on shots and grey boxes
};

const SideInfo& sideInfo(Side s);
inline const SideInfo& sideInfo(bool isLeft) { return sideInfo(sideOf(isLeft)); }
// The side a layer belongs to; none for the shared layers (ground, items, hazards, ...).
std::optional<Side> sideOfLayer(int layer);
// The side whose held-item layer this is: a weapon on it is in a fighter's hand.
std::optional<Side> sideHolding(int layer);

}  // namespace game
