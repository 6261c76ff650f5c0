/*
 * Presses item buttons on the battle screen and checks what follows: the selected kind, its one
 * marker, the name popup, the requests for an interstitial and the start of a battle. Each test
 * begins with enter(), which stores the tutorial state, builds the scene and puts a counting ad
 * object in place of the real one. Some tests call the item handler directly, others click by name
 * through the UI system. The captured event lines show which path a press took.
 */
#include <gtest/gtest.h>

#include "StateFixture.h"
#include "engine/ui/UISystem.h"
#include "screens/PanelGameplay.h"
#include "screens/TextNameObj.h"

using game::ItemKind;

namespace {

// Adds the counting ad object and helpers that read the screen's state. The ad pointer is null
// until enter() has run, so a test calls that first.
class SelectionTest : public StateTest {
protected:
    FakeAds* ads = nullptr;

    // The tutorial state is stored before the scene is built, so the scene starts with it. The
    // fake comes last because enterBattle() switches on the real ad manager that it replaces.
    // Calling this again gives a new scene and a counter back at 0.
    void enter(bool tutorialDone) {
        game::GameSettings::SetTutorialDone(tutorialDone ? 1 : 0);
        enterBattle();
        ads = addFakeAds();
    }
    // Finds the button by its handler name, hidden ones included, and gives null when there is
    // none.
    engine::GameObject* button(ItemKind k) { return object(std::string(game::itemKind(k).handler)); }
    // Hands the button straight to the handler, so the UI system's own click path is not involved
    // here.
    void press(ItemKind k) { gm().ItemHandler(k, button(k)); }

    // The markers still shown, and the one button they sit on (null when none or several).
    std::vector<engine::GameObject*> markers() {
        std::vector<engine::GameObject*> out;
        // An entry whose object has been destroyed tests false and is skipped, so the list's size
        // alone does not tell how many markers remain.
        for (auto& m : gm().listLevelObject)
            if (m) out.push_back(m.get());
        return out;
    }
    std::string popupText() {
        auto* panel = world->findObjectOfType<game::PanelGameplay>(true);
        if (!panel) return "";
        // Returns the first label text found among the panel's live entries, or an empty string
        // when there is no panel or no label.
        for (auto& l : panel->listLevelObject)
            if (l)
                if (auto* t = l->getComponentInChildren<game::TextNameObj>(true))
                    if (auto* txt = t->txtName.get()) return txt->text();
        return "";
    }
};

}  // namespace

TEST_F(SelectionTest, PressingTogglesTheSelectionAndMovesTheMarker) {
    enter(true);
    struct Step {
        ItemKind press;
        std::optional<ItemKind> selected;
        const char* event;
        const char* popup;
    };
    // The order matters, since each step starts from the selection the last one left. The second
    // press of the axe clears it, the mace then starts from nothing, and the eagle takes over
    // directly from the mace.
    const Step steps[] = {
        {ItemKind::Stab_Axe, ItemKind::Stab_Axe, "select isAxe", "Axe"},
        {ItemKind::Stab_Axe, std::nullopt, "deselect", "Axe"},  // the popup shows both times
        {ItemKind::Stab_Mace, ItemKind::Stab_Mace, "select isMace", "Chain mace"},
        {ItemKind::Pet_Eagle, ItemKind::Pet_Eagle, "select isEagle", "Eagle"},
        {ItemKind::Ragdoll_Xam, ItemKind::Ragdoll_Xam, "select isRagdoll_Xam", "Ragdoll"},
    };
    int asked = 0;
    for (const Step& s : steps) {
        // Cleared for each step, so an event line from an earlier press cannot satisfy the check
        // below.
        events.clear();
        press(s.press);
        // Deselecting asks for an interstitial as well, so the total equals the number of presses
        // so far.
        ++asked;
        const char* name = game::itemKind(s.press).handler.data();
        EXPECT_EQ(gm().selectedKind(), s.selected) << name;
        // Adding up the flags of all kinds catches an old flag left on beside the new one, which
        // would give 2.
        int set = 0;
        for (const auto& k : game::itemKinds()) set += gm().flag(k.kind);
        EXPECT_EQ(set, s.selected ? 1 : 0) << name;
        auto shown = markers();
        if (s.selected) {
            ASSERT_EQ(shown.size(), 1u) << name;
            EXPECT_EQ(shown[0]->transform().parent(), &button(*s.selected)->transform()) << name;
            EXPECT_NEAR(shown[0]->transform().localScale().x, 0.9f, 1e-5f);
        } else {
            EXPECT_TRUE(shown.empty()) << name;
        }
        // Counts through the whole world and not just the manager's list, so a marker that was
        // dropped from the list but never destroyed would show.
        EXPECT_EQ(countNamed(content::kSelectOnTemplate), s.selected ? 1 : 0) << name;
        EXPECT_TRUE(sawEvent(s.event)) << name;
        EXPECT_EQ(popupText(), s.popup) << name;
        EXPECT_EQ(ads->interstitials, asked) << name;
    }
    // A category tab selects nothing.
    gm().ResetData();
    EXPECT_EQ(gm().selectedKind(), std::nullopt);
    EXPECT_TRUE(markers().empty());
}

