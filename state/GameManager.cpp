/*
 * Turns item button presses into a selection held as per-kind flags plus marker objects, and
 * starts the battle. A press goes through ItemHandler, which may stop at a reward offer; otherwise
 * it clears the old flags and markers before setting new ones. Btn_Battle drops the selection,
 * then fires the start list of Left and after it that of Right. Flags and markers are separate
 * state, so code that changes one has to change the other too.
 */
#include "state/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "state/AdsFront.h"
#include "state/AnalyticsFront.h"
#include "state/GameController.h"
#include "state/GameSettings.h"
#include "state/Side.h"
#include "state/SoundFront.h"

namespace game {

namespace {
constexpr float kMarkerScale = 0.9f;

// Does nothing while no ads front is set.
void askInterstitial() {
    if (IAdsFront* ads = adsFront()) ads->showIntertital();
}
}  // namespace

// Picks the list through pointers to members, so one static table serves without holding an
// object.
engine::Action<>& GameManager::sideList(Side side, SideList which) {
    using List = engine::Action<> GameManager::*;
    struct Pair {
        List left, right;
    };
    // Rows are indexed by the value of SideList and must keep its order. For example, Gun is 2, so
    // row 2 gives m_FindGun_L or m_FindGun_R.
    static constexpr std::array<Pair, kSideLists.size()> kPairs = {{
        {&GameManager::m_StartAction_L, &GameManager::m_StartAction_R},
        {&GameManager::m_FindStab_L, &GameManager::m_FindStab_R},
        {&GameManager::m_FindGun_L, &GameManager::m_FindGun_R},
        {&GameManager::m_FindPet_L, &GameManager::m_FindPet_R},
        {&GameManager::m_FindArmor_L, &GameManager::m_FindArmor_R},
        {&GameManager::m_FindShile_L, &GameManager::m_FindShile_R},
    }};
    const Pair& p = kPairs[static_cast<size_t>(which)];
    return this->*bySide(side, p.left, p.right);
}

std::optional<ItemKind> GameManager::selectedKind() const {
    for (const auto& k : itemKinds())
        if (this->*k.flag) return k.kind;
    return std::nullopt;
}

// Reads each flag before wiping it and runs through all kinds even after a hit. Callers use the
// result to emit "deselect" only when something was selected.
bool GameManager::clearFlags() {
    bool any = false;
    for (const auto& k : itemKinds()) {
        any = any || this->*k.flag;
        this->*k.flag = false;
    }
    return any;
}

// An unknown name is logged and leaves the selection as it was.
bool GameManager::ItemHandler(std::string_view handlerName, engine::GameObject* button) {
    const ItemKindInfo* k = findItemKind(handlerName);
    if (!k) {
        engine::log::error("no item handler named '" + std::string(handlerName) + "'");
        return false;
    }
    ItemHandler(k->kind, button);
    return true;
}

void GameManager::ItemHandler(ItemKind kind, engine::GameObject* button) {
    const ItemKindInfo& k = itemKind(kind);
    GameController* gc = GameController::Instance();

    // A reward kind that is already unlocked passes both branches and shows no interstitial. A
    // kind with a tutorial step shows none either until the tutorial is done.
    if (k.rewardLock != RewardLock::None) {
        // A locked reward kind only opens the video offer and remembers that it was asked for.
        if (gc && gc->rewardLocked(k.rewardLock)) {
            *gc->pressFlag(k.rewardLock) = true;
            if (engine::GameObject* panel = gc->panelReward.get()) panel->setActive(true);
            return;
        }
    } else if (k.tutorialStep == TutorialStep::None || GameSettings::GetTutorialDone() != 0) {
        askInterstitial();
    }

    if (IAnalyticsFront* analytics = analyticsFront()) analytics->LogEventWithString(std::string(k.analyticsEvent));
    playCue(SoundCue::keyButton);

    if (gc) gc->runTutorialStep(tutorialStepIndex(k.tutorialStep));

    // The flag must be tested before clearFlags wipes it: pressing the selected kind again
    // deselects it, while pressing another kind moves the selection there.
    if (this->*k.flag) {
        RemoveToppingPrefabs();
        clearFlags();
        engine::events::emit("deselect");
    } else {
        clearFlags();
        RemoveToppingPrefabs();
        this->*k.flag = true;
        Spawn_Topping(button);
        engine::events::emit("select " + std::string(k.flagName));
    }

    // Without a data text the popup shows the handler name instead.
    if (!onShowItemName.empty()) {
        std::string name = dataText ? dataText->text.*k.displayName : std::string(k.handler);
        onShowItemName.fire(textItem, pos.get(), name);
    }
}

// With no button or no marker template the kind stays selected, just without a marker.
void GameManager::Spawn_Topping(engine::GameObject* button) {
    if (!button || !selectOn) return;
    engine::Transform& at = button->transform();
    engine::GameObject* marker = engine::world().instantiate(selectOn, at.position());
    if (!marker) return;
    marker->transform().setParent(&at, true);
    marker->transform().setLocalScale({kMarkerScale, kMarkerScale});
    listLevelObject.emplace_back(marker);
}

void GameManager::RemoveToppingPrefabs() {
    for (auto& m : listLevelObject)
        if (engine::GameObject* go = m.get()) {
            // Off its button at once: it goes only at the frame's end, and a tab switch walks the
            // buttons' children, so selections in one frame would pile up there.
            go->transform().setParent(nullptr);
            engine::destroy(go);
        }
    // The list is emptied even of references whose object was already gone.
    listLevelObject.clear();
}

void GameManager::ResetData() {
    if (clearFlags()) engine::events::emit("deselect");
    RemoveToppingPrefabs();
}

void GameManager::Btn_Battle() {
    GameController* gc = GameController::Instance();
    // With either side's value at 0 the press has no effect at all: no sound, no event, and the
    // selection stays.
    if (!gc || gc->value_Left == 0 || gc->value_Right == 0) return;
    gc->Ac_Hint6();
    playCue(SoundCue::pressBattle);
    if (clearFlags()) engine::events::emit("deselect");
    RemoveToppingPrefabs();
    if (engine::Button* b = gc->btn_Battle.get()) b->gameObject().setActive(false);
    // Set before the start lists fire, so their callbacks already see a running battle.
    isBattle = true;
    engine::events::emit("battle");
    // Each firing walks its list as it stood when it began; Right is read after Left has run.
    sideList(Side::Left, SideList::Start).fire();
    sideList(Side::Right, SideList::Start).fire();
}

}  // namespace game
