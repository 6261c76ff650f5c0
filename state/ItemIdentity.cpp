/*
 * Tells an object's side and kind by comparing its name with each kind's two template names.
 */
#include "state/ItemIdentity.h"

#include "engine/core/GameObject.h"
#include "state/ItemKinds.h"

namespace game {

// Names must match exactly; the first match wins.
std::optional<ItemIdentity> identifyItem(const engine::GameObject& item) {
    const std::string& name = item.name();
    for (const ItemKindInfo& k : itemKinds()) {
        if (name == k.leftTemplate) return ItemIdentity{Side::Left, k.flagName, k.kind};
        if (name == k.rightTemplate) return ItemIdentity{Side::Right, k.flagName, k.kind};
    }
    return std::nullopt;
}

}  // namespace game
