/*
 * Keeps the battle's counts, win panels, reward flags, ad gate and tutorial in step. The left and
 * right entry points wrap their members in a SideState and share one implementation, so both sides
 * follow the same rules. Combatants join through addPeople and leave through minus, which runs the
 * win rule when a side reaches zero; clearing a side destroys its objects and lets their own
 * reports bring the count down. Rewards and tutorial steps are tables of member pointers, so a
 * row's position matters to the code that indexes it.
 */
#include "state/GameController.h"

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "state/AdsFront.h"
#include "state/GameManager.h"
#include "state/GameSettings.h"
#include "state/Side.h"
#include "state/RootManager.h"

namespace game {

namespace {
// A handle with no live object behind it is skipped, so callers need not check their panels first.
void show(const GameController::ObjectRef& o, bool on) {
    if (engine::GameObject* go = o.get()) go->setActive(on);
}
void setOn(const GameController::ButtonRef& b, bool on) {
    if (engine::Button* button = b.get()) button->setInteractable(on);
}
// An index past the end is ignored, so a tutorial row may name a button that a shorter group
// lacks.
void setOn(const std::vector<GameController::ButtonRef>& v, size_t index, bool on) {
    if (index < v.size()) setOn(v[index], on);
}
void setText(engine::Ref<engine::Text>& label, const std::string& s) {
    if (engine::Text* t = label.get()) t->setText(s);
}
// The report came from the counted object itself or from something inside it.
bool reportsFor(engine::GameObject* counted, engine::GameObject* obj) {
    // Climbs from the reporting object through its parents, so a limb inside a counted fighter
    // matches that fighter. An object above the fighter does not.
    for (engine::Transform* t = &obj->transform(); t; t = t->parent())
        if (&t->gameObject() == counted) return true;
    return false;
}
}  // namespace

// The lists, count and label are references, so changes made through a copied SideState land in
// the controller's own members.
GameController::SideState GameController::sideState(Side side) {
    return {side,
            bySide(side, listObject_Left, listObject_Right),
            bySide(side, counted_Left_, counted_Right_),
            bySide(side, value_Left, value_Right),
            bySide(side, txtNumberObj_Left, txtNumberObj_Right),
            bySide(side, kEmptyCounter_Left, kEmptyCounter_Right),
            bySide(side, kClearedCounter_Left, kClearedCounter_Right)};
}

void GameController::start() {
    setText(txtNumberObj_Left, kInitialCounter_Left);
    setText(txtNumberObj_Right, kInitialCounter_Right);
    // Entering the battle opens the interstitial gate.
    if (RootManager* root = RootManager::Instance()) root->isCapInter = true;
    if (dataMap) Spawn_Map(mapFor(dataMap->data, GameSettings::GetSelectedMap()));
    isRewardDragon = isReward_LightRed = isReward_LightBlue = isRewardTesla = isRewardStar = true;
    press_LightRed = press_LightBlue = press_Tesla = press_Star = press_Dragon = false;
    // Hides all hints before CheckTutorials, which shows the first one if the tutorial is still to
    // be done.
    for (const TutorialHint& h : tutorialHints()) show(this->*h.member, false);
    CheckTutorials();
}

const engine::Template& GameController::mapFor(const Maps& maps, int savedIndex) {
    if (savedIndex == 0) return maps.map1;
    if (savedIndex == 1) return maps.map2;
    return maps.map3;
}

void GameController::Spawn_Map(const engine::Template& map) {
    if (!map) {
        engine::log::error("battle: no map template to create");
        return;
    }
    engine::world().instantiate(map, {0, 0}, 0.0f);
}

// ---------------------------------------------------------------- counting

void GameController::emitCount() const { engine::events::emit(engine::str("count ", value_Left, " ", value_Right)); }

// The object goes into two lists: one for clearing the side, one for matching its death report.
// Without an object only the number rises. Each call adds a single counted entry whatever the
// count, so the later report must carry the same count to cancel it.
void GameController::addPeople(SideState s, engine::GameObject* obj, int count) {
    s.value += count;
    setText(s.label, std::to_string(s.value));
    if (obj) {
        s.list.emplace_back(obj);
        s.counted.emplace_back(obj);
    }
    emitCount();
}

void GameController::minus(SideState s, engine::GameObject* obj, int count) {
    // Deaths during a teardown decide nothing: the scene and its panels are going away.
    if (world().isTearingDown()) return;
    if (obj) {
        // Handles to objects already gone can't match a report any more, so they are dropped
        // before the search.
        std::erase_if(s.counted, [](const ObjectRef& r) { return !r; });
        auto it = std::find_if(s.counted.begin(), s.counted.end(),
                               [&](const ObjectRef& r) { return reportsFor(r.get(), obj); });
        if (it == s.counted.end()) {
            engine::log::debug("battle: '" + obj->name() + "' was never counted; its report is ignored");
            return;
        }
        // Removing the entry makes a combatant added once count once: a second report from it
        // finds no match and returns above.
        s.counted.erase(it);
    }
    // A null object skips the matching and lowers the count directly.
    s.value -= count;
    if (s.value > 0) setText(s.label, std::to_string(s.value));
    else setText(s.label, s.emptyText);
    emitCount();
    // Runs after the value is updated, because the win rule reads both sides' values: with 1 left
    // and a count of 1, the side is now at 0.
    if (s.value <= 0) NotifiReset();
}

void GameController::Addpeople_Left(engine::GameObject* obj, int count) {
    addPeople(sideState(Side::Left), obj, count);
}
void GameController::Addpeople_Right(engine::GameObject* obj, int count) {
    addPeople(sideState(Side::Right), obj, count);
}
// Lists the object for clearing only; the counter and the win rule don't see it.
void GameController::AddObject_Left(engine::GameObject* obj, int) {
    if (obj) listObject_Left.emplace_back(obj);
}
void GameController::AddObject_Right(engine::GameObject* obj, int) {
    if (obj) listObject_Right.emplace_back(obj);
}
void GameController::minus_Left(engine::GameObject* obj, int count) { minus(sideState(Side::Left), obj, count); }
void GameController::minus_Right(engine::GameObject* obj, int count) { minus(sideState(Side::Right), obj, count); }

void GameController::NotifiReset() {
    GameManager* gm = GameManager::Instance();
    // Losses before the battle starts bring up no panel.
    if (!gm || !gm->isBattle) return;
    // With left 0 and right 3, the hand and panelRedWin appear. With both at 0, only the hand
    // does.
    if (value_Left == 0 || value_Right == 0) show(hand, true);
    if (value_Left == 0) {
        if (value_Right >= 1) show(panelRedWin, true);
        return;
    }
    if (value_Left >= 1 && value_Right == 0) show(panelGreenWin, true);
}

void GameController::RemoveObject_Left() { removeObjects(sideState(Side::Left)); }
void GameController::RemoveObject_Right() { removeObjects(sideState(Side::Right)); }

// Leaves the value and the counted list alone, since the reports of the destroyed combatants need
// their entries there to match.
void GameController::removeObjects(SideState s) {
    setText(s.label, s.clearedText);
    if (GameManager* gm = GameManager::Instance())
        for (SideList list : kSideLists) gm->sideList(s.side, list).clear();
    // Handles: objects already gone are skipped. Each destroyed combatant reports itself.
    auto doomed = std::move(s.list);
    // A moved-from vector has no guaranteed contents, so it is cleared explicitly. The loop walks
    // the local list, which reports arriving during the destruction can't change.
    s.list.clear();
    for (auto& o : doomed)
        if (engine::GameObject* go = o.get()) engine::destroy(go);
}

// ---------------------------------------------------------------- rewards

void GameController::ResetPress_ItemVideo() {
    // The dragon's press flag is left as it is.
    press_LightRed = press_LightBlue = press_Tesla = press_Star = false;
}

namespace {
// Member pointers let one constant table serve any controller; they are bound to an object only
// when looked up.
struct RewardFlags {
    bool GameController::*locked;
    bool GameController::*pressed;
};
// By RewardLock; None has no flags.
constexpr std::array<RewardFlags, 5> kRewardFlags = {{
    {nullptr, nullptr},
    {&GameController::isReward_LightBlue, &GameController::press_LightBlue},
    {&GameController::isReward_LightRed, &GameController::press_LightRed},
    {&GameController::isRewardTesla, &GameController::press_Tesla},
    {&GameController::isRewardStar, &GameController::press_Star},
}};
}  // namespace

// The lock's numeric value is the row index, so the table must follow the enum's order and a new
// kind needs a row. The result points at the live flag, so writing through it changes the
// controller.
bool* GameController::rewardLockFlag(RewardLock lock) {
    bool GameController::*f = kRewardFlags[static_cast<size_t>(lock)].locked;
    return f ? &(this->*f) : nullptr;
}

bool* GameController::pressFlag(RewardLock lock) {
    bool GameController::*f = kRewardFlags[static_cast<size_t>(lock)].pressed;
    return f ? &(this->*f) : nullptr;
}

// ---------------------------------------------------------------- interstitial gate

void GameController::CappingInter() { startRoutine(coolDown(1)); }

// The start must lie below the limit, because the gate reopens only inside the loop. From 1 the
// count reaches 80 on the 79th step; the first step has no wait before it, so that is about 78
// seconds later.
engine::Routine GameController::coolDown(float start) {
    if (RootManager* root = RootManager::Instance()) root->isCapInter = false;
    capCounter_ = start;
    while (capCounter_ < kCapInterLimit) {
        capCounter_ += 1;
        // Opens the gate and asks for the next ad as soon as the limit is reached, before the
        // loop's last wait.
        if (capCounter_ >= kCapInterLimit) {
            if (RootManager* root = RootManager::Instance()) root->isCapInter = true;
            if (IAdsFront* ads = adsFront()) ads->LoadInter();
        }
        co_await engine::wait(1.0);
    }
    co_await engine::nextFrame();
}

// ---------------------------------------------------------------- tutorial

std::span<const TutorialHint> tutorialHints() {
    using GC = GameController;
    using TS = TutorialStep;
    // A row's buttons are switched when its step closes the hint, preparing the next one: closing
    // hint4a turns on the sword button that hint4b asks for. The Ac_Hint methods use fixed row
    // numbers, so inserting or moving a row means renumbering them. Static storage keeps the
    // returned span valid.
    static constexpr TutorialHint kHints[] = {
        {"hint1",
         "Tap Ragdoll to pick a fighter",
         &GC::hint1,
         TS::Hint1,
         nullptr,
         false,
         {{{&GC::btnItemCharacter, 0, nullptr, false}, {&GC::btnChose, 0, nullptr, false}}}},
        {"hint2", "Tap the left half to place it", &GC::hint2, TS::None, &GC::spawnLeftHint, true},
        {"hint3",
         "Now tap the right half",
         &GC::hint3,
         TS::None,
         &GC::spawnRightHint,
         true,
         {{{&GC::btnChose, 0, nullptr, false}, {&GC::btnChose, 1, nullptr, true}}}},
        {"hint4a",
         "Open the melee weapons",
         &GC::hint4a,
         TS::None,
         nullptr,
         false,
         {{{&GC::btnItemItemStabb, 2, nullptr, true}}}},
        {"hint4b",
         "Pick the sword",
         &GC::hint4b,
         TS::Hint4b,
         nullptr,
         false,
         {{{&GC::btnItemItemStabb, 2, nullptr, false}}}},
        {"hint4c",
         "Tap the field to drop the sword",
         &GC::hint4c,
         TS::None,
         &GC::spawnLeftWeponHint,
         false,
         {{{&GC::btnChose, 1, nullptr, false}, {&GC::btnChose, 2, nullptr, true}}}},
        {"hint5a",
         "Open the ranged weapons",
         &GC::hint5a,
         TS::None,
         nullptr,
         false,
         {{{&GC::btnItemItemRanger, 5, nullptr, true}, {&GC::btnChose, 2, nullptr, false}}}},
        {"hint5b",
         "Pick the pistol",
         &GC::hint5b,
         TS::Hint5b,
         nullptr,
         false,
         {{{&GC::btnItemItemRanger, 5, nullptr, false}}}},
        {"hint5c",
         "Tap the field to drop the pistol",
         &GC::hint5c,
         TS::None,
         &GC::spawnRightWeponHint,
         false,
         {{{nullptr, 0, &GC::btnBattle, true}}}},
        {"hint6", "Press Battle!", &GC::hint6},
    };
    return kHints;
}

size_t tutorialStepIndex(TutorialStep step) {
    auto hints = tutorialHints();
    // Several rows hold None, so without this test None would match hint2's row. Hint4b gives 4
    // and Hint5b gives 7.
    for (size_t i = 0; i < hints.size(); ++i)
        if (step != TutorialStep::None && hints[i].button == step) return i;
    // One past the last row means not found; runTutorialStep ignores such an index.
    return hints.size();
}

void GameController::runTutorialStep(size_t index) {
    auto hints = tutorialHints();
    if (!tutorialRunning() || index >= hints.size()) return;
    const TutorialHint& h = hints[index];
    // Keeps a second tap on a half that already has its fighter from showing the following hint
    // again. A row with skipWhenMarked must also have a mark, as it is read here unchecked.
    if (h.skipWhenMarked && this->*h.mark != 0) return;
    show(this->*h.member, false);
    // The last row has no successor, so its step just hides its hint.
    if (index + 1 < hints.size()) show(this->*hints[index + 1].member, true);
    for (const TutorialButton& b : h.buttons) {
        // Unused entries have neither pointer set and fall through both tests.
        if (b.group) setOn(this->*b.group, b.index, b.on);
        else if (b.single) setOn(this->*b.single, b.on);
    }
}

bool GameController::tutorialRunning() const { return GameSettings::GetTutorialDone() == 0; }

void GameController::ForButton(std::vector<ButtonRef>& buttons, bool on) {
    for (auto& b : buttons) setOn(b, on);
}

void GameController::CheckTutorials() {
    if (!tutorialRunning()) return;
    show(hint1, true);
    ForButton(btnChose, false);
    ForButton(btnItemCharacter, false);
    ForButton(btnItemItemRanger, false);
    ForButton(btnItemItemStabb, false);
    // Comes after the groups are switched off, leaving just the fighters tab and the Ragdoll
    // usable in them.
    setOn(btnChose, 0, true);
    setOn(btnItemCharacter, 0, true);
    // Exit stays free: a tutorial whose fighters died before the battle must have a way out.
    for (ButtonRef* b : {&btnBattle, &btnXoaL, &btnXoaR, &btnReset}) setOn(*b, false);
}

bool GameController::RestartTutorial() {
    if (!tutorialRunning()) return false;
    // The marks stood for fighters and items that Exit has just cleared away.
    for (const TutorialHint& h : tutorialHints()) {
        // A mark left set would make the hint2 and hint3 steps return early, and the restarted
        // tutorial would stall there.
        if (h.mark) this->*h.mark = 0;
        show(this->*h.member, false);
    }
    if (GameManager* gm = GameManager::Instance()) gm->ResetData();
    CheckTutorials();
    return true;
}

// Row numbers start at 0 and the lettered hints take rows of their own, so Ac_Hint4a is row 3 and
// Ac_Hint6 is row 9.
void GameController::Ac_Hint1() { runTutorialStep(0); }
void GameController::Ac_Hint2() { runTutorialStep(1); }
void GameController::Ac_Hint3() { runTutorialStep(2); }
void GameController::Ac_Hint4a() { runTutorialStep(3); }
void GameController::Ac_Hint4b() { runTutorialStep(4); }
void GameController::Ac_Hint4c() { runTutorialStep(5); }
void GameController::Ac_Hint5a() { runTutorialStep(6); }
void GameController::Ac_Hint5b() { runTutorialStep(7); }
void GameController::Ac_Hint5c() { runTutorialStep(8); }
void GameController::Ac_Hint6() { runTutorialStep(9); }

// Ends the tutorial: gives back the buttons CheckTutorials switched off, then stores the done
// mark. From then on tutorialRunning is false, so the steps and RestartTutorial do nothing.
// Ac_Hint6 hides the last hint but does not set this mark.
void GameController::CompleteHint() {
    if (!tutorialRunning()) return;
    ForButton(btnChose, true);
    ForButton(btnItemCharacter, true);
    ForButton(btnItemItemRanger, true);
    ForButton(btnItemItemStabb, true);
    for (ButtonRef* b : {&btnBattle, &btnXoaL, &btnXoaR, &btnReset}) setOn(*b, true);
    GameSettings::SetTutorialDone(1);
}

}  // namespace game
