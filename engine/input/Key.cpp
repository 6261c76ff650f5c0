/*
 * Turns key names into Key values and back through one table indexed by the enum's number, with a
 * short alias list consulted only when the table has no match.
 */
#include "engine/input/Key.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine {

namespace {
// Entries must stand in the same order as the Key enumerators: index 27 holds "0" because Digit0
// follows None and the 26 letters. A key added to the enum needs its name at the same place here.
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "None",      "A",          "B",           "C",
    "D",         "E",          "F",           "G",
    "H",         "I",          "J",           "K",
    "L",         "M",          "N",           "O",
    "P",         "Q",          "R",           "S",
    "T",         "U",          "V",           "W",
    "X",         "Y",          "Z",           "0",
    "1",         "2",          "3",           "4",
    "5",         "6",          "7",           "8",
    "9",         "F1",         "F2",          "F3",
    "F4",        "F5",         "F6",          "F7",
    "F8",        "F9",         "F10",         "F11",
    "F12",       "Space",      "Return",      "Escape",
    "Tab",       "Backspace",  "Delete",      "Insert",
    "Home",      "End",        "PageUp",      "PageDown",
    "Left",      "Right",      "Up",          "Down",
    "LeftShift", "RightShift", "LeftControl", "RightControl",
    "LeftAlt",   "RightAlt",   "Minus",       "Equals",
    "Comma",     "Period",     "Slash",
};
constexpr std::pair<std::string_view, Key> kAliases[] = {{"Enter", Key::Return}, {"Esc", Key::Escape}};

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter: tolower is undefined for a negative char, which a non-ASCII byte can be.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
}  // namespace

std::optional<Key> keyFromName(std::string_view name) {
    // Starts at 1, so the name "None" gives nothing instead of Key::None.
    for (int i = 1; i < kKeyCount; ++i)
        if (sameName(name, kNames[i])) return static_cast<Key>(i);
    for (auto& [alias, key] : kAliases)
        if (sameName(name, alias)) return key;
    return std::nullopt;
}

std::string_view keyName(Key key) {
    int i = static_cast<int>(key);
    // A value outside the table, Key::Count included, reads as "None".
    return i >= 0 && i < kKeyCount ? kNames[i] : kNames[0];
}

}  // namespace engine
