/*
 * Runs the item picker's buttons. A tab press hides every highlight and list, shows the chosen
 * pair and puts up a name label, while the fold buttons swap places with each other. Btn_Reset and
 * Btn_Exit share resetSteps, which unfolds the picker, clears the battle flag and empties both
 * sides through GameController. Objects, managers and ads are checked for null before use, so a
 * panel with some of them left empty keeps running.
 */
#include "screens/PanelGameplay.h"

#include "engine/core/Transform.h"
#include "screens/TextNameObj.h"
#include "state/AdsFront.h"
#include "state/GameController.h"
#include "state/GameManager.h"
#include "state/SoundFront.h"

namespace game {

namespace {

// An empty reference is skipped, which lets callers drive optional parts such as panelSetting
// without checks of their own.
void setActive(const PanelGameplay::ObjectRef& ref, bool on) {
    if (engine::GameObject* go = ref.get()) go->setActive(on);
}

void click() { playCue(SoundCue::keyButton); }

void askInterstitial() {
    if (IAdsFront* ads = adsFront()) ads->showIntertital();
}

// The display name shown over each tab.
std::string TextManager::*const kTabNames[PanelGameplay::kTabCount] = {
    &TextManager::character, &TextManager::stabbing, &TextManager::ranged,
    &TextManager::equipment, &TextManager::machine,  &TextManager::pet,
};

}  // namespace

// The order must match kTabNames and the indices the Item_ handlers pass, as SelectTab falls back
// to these names when dataText is null.
const std::array<const char*, PanelGameplay::kTabCount>& PanelGameplay::tabHandlers() {
    static const std::array<const char*, kTabCount> names = {"Item_People",  "Item_Stabbing", "Item_Ranger",
                                                             "Item_Colther", "Item_Bom",      "Item_Pet"};
    return names;
}

void PanelGameplay::onEnable() {
    HideAllTabs();
    setActive(select[0], true);
    setActive(content[0], true);
    setActive(btnOffItem, false);
    setActive(btnOnItem, true);
}

void PanelGameplay::Item_People() { SelectTab(0); }
void PanelGameplay::Item_Stabbing() { SelectTab(1); }
void PanelGameplay::Item_Ranger() { SelectTab(2); }
void PanelGameplay::Item_Colther() { SelectTab(3); }
void PanelGameplay::Item_Bom() { SelectTab(4); }
void PanelGameplay::Item_Pet() { SelectTab(5); }

void PanelGameplay::SelectTab(int index) {
    // Checked first because the index goes straight into the six-entry arrays below.
    if (index < 0 || index >= kTabCount) return;
    click();
    if (GameManager* gm = GameManager::Instance()) gm->ResetData();
    if (GameController* gc = GameController::Instance()) {
        if (index == 1) gc->Ac_Hint4a();
        if (index == 2) gc->Ac_Hint5a();
    }
    HideAllTabs();
    setActive(select[index], true);
    setActive(content[index], true);
    // kTabNames holds pointers to string members, so the .* picks this tab's string out of
    // dataText->text: index 2 reads ranged.
    std::string name = dataText ? dataText->text.*kTabNames[index] : std::string(tabHandlers()[index]);
    engine::GameObject* anchor = select[index].get();
    Spawn_Topping(textOption, anchor ? &anchor->transform() : nullptr, name);
}

void PanelGameplay::BtnOnItem() {
    click();
    setActive(btnOffItem, true);
    setActive(btnOnItem, false);
    setActive(panelItem, false);
}

void PanelGameplay::BtnOffItem() {
    click();
    setActive(btnOffItem, false);
    setActive(btnOnItem, true);
    setActive(panelItem, true);
}

void PanelGameplay::Battle() {
    setActive(btnOffItem, true);
    setActive(btnOnItem, false);
}

void PanelGameplay::Btn_Setting() {
    click();
    setActive(panelSetting, true);
}

void PanelGameplay::Btn_RemoveObject_L() {
    askInterstitial();
    click();
    if (GameController* gc = GameController::Instance()) gc->RemoveObject_Left();
}

void PanelGameplay::Btn_RemoveObject_R() {
    askInterstitial();
    click();
    if (GameController* gc = GameController::Instance()) gc->RemoveObject_Right();
}

void PanelGameplay::Btn_Reset() {
    askInterstitial();
    resetSteps();
}

void PanelGameplay::Btn_Exit() {
    resetSteps();
    GameController* gc = GameController::Instance();
    // The tabs change only when the tutorial does restart; otherwise the open tab stays.
    if (!gc || !gc->RestartTutorial()) return;
    // The first step's button is on the first tab.
    HideAllTabs();
    setActive(select[0], true);
    setActive(content[0], true);
}

void PanelGameplay::resetSteps() {
    click();
    setActive(btnOffItem, false);
    setActive(btnOnItem, true);
    setActive(panelItem, true);
    setActive(hand, false);
    // Cleared before the controller is looked up, so the flag resets even when there is no
    // controller.
    if (GameManager* gm = GameManager::Instance()) gm->isBattle = false;
    GameController* gc = GameController::Instance();
    if (!gc) return;
    if (engine::Button* battle = gc->btn_Battle.get()) battle->gameObject().setActive(true);
    gc->RemoveObject_Left();
    gc->RemoveObject_Right();
}

void PanelGameplay::Spawn_Topping(const engine::Template& label, engine::Transform* anchor, const std::string& name) {
    // Old labels go first, so they are removed even when the new template is empty.
    RemoveToppingPrefabs();
    if (!label) return;
    engine::Vec2 at = anchor ? anchor->position() : engine::Vec2{};
    engine::GameObject* copy = world().instantiate(label, at);
    if (!copy) return;
    if (anchor) copy->transform().setParent(anchor, true);
    if (auto* text = copy->getComponentInChildren<TextNameObj>(true)) text->Content(name);
    // Set after the parenting, so the local scale ends at 1 whatever the new parent did to it.
    copy->transform().setLocalScale({1, 1});
    listLevelObject.emplace_back(copy);
    // The label is also in the list: if its two seconds run out first, the list's reference reads
    // null and RemoveToppingPrefabs skips it.
    engine::destroy(copy, kLabelSeconds);
}

void PanelGameplay::RemoveToppingPrefabs() {
    for (ObjectRef& ref : listLevelObject)
        if (engine::GameObject* go = ref.get()) {
            // Out from under its anchor at once: a label goes only at the frame's end, and every tab
            // switch walks the anchor's children, so clicks in one frame would pile up there.
            go->transform().setParent(nullptr);
            engine::destroy(go);
        }
    listLevelObject.clear();
}

void PanelGameplay::HideAllTabs() {
    for (ObjectRef& ref : select) setActive(ref, false);
    for (ObjectRef& ref : content) setActive(ref, false);
}

}  // namespace game
