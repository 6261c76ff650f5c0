#pragma once
// Which kind and side an item object is, told by its name (an item keeps the name of the template
// it was made from). Event lines name items by their selection flag ("isSword").
#include <optional>
#include <string_view>

#include "state/Side.h"

namespace engine {
class GameObject;
}

namespace game {

enum class ItemKind : int;

struct ItemIdentity {
    Side side = Side::Left;
    std::string_view flagName;
    ItemKind kind{};
};

// Null for an object whose name is no item template of the kind table.
std::optional<ItemIdentity> identifyItem(const engine::GameObject& item);

}  // namespace game
