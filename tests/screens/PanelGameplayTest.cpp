/*
 * Exercises the item picker by calling its handlers directly and looking at which objects are
 * active, which labels exist in the world, and what the controller counts and lists. The fixture
 * builds the panel by hand while its object is off, wires its references, then switches it on.
 * Labels, fighters and their counts settle over time, so frames() or seconds() stands between a
 * handler and the checks that depend on it. Two small fixtures run the same setup with the
 * tutorial done or not done.
 */
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/ui/Text.h"
#include "screens/PanelGameplay.h"
#include "screens/TextNameObj.h"

namespace {

using game::ItemKind;
using game::PanelGameplay;

constexpr const char* kLabel = "TestLabel";
// A name of its own lets shownLabels count these labels apart from the full ones.
constexpr const char* kBareLabel = "BareLabel";

// A stand-in fighter that reports its own destruction, as the real ones do.
struct ReportingFighter : engine::Component {
    // Picks the count that onDestroy lowers; the template sets it right after adding the
    // component.
    bool left = true;
    // Instance() can be null, in which case a fighter has nobody to report to.
    void onDestroy() override {
        if (auto* gc = game::GameController::Instance()) {
            if (left) gc->minus_Left(&gameObject(), 1);
            else gc->minus_Right(&gameObject(), 1);
        }
    }
};

// Has no SetUp of its own: the derived fixture chooses the tutorial state by calling buildPanel.
class PanelTest : public BattleFieldTest {
protected:
    PanelGameplay* panel = nullptr;
    // The panel is given the address of this, so it is a member and not a local of buildPanel.
    game::DataText texts;
    engine::GameObject* hand = nullptr;

    void registerTemplates() override {
        world.registerTemplate(kLabel, [] {
            auto* go = engine::GameObject::create(kLabel);
            auto* name = go->addComponent<game::TextNameObj>();
            // The tests read the same Text back through getComponent, so this link is what lets
            // them see what was written.
            name->txtName = go->addComponent<engine::Text>();
            return go;
        });
        // Carries neither TextNameObj nor Text, so a spawner finds nothing to write the name into.
        world.registerTemplate(kBareLabel, [] { return engine::GameObject::create(kBareLabel); });
        for (bool isLeft : {true, false}) {
            const auto& k = game::itemKind(ItemKind::Android_Xam);
            std::string name(isLeft ? k.leftTemplate : k.rightTemplate);
            // Captures by value, because the loop's name and isLeft are gone by the time the
            // template is used.
            world.registerTemplate(name, [name, isLeft] {
                auto* go = engine::GameObject::create(name);
                go->addComponent<ReportingFighter>()->left = isLeft;
                return go;
            });
        }
    }

    void buildPanel(bool tutorialDone) {
        build(tutorialDone);
        // All six texts differ, so a tab that shows another tab's name fails its check.
        texts.text.character = "Fighters";
        texts.text.stabbing = "Melee";
        texts.text.ranged = "Ranged";
        texts.text.equipment = "Equipment";
        texts.text.machine = "Machines";
        texts.text.pet = "Pets";
        engine::World::BuildScope scope(world);
        auto* go = engine::GameObject::create("PanelGameplay");
        // Stays off until the end: showing the panel opens the first tab, which needs the select
        // and content objects created below.
        go->setActive(false);
        panel = go->addComponent<PanelGameplay>();
        auto child = [go](const std::string& name) { return engine::GameObject::create(name, &go->transform()); };
        panel->panelItem = child("panelItem");
        panel->btnOnItem = child("BtnOnItem");
        panel->btnOffItem = child("BtnOffItem");
        hand = child("hand");
        panel->hand = hand;
        // Panel and controller share one hand, so the tests see it hidden whichever of them does
        // it.
        gc->hand = hand;
        for (int i = 0; i < PanelGameplay::kTabCount; ++i) {
            panel->select[i] = child("select" + std::to_string(i));
            panel->content[i] = child("content" + std::to_string(i));
        }
        panel->textOption = kLabel;
        panel->dataText = &texts;
        go->setActive(true);
    }