TEST_F(SelectionTest, TutorialButtonsAskForAnInterstitialOnlyOnceTheTutorialIsDone) {
    struct Case {
        bool tutorialDone;
        ItemKind kind;
        int interstitials;
    };
    // Before the tutorial is done the ragdoll, sword and pistol ask for nothing, while Android_Xam
    // asks even then. Afterwards those three ask once each.
    const Case cases[] = {
        {false, ItemKind::Ragdoll_Xam, 0}, {false, ItemKind::Stab_Sword, 0}, {false, ItemKind::Rang_Pistol, 0},
        {false, ItemKind::Android_Xam, 1}, {true, ItemKind::Ragdoll_Xam, 1}, {true, ItemKind::Stab_Sword, 1},
        {true, ItemKind::Rang_Pistol, 1},
    };
    for (const Case& c : cases) {
        // Entering again for each row starts the count at 0 and leaves nothing selected, so the
        // press selects and does not toggle off.
        enter(c.tutorialDone);
        press(c.kind);
        EXPECT_EQ(ads->interstitials, c.interstitials) << game::itemKind(c.kind).handler << " " << c.tutorialDone;
        EXPECT_EQ(gm().selectedKind(), c.kind);
    }
}

TEST_F(SelectionTest, LockedRewardButtonsOnlyOpenTheRewardPanel) {
    enter(true);
    // Gives the locked presses something to disturb: the axe is selected and one interstitial has
    // been asked for.
    press(ItemKind::Stab_Axe);
    const ItemKind locked[] = {ItemKind::Stab_LightRed, ItemKind::Stab_LightBlue, ItemKind::Rang_Tesla,
                               ItemKind::Armor_Star};
    for (ItemKind k : locked) {
        // The previous round left the panel open, so it is hidden first. Otherwise the check that
        // it is shown would pass without the press doing anything.
        gc().panelReward->setActive(false);
        events.clear();
        press(k);
        const char* name = game::itemKind(k).handler.data();
        EXPECT_TRUE(gc().panelReward->activeSelf()) << name;
        const bool* pressed = gc().pressFlag(game::itemKind(k).rewardLock);
        // The lookup can give null, so this stops the test before the next line reads through the
        // pointer.
        ASSERT_TRUE(pressed) << name;
        EXPECT_TRUE(*pressed) << name;
        EXPECT_TRUE(sawEvent("panel panelReward")) << name;
        // The selection, its marker and the popup stay as they were; no interstitial is asked.
        EXPECT_EQ(gm().selectedKind(), ItemKind::Stab_Axe) << name;
        ASSERT_EQ(markers().size(), 1u);
        EXPECT_EQ(markers()[0]->transform().parent(), &button(ItemKind::Stab_Axe)->transform());
        EXPECT_EQ(popupText(), "Axe");
        EXPECT_EQ(ads->interstitials, 1) << name;
    }
    // Unlocked, the kind selects like any other, still without an interstitial.
    gc().isRewardTesla = false;
    press(ItemKind::Rang_Tesla);
    EXPECT_EQ(gm().selectedKind(), ItemKind::Rang_Tesla);
    EXPECT_EQ(ads->interstitials, 1);
    // The dragon carries no lock picture and selects at once.
    EXPECT_TRUE(gc().isRewardDragon);
    press(ItemKind::Pet_Dragon);
    EXPECT_EQ(gm().selectedKind(), ItemKind::Pet_Dragon);
    // The reward flag alone does not lock a kind. The dragon's flag is still set, but it has no
    // lock object, while the light red item has one.
    EXPECT_NE(object("lockLigh_Red"), nullptr);
    EXPECT_EQ(object("lockDragon"), nullptr);
}

