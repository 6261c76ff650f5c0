#pragma once
// One half of the battlefield: a short tap on it places the selected item kind for that half's
// side at the tap point, registers it with the controller and tells the side's fighters that a
// pick-up item has appeared. The fighter limit, the tutorial's placement rules and the drop
// effect with its sound are applied here. Taps count before and during a battle alike.
//
// The half takes presses through the physics pointer dispatch, on a layer that only the halves
// use, so nothing lying on the field swallows a tap.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "state/DataAssets.h"
#include "state/ItemKinds.h"
#include "state/Side.h"

namespace game {

class TouchLR : public engine::Component {
public:
    static constexpr float kEffectSeconds = 1;
    static constexpr int kFighterLimit = 9;           // a fighter is refused while the side counts more
    static constexpr float kGroundClearance = 0.02f;  // a fresh copy starts this far above the surface

    const DataEquids* dataEquids = nullptr;
    bool isLeft = true;
    engine::Vec3 mousePosition{};  // world point of the last accepted press
    double touch0StartTime = 0;    // game time of the last accepted press
    float maxDurationForTap = 0.4f;
    engine::Template effect_Spawn;
    float groundTop = 0;  // world y of the field's surface: nothing is placed with a part below it

    void onPointerDown() override;
    void onPointerUp() override;

    static bool IsPointerOverUIObject();
    // Places the selected kind for this side at mousePosition.
    void SpawnEquids();
    void ActionEquids() { SpawnEquids(); }
    // Creates the copy, plays the drop effect and registers the copy with its side.
    engine::GameObject* SpawnEntities(const engine::Template& templ, engine::Vec3 position);
    void Spawn_Effect(engine::Vec3 position);

    Side side() const { return sideOf(isLeft); }

private:
    // During the tutorial a kind with a tutorial rule is placed by the tutorial's steps alone:
    // `Order` one on the Left and then one on the Right, `One` one in all on either half. True
    // when the tutorial took the tap.
    bool tutorialTap(const ItemKindInfo& kind);
    void placeKind(const ItemKindInfo& kind);
    // The fighter rule: refused with the side's limit panel while the side is full, else placed.
    void placeFighter(const ItemKindInfo& kind);
    void placeAndFind(const ItemKindInfo& kind);
    engine::GameObject* place(const ItemKindInfo& kind);
    // Lifts a fresh copy tapped into the soil until its lowest solid part clears the surface.
    void liftOutOfGround(engine::GameObject& copy, engine::Vec3& position) const;

    bool pressAccepted_ = false;
};

}  // namespace game
