/*
 * Finds who is behind a damage by walking up the object tree to the first object identifyItem
 * knows. A shot is answered from its stored ShotOrigin instead, which rememberLauncher fills at
 * launch through the same attackerOf.
 */
#include "state/HitAttacker.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "state/HitReport.h"
#include "state/ItemIdentity.h"
#include "state/ItemKinds.h"
#include "state/ShotOrigin.h"

namespace game::hits {

namespace {

constexpr std::string_view kBareHands = "hand";

// A null object means that no placed kind was found.
struct Found {
    engine::Transform* object = nullptr;
    ItemIdentity id;
};

// The first object from `t` up that is a placed kind.
Found placedKind(engine::Transform* t) {
    // Starts with the object itself; a null start, such as the parent of a root, finds nothing.
    for (; t; t = t->parent())
        if (std::optional<ItemIdentity> id = identifyItem(t->gameObject())) return {t, *id};
    return {};
}

bool isFighter(const ItemIdentity& id) { return itemKind(id.kind).group == ItemGroup::Fighter; }
bool isHazard(const ItemIdentity& id) { return id.kind == ItemKind::MC_Trap || id.kind == ItemKind::MC_Landmine; }

Attacker fighter(const Found& f, std::string_view source) {
    return {f.id.side, source, engine::Ref<engine::Transform>(f.object->child(1))};
}

}  // namespace

Attacker attackerOf(engine::GameObject& dealer) {
    // Comes first, so a shot that carries an origin is never looked up by its own name or parents.
    if (auto* origin = dealer.getComponent<ShotOrigin>()) return origin->launcher;
    const Found f = placedKind(&dealer.transform());
    if (!f.object) return {};
    if (isHazard(f.id)) return {std::nullopt, f.id.flagName, engine::Ref<engine::Transform>(f.object)};
    if (isFighter(f.id)) return fighter(f, kBareHands);
    // A held item fights for the fighter above it.
    const Found holder = placedKind(f.object->parent());
    // A gun under a Left fighter reports side Left, the gun's flag name and the fighter's
    // reference point. Without a fighter above, the item reports itself.
    if (holder.object && isFighter(holder.id)) return fighter(holder, f.id.flagName);
    return {f.id.side, f.id.flagName, engine::Ref<engine::Transform>(f.object)};
}

Attacker bareHands(engine::GameObject& piece) {
    const Found f = placedKind(&piece.transform());
    if (!f.object || !isFighter(f.id)) return {};
    return fighter(f, kBareHands);
}

void rememberLauncher(engine::GameObject* shot, engine::GameObject& launcher) {
    if (!enabled() || !shot) return;
    // Resolved now and stored in the shot, so later changes to the launcher's parents do not alter
    // the side or source.
    shot->addComponent<ShotOrigin>()->launcher = attackerOf(launcher);
}

}  // namespace game::hits
