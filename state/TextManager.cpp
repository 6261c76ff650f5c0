/*
 * Fills a TextManager from a JSON file by way of one table that pairs each key with a pointer to
 * the member it belongs to. The same table is handed out as the public field list and drives the
 * loader, so a text is read only if it has a row there. The loader walks the rows in order, writes
 * each good value straight into the caller's object and carries on past the bad ones. The error
 * text tells of the first fault alone.
 */
#include "state/TextManager.h"

#include <nlohmann/json.hpp>

#include "state/JsonFile.h"

namespace game {

namespace {
// Keys are matched exactly, capitals included, as in "Wooden" and "Mace". A member added to the
// struct without a row here still compiles, but stays unread with no error. The row order also
// decides which of several faults is reported.
const TextField kFields[] = {
    {"character", &TextManager::character},
    {"stabbing", &TextManager::stabbing},
    {"ranged", &TextManager::ranged},
    {"equipment", &TextManager::equipment},
    {"machine", &TextManager::machine},
    {"pet", &TextManager::pet},
    {"magic", &TextManager::magic},
    {"ragdoll", &TextManager::ragdoll},
    {"android", &TextManager::android},
    {"bamboo", &TextManager::bamboo},
    {"Wooden", &TextManager::Wooden},
    {"knife", &TextManager::knife},
    {"sword", &TextManager::sword},
    {"axe", &TextManager::axe},
    {"pike", &TextManager::pike},
    {"chainSword", &TextManager::chainSword},
    {"hammer", &TextManager::hammer},
    {"scissors", &TextManager::scissors},
    {"chainMace", &TextManager::chainMace},
    {"shovel", &TextManager::shovel},
    {"chainSaw", &TextManager::chainSaw},
    {"Mace", &TextManager::Mace},
    {"lightRed", &TextManager::lightRed},
    {"lightBlue", &TextManager::lightBlue},
    {"Arbiter", &TextManager::Arbiter},
    {"stormbreaker", &TextManager::stormbreaker},
    {"cerber", &TextManager::cerber},
    {"bow", &TextManager::bow},
    {"cross", &TextManager::cross},
    {"stone", &TextManager::stone},
    {"ninja", &TextManager::ninja},
    {"javalin", &TextManager::javalin},
    {"magicStaff", &TextManager::magicStaff},
    {"pistol", &TextManager::pistol},
    {"shotgun", &TextManager::shotgun},
    {"rifle", &TextManager::rifle},
    {"sniper", &TextManager::sniper},
    {"machineGun", &TextManager::machineGun},
    {"rocket", &TextManager::rocket},
    {"tesla", &TextManager::tesla},
    {"flame", &TextManager::flame},
    {"sonic", &TextManager::sonic},
    {"xm25", &TextManager::xm25},
    {"a_leather", &TextManager::a_leather},
    {"a_iron", &TextManager::a_iron},
    {"a_samurai", &TextManager::a_samurai},
    {"a_roman", &TextManager::a_roman},
    {"a_persian", &TextManager::a_persian},
    {"a_military", &TextManager::a_military},
    {"a_star", &TextManager::a_star},
    {"s_wooden", &TextManager::s_wooden},
    {"s_iron", &TextManager::s_iron},
    {"s_roman", &TextManager::s_roman},
    {"s_magic", &TextManager::s_magic},
    {"s_police", &TextManager::s_police},
    {"s_power", &TextManager::s_power},
    {"m_trap", &TextManager::m_trap},
    {"m_landmine", &TextManager::m_landmine},
    {"m_ballista", &TextManager::m_ballista},
    {"m_trebuchet", &TextManager::m_trebuchet},
    {"m_canon", &TextManager::m_canon},
    {"m_hwacha", &TextManager::m_hwacha},
    {"m_panzer", &TextManager::m_panzer},
    {"m_dragon", &TextManager::m_dragon},
    {"p_Horse", &TextManager::p_Horse},
    {"p_Camel", &TextManager::p_Camel},
    {"p_Woft", &TextManager::p_Woft},
    {"p_Elephants", &TextManager::p_Elephants},
    {"p_Saber", &TextManager::p_Saber},
    {"p_Eagle", &TextManager::p_Eagle},
};
}  // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const TextField> textFields() { return kFields; }

namespace {
// Characters, not bytes: a UTF-8 continuation byte does not start one.
size_t characterCount(const std::string& s) {
    size_t n = 0;
    // The mask keeps the top two bits, which are 10 in a continuation byte. For the bytes C3 A9
    // (one accented letter) the first gives C0 and counts, the second gives 80 and does not, so
    // the result is 1.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}
}  // namespace

bool loadTexts(TextManager& out, const std::string& path, std::string& error) {
    nlohmann::json doc;
    // Without a readable object no field is touched.
    if (!readJsonObject(path, doc, error)) return false;
    bool ok = true;
    for (const TextField& f : kFields) {
        auto it = doc.find(std::string(f.name));
        if (it == doc.end() || !it->is_string()) {
            // Only the first fault is written; later ones just keep the result false.
            if (ok) error = path + ": field '" + std::string(f.name) + "' is missing or not a text";
            ok = false;
            continue;
        }
        std::string text = it->get<std::string>();
        // A label is a line or two; a huge one would take seconds to draw.
        if (characterCount(text) > kMaxTextLength) {
            if (ok)
                error = path + ": field '" + std::string(f.name) + "' is longer than " +
                        std::to_string(kMaxTextLength) + " characters";
            ok = false;
            continue;
        }
        // Fields are set one by one, so after a false return `out` holds a mix of new and former
        // texts. A caller that needs all or nothing must load into a copy.
        out.*f.field = std::move(text);
    }
    return ok;
}

}  // namespace game