TEST_F(SelectionTest, BattleNeedsBothSidesAndFiresLeftBeforeRight) {
    enter(true);
    std::vector<std::string> order;
    auto& g = gm();
    // A Left fighter that empties its list while it is fired does not stop the other Left ones.
    g.m_StartAction_L.add([&] {
        order.push_back("L1");
        gm().m_StartAction_L.clear();
    });
    g.m_StartAction_L.add([&] { order.push_back("L2"); });
    g.m_StartAction_R.add([&] { order.push_back("R1"); });
    for (int i = 0; i < 3; ++i) gc().Addpeople_Left(combatant("L"), 1);
    press(ItemKind::Stab_Axe);

    // A refused start must change nothing: the button stays, the axe stays selected and no fighter
    // is fired.
    g.Btn_Battle();  // 3 against 0
    EXPECT_FALSE(g.isBattle);
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(gc().btn_Battle->gameObject().activeSelf());
    EXPECT_EQ(g.selectedKind(), ItemKind::Stab_Axe);
    EXPECT_FALSE(sawEvent("battle"));

    for (int i = 0; i < 2; ++i) gc().Addpeople_Right(combatant("R"), 1);
    g.Btn_Battle();
    EXPECT_TRUE(g.isBattle);
    // L2 ran although L1 had emptied the list, and R1 came after both. The refused first try had
    // not used the handlers up.
    EXPECT_EQ(order, (std::vector<std::string>{"L1", "L2", "R1"}));
    EXPECT_FALSE(gc().btn_Battle->gameObject().activeSelf());
    EXPECT_EQ(g.selectedKind(), std::nullopt);
    EXPECT_TRUE(markers().empty());
    EXPECT_TRUE(sawEvent("battle"));
    EXPECT_TRUE(sawEvent("count 3 2"));
}

TEST_F(SelectionTest, ItemButtonsAreClickedByTheirHandlerNames) {
    enter(true);
    frames(1);
    // Clicking the same name twice repeats the toggle through the UI system, which also tests that
    // the button is wired to its handler.
    ASSERT_TRUE(engine::UISystem::clickByName("Ragdoll_Xam"));
    EXPECT_EQ(gm().selectedKind(), ItemKind::Ragdoll_Xam);
    ASSERT_TRUE(engine::UISystem::clickByName("Ragdoll_Xam"));
    EXPECT_EQ(gm().selectedKind(), std::nullopt);
    EXPECT_TRUE(sawEvent("select isRagdoll_Xam"));
    EXPECT_TRUE(sawEvent("deselect"));
    // Every kind has its button, named after its handler.
    for (const auto& k : game::itemKinds()) EXPECT_NE(object(std::string(k.handler)), nullptr) << k.handler;
    // So does every button of the battle flow and the panels.
    for (const char* name : {"Btn_Battle", "Item_People", "Item_Stabbing", "Item_Ranger", "Item_Colther", "Item_Bom",
                             "Item_Pet", "BtnOnItem", "BtnOffItem", "Btn_Setting", "Btn_RemoveObject_L",
                             "Btn_RemoveObject_R", "Btn_Reset", "Btn_Exit", "WatchVideo", "Btn_OffPopup"}) {
        engine::GameObject* go = object(name);
        ASSERT_NE(go, nullptr) << name;
        EXPECT_NE(go->getComponent<engine::Button>(), nullptr) << name;
    }
}

// A script's clicks in one frame run inside one callback, so what they replace goes only at the
// frame's end. Replaced markers and labels must leave their buttons and tabs at once: each tab
// switch walks those children, and a pile of them made every further click slower.
TEST_F(SelectionTest, ClicksInOneFrameLeaveOnlyTheShownMarkerAndLabelsInPlace) {
    enter(true);
    frames(1);
    // Unlike countNamed(), this also counts objects already waiting to be destroyed, as long as
    // they have a parent. That is how a replaced marker still hanging on its button would be
    // noticed.
    auto parented = [&](const std::string& name) {
        int n = 0;
        world->forEachObject([&](engine::GameObject& go) { n += go.name() == name && go.transform().parent(); });
        return n;
    };
    {
        engine::World::CallbackScope frame(*world);
        // Each round makes 4 clicks, so 160 happen before the last one. Switching tabs clears the
        // selection, so the next click on an item selects it and does not toggle it off.
        for (int i = 0; i < 40; ++i)
            for (const char* name : {"Ragdoll_Xam", "Item_Stabbing", "Stab_Sword", "Item_People"})
                ASSERT_TRUE(engine::UISystem::clickByName(name)) << name;
        ASSERT_TRUE(engine::UISystem::clickByName("Ragdoll_Xam"));
        EXPECT_EQ(gm().selectedKind(), ItemKind::Ragdoll_Xam);
        EXPECT_EQ(parented(content::kSelectOnTemplate), 1);
        EXPECT_EQ(parented(content::kTextOptionTemplate), 0) << "the item's name replaced the tab's";
        EXPECT_EQ(parented(content::kTextItemTemplate), 1);
    }
    // Lets the waiting destructions happen, then checks that the label on show was not among them.
    frames(1);
    EXPECT_EQ(popupText(), "Ragdoll");
}
