#pragma once
// The display texts: seven category names, then the 63 item names. Loaded from assets/data/texts.json.
#include <span>
#include <string>
#include <string_view>

namespace game {

struct TextManager {
    std::string character, stabbing, ranged, equipment, machine, pet, magic;
    std::string ragdoll, android, bamboo, Wooden, knife, sword, axe, pike, chainSword, hammer, scissors, chainMace,
        shovel, chainSaw, Mace, lightRed, lightBlue, Arbiter, stormbreaker, cerber, bow, cross, stone, ninja, javalin,
        magicStaff, pistol, shotgun, rifle, sniper, machineGun, rocket, tesla, flame, sonic, xm25, a_leather, a_iron,
        a_samurai, a_roman, a_persian, a_military, a_star, s_wooden, s_iron, s_roman, s_magic, s_police, s_power,
        m_trap, m_landmine, m_ballista, m_trebuchet, m_canon, m_hwacha, m_panzer, m_dragon, p_Horse, p_Camel, p_Woft,
        p_Elephants, p_Saber, p_Eagle;
};

struct TextField {
    std::string_view name;
    std::string TextManager::*field;
};
// Every field with its name, in declaration order.
std::span<const TextField> textFields();

// Longest display text the data check lets through, in characters.
inline constexpr size_t kMaxTextLength = 200;

// Reads the texts of a JSON object that names every field; on a fault returns false and fills
// `error` with the file and the field, leaving the fields it could not read as they were.
bool loadTexts(TextManager& out, const std::string& path, std::string& error);

}  // namespace game
