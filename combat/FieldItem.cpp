/*
 * Schedules a single delayed check at start; the taken flag is read when the delay ends, so taking
 * an item need not cancel the call.
 */
#include "combat/FieldItem.h"

#include "combat/CombatNames.h"
#include "state/ItemIdentity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace game {

void FieldItem::start() {
    invoke(combat_names::kDespawnIfNotPicked, kDespawnDelay, [this] { DespawnIfNotPicked(); });
}

void FieldItem::DespawnIfNotPicked() {
    if (isPicked) return;
    // Only an identified item is announced; the removal happens regardless.
    if (auto id = identifyItem(gameObject()))
        engine::events::emit(engine::str("despawn ", sideInfo(id->side).word, " ", id->flagName));
    engine::destroy(&gameObject());
}

}  // namespace game