    // Finds labels by name, active or not. Objects whose destruction was requested are skipped,
    // since they can still be in the world until a frame has passed.
    std::vector<engine::GameObject*> shownLabels(const char* name = kLabel) {
        std::vector<engine::GameObject*> out;
        world.forEachObject([&](engine::GameObject& go) {
            if (go.name() == name && !go.isDestroyRequested()) out.push_back(&go);
        });
        return out;
    }
    // An unset reference counts as not shown, and activeSelf reads the object's own flag, so a
    // hidden parent makes no difference.
    bool shown(const PanelGameplay::ObjectRef& r) const { return r && r->activeSelf(); }
};

class PanelPlayTest : public PanelTest {
protected:
    void SetUp() override { buildPanel(/*tutorialDone=*/true); }
};

// Opening the last tab and folding the picker first moves both away from their starting state, so
// the checks prove that showing the panel resets them.
TEST_F(PanelPlayTest, ShowingThePanelOpensTheFirstTabUnfolded) {
    panel->Item_Pet();
    panel->BtnOnItem();
    panel->gameObject().setActive(false);
    panel->gameObject().setActive(true);
    for (int i = 0; i < PanelGameplay::kTabCount; ++i) {
        EXPECT_EQ(shown(panel->select[i]), i == 0) << i;
        EXPECT_EQ(shown(panel->content[i]), i == 0) << i;
    }
    EXPECT_TRUE(shown(panel->btnOnItem));
    EXPECT_FALSE(shown(panel->btnOffItem));
}

TEST_F(PanelPlayTest, EachTabShowsOnlyItsListClearsTheSelectionAndNamesItselfOverItsHighlight) {
    // Entry t lines up with names[t], select[t] and content[t], so the order here must match the
    // panel's tab order.
    void (*tabs[])(PanelGameplay&) = {
        [](PanelGameplay& p) { p.Item_People(); }, [](PanelGameplay& p) { p.Item_Stabbing(); },
        [](PanelGameplay& p) { p.Item_Ranger(); }, [](PanelGameplay& p) { p.Item_Colther(); },
        [](PanelGameplay& p) { p.Item_Bom(); },    [](PanelGameplay& p) { p.Item_Pet(); }};
    const char* names[] = {"Fighters", "Melee", "Ranged", "Equipment", "Machines", "Pets"};
    for (int t = 0; t < PanelGameplay::kTabCount; ++t) {
        // Selects anew before each tab, so an empty selection afterwards is the work of this tab
        // and not of an earlier one.
        select(ItemKind::Stab_Axe);
        tabs[t](*panel);
        frames(1);
        EXPECT_FALSE(gm->selectedKind()) << t;
        for (int i = 0; i < PanelGameplay::kTabCount; ++i) {
            EXPECT_EQ(shown(panel->select[i]), i == t) << t << " " << i;
            EXPECT_EQ(shown(panel->content[i]), i == t) << t << " " << i;
        }
        auto labels = shownLabels();
        // One label, although the previous tab's two seconds are not over: opening a tab also
        // removes the label before it.
        ASSERT_EQ(labels.size(), 1u) << t;
        EXPECT_EQ(labels[0]->getComponent<engine::Text>()->text(), names[t]);
        EXPECT_EQ(labels[0]->transform().parent(), &panel->select[t]->transform());
        EXPECT_EQ(labels[0]->transform().localScale(), (engine::Vec2{1, 1}));
    }
}

TEST_F(PanelPlayTest, TwoTabsInQuickSuccessionLeaveOneLabelForTwoSeconds) {
    panel->Item_Stabbing();
    panel->Item_Ranger();
    frames(1);
    auto labels = shownLabels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->getComponent<engine::Text>()->text(), "Ranged");
    // 1.9 s is just short of the two seconds, and the next 0.2 s brings the total to about 2.1 s.
    seconds(1.9);
    EXPECT_EQ(shownLabels().size(), 1u);
    seconds(0.2);
    EXPECT_TRUE(shownLabels().empty());
    panel->RemoveToppingPrefabs();  // the label is already gone
    frames(1);
    EXPECT_TRUE(panel->listLevelObject.empty());
}

TEST_F(PanelPlayTest, ALabelWithoutItsTextIsStillShownAndRemoved) {
    // Spawned directly, because the tabs use the template named in textOption.
    panel->Spawn_Topping(kBareLabel, &panel->select[2]->transform(), "Ranged");
    frames(1);
    EXPECT_EQ(shownLabels(kBareLabel).size(), 1u);
    seconds(2.05);
    EXPECT_TRUE(shownLabels(kBareLabel).empty());
}

TEST_F(PanelPlayTest, ContentWithoutATextShowsAnEmptyLabel) {
    auto* go = engine::GameObject::create("Label");
    auto* name = go->addComponent<game::TextNameObj>();
    auto* text = go->addComponent<engine::Text>();
    name->txtName = text;
    name->Content("Sword");
    EXPECT_EQ(text->text(), "Sword");
    // Follows a real text, so the empty result comes from this call and not from a fresh Text.
    name->Content(std::nullopt);
    EXPECT_EQ(text->text(), "");
}

