/*
 * Turns a press and its release on one half into at most one placed item. The press stores its
 * point and time, the release checks them, and SpawnEquids offers the kind selected in GameManager
 * to the tutorial first and to the kind's own placement rule after that. Whatever gets placed goes
 * through place and SpawnEntities, which create the copy, lift it clear of the ground, report it
 * and register it with GameController. The half's side picks the template, the count and the
 * register used.
 */
#include "screens/TouchLR.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/UISystem.h"
#include "state/GameController.h"
#include "state/GameManager.h"
#include "state/GameSettings.h"
#include "state/SoundFront.h"

namespace game {

namespace {

bool tutorialDone() { return GameSettings::GetTutorialDone() != 0; }

}  // namespace

bool TouchLR::IsPointerOverUIObject() { return engine::UISystem::isPointerOverUI(); }

void TouchLR::onPointerDown() {
    // A press over the UI belongs to the UI; its release must not place at an older press's point.
    if (IsPointerOverUIObject()) {
        pressAccepted_ = false;
        return;
    }
    engine::Vec2 p = engine::Input::mouseWorldPosition();
    mousePosition = engine::Vec3{p.x, p.y, 0};
    touch0StartTime = engine::Time::time();
    pressAccepted_ = true;
}

void TouchLR::onPointerUp() {
    // Taken and cleared at once, so a release without a fresh accepted press places nothing.
    bool accepted = pressAccepted_;
    pressAccepted_ = false;
    if (IsPointerOverUIObject() || !accepted) return;
    // With the default limit of 0.4 s, a press at 10.0 released at 10.3 is a tap; a long hold
    // places nothing.
    if (engine::Time::time() - touch0StartTime <= maxDurationForTap + engine::Time::kClockSlack) SpawnEquids();
}

void TouchLR::SpawnEquids() {
    GameManager* gm = GameManager::Instance();
    GameController* gc = GameController::Instance();
    if (!gm || !gc) return;
    auto selected = gm->selectedKind();
    if (!selected) return;
    const ItemKindInfo& kind = itemKind(*selected);
    if (tutorialTap(kind)) return;
    placeKind(kind);
}

// Returning true ends the tap, whether or not something was placed; false hands the kind to its
// normal rule. If the kind's button is step 4, the Left placement is step 5 and, under Order, the
// Right one is step 6.
bool TouchLR::tutorialTap(const ItemKindInfo& kind) {
    if (kind.tutorial == TutorialRule::None || tutorialDone()) return false;
    GameController* gc = GameController::Instance();
    auto steps = tutorialHints();
    // The placement steps follow the step of the kind's button.
    size_t step = tutorialStepIndex(kind.tutorialStep) + 1;
    // A step outside the list or without a mark has nothing to track, so the kind is placed the
    // ordinary way.
    if (step >= steps.size() || !steps[step].mark) return false;
    if (kind.tutorial == TutorialRule::Order && !isLeft) {
        // One Left, then one Right: the Right half waits for the Left one.
        if (gc->*steps[step].mark == 0) return true;
        ++step;
        if (step >= steps.size() || !steps[step].mark) return true;
    }
    gc->runTutorialStep(step);
    // A reference into the controller, not a local count: both halves see the mark, and setting it
    // to 1 below is what stops a second placement.
    int& placed = gc->*steps[step].mark;
    if (placed == 0) {
        placeKind(kind);
        placed = 1;
    }
    return true;
}

void TouchLR::placeKind(const ItemKindInfo& kind) {
    switch (kind.placement) {
    case Placement::SideLimit: placeFighter(kind); break;
    case Placement::Always: placeAndFind(kind); break;
    case Placement::Never: break;
    }
}

void TouchLR::placeFighter(const ItemKindInfo& kind) {
    GameController* gc = GameController::Instance();
    if (!gc) return;
    int count = bySide(side(), gc->value_Left, gc->value_Right);
    // The test runs before the new fighter is counted: at 9 the tap still places one, at 10 it is
    // refused.
    if (count > kFighterLimit) {
        engine::events::emit(engine::str("refused ", sideInfo(side()).word, " ", kind.flagName));
        if (engine::GameObject* panel = bySide(side(), gc->panelLimitHumanGreen, gc->panelLimitHumanRed).get())
            panel->setActive(true);
        return;
    }
    place(kind);
}

void TouchLR::placeAndFind(const ItemKindInfo& kind) {
    // A failed placement must not send the fighters looking for an item that is not there.
    if (!place(kind)) return;
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    // Fired after the item stands, so the fighters find it when they look.
    if (kind.findList != FindList::None) gm->sideList(side(), sideListOf(kind.findList)).fire();
}

engine::GameObject* TouchLR::place(const ItemKindInfo& kind) {
    if (!dataEquids) {
        engine::log::error("TouchLR: no item templates set");
        return nullptr;
    }
    // The kind holds one pointer to a template member for each side; the side picks which one is
    // read from the shared data.
    const engine::Template& templ = dataEquids->data.*bySide(side(), kind.left, kind.right);
    return SpawnEntities(templ, mousePosition);
}

engine::GameObject* TouchLR::SpawnEntities(const engine::Template& templ, engine::Vec3 position) {
    engine::GameObject* copy = world().instantiate(templ, position.xy());
    if (!copy) return nullptr;  // the world has logged the missing template
    // Changes the local position as well, so the event, the effect and the copy all use the lifted
    // point.
    liftOutOfGround(*copy, position);
    GameManager* gm = GameManager::Instance();
    std::optional<ItemKind> selected;
    if (gm) selected = gm->selectedKind();
    std::string_view flagName = selected ? itemKind(*selected).flagName : std::string_view("none");
    engine::events::emit(engine::str("place ", sideInfo(side()).word, " ", flagName, " ",
                                     engine::events::oneDecimal(position.x), " ",
                                     engine::events::oneDecimal(position.y)));
    Spawn_Effect(position);
    GameController* gc = GameController::Instance();
    // Without a controller the copy still stands in the world but is in no side's register.
    if (!gc) return copy;
    // Counted kinds go to the people registers, the others to the object registers, as does a copy
    // made with no kind selected.
    if (selected && itemKind(*selected).counted) {
        if (isLeft) gc->Addpeople_Left(copy, 1);
        else gc->Addpeople_Right(copy, 1);
    } else {
        if (isLeft) gc->AddObject_Left(copy, 1);
        else gc->AddObject_Right(copy, 1);
    }
    return copy;
}

void TouchLR::liftOutOfGround(engine::GameObject& copy, engine::Vec3& position) const {
    bool any = false;
    float bottom = 0;
    for (engine::Collider2D* c : copy.getComponentsInChildren<engine::Collider2D>()) {
        engine::Vec2 lo, hi;
        // Triggers and colliders without bounds do not decide where the copy rests.
        if (c->isTrigger() || !c->worldBounds(lo, hi)) continue;
        bottom = any ? std::min(bottom, lo.y) : lo.y;
        any = true;
    }
    // A hair above the surface, so the copy drops onto it instead of starting in contact.
    float lift = groundTop + kGroundClearance - bottom;
    // Only ever lifts: with groundTop 0 and a lowest point of -0.5 the copy rises 0.52, while one
    // already clear of the surface, or without solid parts, stays at the tap point.
    if (!any || lift <= 0) return;
    position.y += lift;
    copy.transform().setPosition({position.x, position.y});
}

void TouchLR::Spawn_Effect(engine::Vec3 position) {
    if (effect_Spawn) {
        if (engine::GameObject* fx = world().instantiate(effect_Spawn, position.xy()))
            engine::destroy(fx, kEffectSeconds);
    }
    // Outside the effect check, so the drop sounds even when no effect is set.
    playCue(SoundCue::dropCharacterItem);
}

}  // namespace game