TEST_F(PanelPlayTest, TheFoldButtonsSwapAndHideThePicker) {
    // BtnOnItem folds the picker away and BtnOffItem brings it back; each leaves the other's
    // button showing.
    panel->BtnOnItem();
    EXPECT_FALSE(shown(panel->panelItem));
    EXPECT_TRUE(shown(panel->btnOffItem));
    EXPECT_FALSE(shown(panel->btnOnItem));
    panel->BtnOffItem();
    EXPECT_TRUE(shown(panel->panelItem));
    EXPECT_FALSE(shown(panel->btnOffItem));
    EXPECT_TRUE(shown(panel->btnOnItem));
    // Starts unfolded and ends with the picker open beside the unfold button, a mix that neither
    // fold button produces.
    panel->Battle();
    EXPECT_TRUE(shown(panel->panelItem)) << "the battle folds the buttons, not the picker";
    EXPECT_TRUE(shown(panel->btnOffItem));
    EXPECT_FALSE(shown(panel->btnOnItem));
}

TEST_F(PanelPlayTest, ResetAndExitLeaveBothSidesEmptyAndTheBattleButtonShown) {
    void (*handlers[])(PanelGameplay&) = {[](PanelGameplay& p) { p.Btn_Reset(); },
                                          [](PanelGameplay& p) { p.Btn_Exit(); }};
    // The second handler starts from what the first left behind, so leftovers would show in the
    // counts asserted below.
    for (auto handler : handlers) {
        tap(ItemKind::Android_Xam, {-8, 2});
        tap(ItemKind::Android_Xam, {8, 2});
        tap(ItemKind::Stab_Axe, {-9, 2});
        tap(ItemKind::Pet_Horse, {9, 2});
        // Two items were tapped on each side, but only the fighter is counted.
        ASSERT_EQ(gc->value_Left, 1);
        ASSERT_EQ(gc->value_Right, 1);
        // From here to the fold, each line sets something the handler must undo; otherwise the
        // checks below could pass without it doing anything.
        gm->isBattle = true;
        battleButton->gameObject().setActive(false);
        hand->setActive(true);
        panel->BtnOnItem();

        handler(*panel);
        // Lets the destroyed fighters report through onDestroy before the counts are read.
        frames(1);
        EXPECT_FALSE(gm->isBattle);
        EXPECT_TRUE(battleButton->gameObject().activeSelf());
        EXPECT_EQ(gc->value_Left, 0);
        EXPECT_EQ(gc->value_Right, 0);
        EXPECT_TRUE(gc->listObject_Left.empty());
        EXPECT_TRUE(gc->listObject_Right.empty());
        EXPECT_FALSE(hand->activeSelf());
        EXPECT_TRUE(shown(panel->panelItem));
        EXPECT_TRUE(shown(panel->btnOnItem));
        EXPECT_FALSE(shown(panel->btnOffItem));
        EXPECT_TRUE(linesStartingWith("win").empty()) << "a reset is no win";
    }
}

TEST_F(PanelPlayTest, ClearingOneSideLeavesTheOther) {
    tap(ItemKind::Android_Xam, {-8, 2});
    tap(ItemKind::Android_Xam, {8, 2});
    panel->Btn_RemoveObject_L();
    frames(1);
    EXPECT_EQ(gc->value_Left, 0);
    EXPECT_EQ(gc->value_Right, 1);
    EXPECT_TRUE(gc->listObject_Left.empty());
    EXPECT_EQ(gc->listObject_Right.size(), 1u);
}

class PanelTutorialTest : public PanelTest {
protected:
    void SetUp() override { buildPanel(/*tutorialDone=*/false); }
};

TEST_F(PanelTutorialTest, TheMeleeAndRangedTabsRunTheirTutorialSteps) {
    std::vector<engine::GameObject*> hints;
    for (auto* h : {&gc->hint4a, &gc->hint4b, &gc->hint5a, &gc->hint5b}) {
        hints.push_back(engine::GameObject::create("hint"));
        *h = hints.back();
    }
    hints[0]->setActive(true);
    hints[1]->setActive(false);
    panel->Item_Stabbing();
    EXPECT_FALSE(hints[0]->activeSelf());
    EXPECT_TRUE(hints[1]->activeSelf());
    // The second pair is set only now, so nothing the melee tab did can affect the ranged check.
    hints[2]->setActive(true);
    hints[3]->setActive(false);
    panel->Item_Ranger();
    EXPECT_FALSE(hints[2]->activeSelf());
    EXPECT_TRUE(hints[3]->activeSelf());
}

}  // namespace
