/*
 * Drives the battle scene's GameController directly and checks what it counts, shows and reports:
 * wins, cleared sides, the chosen map, reward locks, the interstitial gate and the tutorial. Each
 * test enters the battle through the fixture, some of them several times. A re-entry destroys the
 * old controller and its combatants, so gc() has to be asked for again afterwards. The selected
 * map and the tutorial mark are stored before the entry, since the new scene starts from them.
 * Results are read from the controller's public fields, the objects in the scene and the captured
 * event lines.
 */
#include <gtest/gtest.h>

#include <functional>

#include "StateFixture.h"
#include "engine/physics/Physics2D.h"
#include "state/GameLayers.h"
#include "state/RootManager.h"
#include "state/Side.h"

using game::GameController;

namespace {

class ControllerTest : public StateTest {
protected:
    // The mark has to be stored before enterBattle(). With 0 the entry opens on hint1 with the
    // battle and weapon buttons off; with 1 the hints stay hidden and the battle button can be
    // pressed.
    void enter(bool tutorialDone = true) {
        game::GameSettings::SetTutorialDone(tutorialDone ? 1 : 0);
        enterBattle();
    }
    std::string label(const engine::Ref<engine::Text>& t) { return t ? t->text() : "<none>"; }
    // An object that is missing or already destroyed counts as hidden, so an expectation of false
    // also holds when there is no object at all.
    bool shown(const GameController::ObjectRef& o) { return o && o->activeSelf(); }
};

// Reports its side's loss from its destruction step, as a fighter does.
struct Reporter : engine::Component {
    // The default reports a Left loss, so a Right combatant needs this set to false before it can
    // be destroyed.
    bool left = true;
    bool reached = false;
    // During a teardown Instance() can be null, and the loss is then dropped. Otherwise it is
    // passed on with the same 1 that the tests give when they add the combatant.
    void onDestroy() override {
        if (auto* gc = GameController::Instance()) {
            reached = true;
            if (left) gc->minus_Left(&gameObject(), 1);
            else gc->minus_Right(&gameObject(), 1);
        }
    }
};

}  // namespace

// isBattle is set and both sides hold one combatant, so a loss report that still reached a
// controller during the teardown could be judged as a win. Both win lines must therefore be
// absent.
TEST_F(ControllerTest, DeathsDuringATeardownReachNoController) {
    enter();
    gm().isBattle = true;
    for (bool left : {true, false}) {
        auto* go = combatant(left ? "L" : "R");
        go->addComponent<Reporter>()->left = left;
        if (left) gc().Addpeople_Left(go, 1);
        else gc().Addpeople_Right(go, 1);
    }
    // Dropping the earlier lines leaves only what the teardown and the second entry emit.
    events.clear();
    enterBattle();  // leaving destroys the controller and both combatants
    EXPECT_FALSE(sawEvent("win Left"));
    EXPECT_FALSE(sawEvent("win Right"));
    EXPECT_EQ(countNamed("AudioManager"), 1);  // the new scene's own, not a stray one
    // gc() is the new scene's controller here, and its count has to start at 0, untouched by the
    // old combatants.
    EXPECT_EQ(gc().value_Left, 0);
}

// Two Left combatants stand against one Right. Clearing the Left during the battle takes
// value_Left from 2 to 0 and counts as a defeat, so the red panel and "win Right" appear, while
// the Right count stays at 1.
TEST_F(ControllerTest, ClearingASideDuringABattleLetsTheOtherWin) {
    enter();
    for (bool left : {true, true, false}) {
        auto* go = combatant(left ? "L" : "R");
        go->addComponent<Reporter>()->left = left;
        if (left) gc().Addpeople_Left(go, 1);
        else gc().Addpeople_Right(go, 1);
    }
    gm().isBattle = true;
    gc().RemoveObject_Left();
    EXPECT_EQ(gc().value_Left, 0);
    EXPECT_TRUE(shown(gc().panelRedWin));
    EXPECT_TRUE(sawEvent("win Right"));
    EXPECT_EQ(gc().value_Right, 1);
}

// The first side to empty loses, and a later death does not overturn that: for {'R', 'L'} Right
// reaches 0 first, so green shows and red stays hidden although Left then falls to 0 too. Outside
// a battle no panel, hand or win line may appear.
TEST_F(ControllerTest, WinRule) {
    struct Case {
        const char* what;
        bool battle;
        std::vector<char> deaths;  // 'L' or 'R', one combatant each
        // green stands for a Left win and red for a Right win; each is compared with both its
        // panel and its event line.
        bool green, red, hand;
    };
    const Case cases[] = {
        {"the Right fighter dies", true, {'R'}, true, false, true},
        {"the Left fighter dies", true, {'L'}, false, true, true},
        {"both die, Right first", true, {'R', 'L'}, true, false, true},
        {"deaths outside a battle", false, {'R', 'L'}, false, false, false},
    };
    for (const Case& c : cases) {
        enter();
        // The entry above gives each case a new controller with hidden panels. Clearing after it
        // keeps an earlier case's win or count lines from answering for this one.
        events.clear();
        auto* left = combatant("L");
        auto* right = combatant("R");
        gc().Addpeople_Left(left, 1);
        gc().Addpeople_Right(right, 1);
        gm().isBattle = c.battle;
        for (char d : c.deaths) {
            if (d == 'L') gc().minus_Left(left, 1);
            else gc().minus_Right(right, 1);
        }
        EXPECT_EQ(shown(gc().panelGreenWin), c.green) << c.what;
        EXPECT_EQ(shown(gc().panelRedWin), c.red) << c.what;
        EXPECT_EQ(shown(gc().hand), c.hand) << c.what;
        EXPECT_EQ(sawEvent("win Left"), c.green) << c.what;
        EXPECT_EQ(sawEvent("win Right"), c.red) << c.what;
        // Both combatants are added before any death, so this line is due in all four cases.
        EXPECT_TRUE(sawEvent("count 1 1")) << c.what;
        // A Right side that dropped to zero shows the kEmptyCounter_Right text. The last case
        // expects it too, so the label follows the deaths even when isBattle is false.
        bool rightDead = std::count(c.deaths.begin(), c.deaths.end(), 'R') > 0;
        EXPECT_EQ(label(gc().txtNumberObj_Right), rightDead ? GameController::kEmptyCounter_Right : "1") << c.what;
    }
}

// Addpeople_Left lists and counts, while AddObject_Left only lists, hence a count of 2 beside a
// list of 3. The count then goes 2, 1, 0 as a and a piece of b are reported.
TEST_F(ControllerTest, CountsFollowTheLivingCombatantsOnly) {
    enter();
    auto* a = combatant("A");
    auto* b = combatant("B");
    auto* horse = combatant("horse_L");
    gc().Addpeople_Left(a, 1);
    gc().Addpeople_Left(b, 1);
    gc().AddObject_Left(horse, 1);
    EXPECT_EQ(gc().value_Left, 2);
    EXPECT_EQ(label(gc().txtNumberObj_Left), "2");
    EXPECT_EQ(gc().listObject_Left.size(), 3u);
    // An uncounted pet reports nothing; a second report of the same combatant neither.
    gc().minus_Left(horse, 1);
    EXPECT_EQ(gc().value_Left, 2);
    gc().minus_Left(a, 1);
    gc().minus_Left(a, 1);
    EXPECT_EQ(gc().value_Left, 1);
    // A report from a piece of a counted combatant counts for it.
    auto* piece = engine::GameObject::create("Head", &b->transform());
    gc().minus_Left(piece, 1);
    EXPECT_EQ(gc().value_Left, 0);
    EXPECT_EQ(label(gc().txtNumberObj_Left), GameController::kEmptyCounter_Left);
    // A count line gives Left first, then Right. Right is never filled here, so its number stays
    // 0.
    EXPECT_TRUE(sawEvent("count 2 0"));
    EXPECT_TRUE(sawEvent("count 0 0"));
}

// By the time of the clear, b has been listed and then destroyed. The clear has to pass over it
// and still remove the other two, empty the list and drop the Left side's listeners.
TEST_F(ControllerTest, ClearingASideSkipsWhatIsAlreadyGone) {
    enter();
    // One counter serves all three listeners: 0 after the two Left lists fire shows that both lost
    // their listener, and the Right list then brings it to 1.
    int fired = 0;
    gm().m_StartAction_L.add([&] { ++fired; });
    gm().m_FindGun_L.add([&] { ++fired; });
    gm().m_FindGun_R.add([&] { ++fired; });
    auto* a = combatant("A");
    auto* b = combatant("B");
    auto* item = combatant("sword_L");
    gc().Addpeople_Left(a, 1);
    gc().AddObject_Left(b, 1);
    gc().AddObject_Left(item, 1);
    engine::destroy(b);  // gone before the clear
    gc().RemoveObject_Left();
    EXPECT_TRUE(gc().listObject_Left.empty());
    EXPECT_EQ(object("A"), nullptr);
    EXPECT_EQ(object("sword_L"), nullptr);
    // A cleared side shows kClearedCounter_Left, a different constant from the kEmptyCounter_Left
    // expected when its last combatant dies.
    EXPECT_EQ(label(gc().txtNumberObj_Left), GameController::kClearedCounter_Left);
    gm().m_StartAction_L.fire();
    gm().m_FindGun_L.fire();
    EXPECT_EQ(fired, 0);
    gm().m_FindGun_R.fire();  // the other side keeps its lists
    EXPECT_EQ(fired, 1);
}

// Index 0 gives Map1 and 1 gives Map2. The other values tried, 2 as well as 7 and -1, give Map3,
// so an index out of range still yields a map.
TEST_F(ControllerTest, SavedMapIndexChoosesTheMap) {
    struct Case {
        int saved;
        const char* map;
    };
    const Case cases[] = {{0, "Map1"}, {1, "Map2"}, {2, "Map3"}, {7, "Map3"}, {-1, "Map3"}};
    for (const Case& c : cases) {
        game::GameSettings::SetSelectedMap(c.saved);
        enter();
        // Exactly one of the three maps may exist, which also shows that the map of the previous
        // case went away with its scene.
        for (const char* m : {"Map1", "Map2", "Map3"})
            EXPECT_EQ(countNamed(m), std::string(m) == c.map ? 1 : 0) << c.saved << " " << m;
        engine::GameObject* map = object(c.map);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->transform().position(), (engine::Vec2{0, 0}));
    }
}

TEST_F(ControllerTest, EveryMapHasItsGroundTopAtZeroUnderEveryTapOfTheField) {
    for (int saved : {0, 1, 2}) {
        game::GameSettings::SetSelectedMap(saved);
        enter();
        // The world steps before the casts, so they meet the map as it stands in play rather than
        // as it was just created.
        frames(2);
        // Wherever a tap lands on a half, what it places comes down on the ground.
        for (float x : {-30.f, -20.5f, -0.5f, 0.5f, 20.5f, 30.f}) {
            // The cast runs straight down from y 2 to y -1 and looks at the Ground layer alone, so
            // no object on another layer can answer for the floor.
            auto hit = engine::Physics2D::linecast({x, 2}, {x, -1}, game::layer::bit(game::layer::Ground));
            ASSERT_TRUE(hit) << "map " << saved << " x " << x;
            EXPECT_NEAR(hit.point.y, 0, 1e-3f) << "map " << saved << " x " << x;
        }
    }
}

// The test runs once per side, as Left and Right have separate methods, lists and labels that
// could differ.
TEST_F(ControllerTest, ClearingOneSideLeavesTheOtherSide) {
    for (bool left : {true, false}) {
        enter();
        // Each list of a side gets one listener that adds to its side's counter. Firing all lists
        // of both sides once must leave 0 for the cleared side and 6 for the kept one, one for
        // each entry of kSideLists.
        int firedCleared = 0, firedKept = 0;
        for (game::SideList list : game::kSideLists) {
            gm().sideList(game::sideOf(left), list).add([&] { ++firedCleared; });
            gm().sideList(game::sideOf(!left), list).add([&] { ++firedKept; });
        }
        auto* mine = combatant("mine");
        auto* theirs = combatant("theirs");
        if (left) {
            gc().Addpeople_Left(mine, 1);
            gc().Addpeople_Right(theirs, 1);
            gc().RemoveObject_Left();
        } else {
            gc().Addpeople_Right(mine, 1);
            gc().Addpeople_Left(theirs, 1);
            gc().RemoveObject_Right();
        }
        const char* side = left ? "Left" : "Right";
        EXPECT_EQ(object("mine"), nullptr) << side;
        EXPECT_NE(object("theirs"), nullptr) << side;
        EXPECT_EQ(label(left ? gc().txtNumberObj_Left : gc().txtNumberObj_Right),
                  left ? GameController::kClearedCounter_Left : GameController::kClearedCounter_Right)
            << side;
        // The list measured is the opposite side's, which must still hold its one combatant.
        EXPECT_EQ((left ? gc().listObject_Right : gc().listObject_Left).size(), 1u) << side;
        for (game::SideList list : game::kSideLists) {
            gm().sideList(game::sideOf(left), list).fire();
            gm().sideList(game::sideOf(!left), list).fire();
        }
        EXPECT_EQ(firedCleared, 0) << side;
        EXPECT_EQ(firedKept, 6) << side;
    }
}

// The accessors return pointers to the controller's own fields, so the addresses are compared: two
// locks mapped to one flag would fail here even if their values agreed.
TEST_F(ControllerTest, EachRewardLockHasItsOwnFlags) {
    enter();
    auto& g = gc();
    // None has no flags and is never locked, so a caller of the two pointer accessors must allow
    // for null.
    EXPECT_EQ(g.rewardLockFlag(game::RewardLock::None), nullptr);
    EXPECT_EQ(g.pressFlag(game::RewardLock::None), nullptr);
    EXPECT_FALSE(g.rewardLocked(game::RewardLock::None));
    struct Case {
        game::RewardLock lock;
        bool* locked;
        bool* pressed;
    } cases[] = {
        {game::RewardLock::LightBlue, &g.isReward_LightBlue, &g.press_LightBlue},
        {game::RewardLock::LightRed, &g.isReward_LightRed, &g.press_LightRed},
        {game::RewardLock::Tesla, &g.isRewardTesla, &g.press_Tesla},
        {game::RewardLock::Star, &g.isRewardStar, &g.press_Star},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(g.rewardLockFlag(c.lock), c.locked);
        EXPECT_EQ(g.pressFlag(c.lock), c.pressed);
        *c.locked = false;
        // The flag is written through the field and read back through rewardLocked() in both
        // states, so a fixed answer could not pass.
        EXPECT_FALSE(g.rewardLocked(c.lock));
        *c.locked = true;
        EXPECT_TRUE(g.rewardLocked(c.lock));
    }
}

// Locks opened in a battle stay open for that controller only. The next entry starts with the
// locks closed and the press flags down.
TEST_F(ControllerTest, RewardLocksCloseAgainOnReentry) {
    enter();
    auto& g = gc();
    EXPECT_TRUE(g.isReward_LightRed && g.isReward_LightBlue && g.isRewardTesla && g.isRewardStar && g.isRewardDragon);
    g.isReward_LightRed = g.isRewardTesla = false;
    g.press_LightRed = g.press_Tesla = g.press_Dragon = true;
    g.ResetPress_ItemVideo();
    EXPECT_FALSE(g.press_LightRed || g.press_Tesla);
    EXPECT_TRUE(g.press_Dragon);  // left as it was
    // A Ref turns false once its target is destroyed, which proves that the re-entry made a new
    // controller. From then on g refers to a dead object, and again takes its place.
    engine::Ref<GameController> old = &g;
    enter();
    auto& again = gc();
    EXPECT_FALSE(old);
    EXPECT_TRUE(again.isReward_LightRed && again.isRewardTesla);
    EXPECT_FALSE(again.press_LightRed || again.press_Tesla || again.press_Dragon);
}

// The clock is stepped across the 78 seconds: closed at 77.9, open at 78.1. Reopening asks for one
// load, and 30 more seconds bring no second one, so the wait does not repeat by itself.
TEST_F(ControllerTest, InterstitialGateReopens78SecondsAfterAClose) {
    enter();
    // The fake is in place before CappingInter(), so it sees the load that comes with the
    // reopening.
    FakeAds* ads = addFakeAds();
    game::RootManager* root = game::RootManager::Instance();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->isCapInter);  // open on entry
    gc().CappingInter();
    EXPECT_FALSE(root->isCapInter);
    world->advance(77.9);
    EXPECT_FALSE(root->isCapInter);
    EXPECT_EQ(ads->loadInter, 0);
    world->advance(0.2);
    EXPECT_TRUE(root->isCapInter);
    EXPECT_EQ(ads->loadInter, 1);
    world->advance(30);
    EXPECT_TRUE(root->isCapInter);
    EXPECT_EQ(ads->loadInter, 1);
}

// The steps run in sequence on one controller, each from the button states the previous one left,
// so the order of the table matters. After each step only its named hint may be visible and its
// button checks must hold.
TEST_F(ControllerTest, TutorialStepsSetTheirButtonStates) {
    enter(false);
    auto& g = gc();
    using Check = std::function<bool()>;
    auto on = [](const GameController::ButtonRef& b) { return b && b->interactable(); };
    // A missing button counts as off and an empty list passes for either state, so only a check
    // for true on a filled list proves that the buttons exist.
    auto allOn = [&](const std::vector<GameController::ButtonRef>& v, bool want) {
        return std::all_of(v.begin(), v.end(), [&](const auto& b) { return on(b) == want; });
    };
    struct Step {
        const char* name;
        std::function<void()> run;
        GameController::ObjectRef* hint;  // the one hint shown afterwards (null: none)
        std::vector<std::pair<const char*, Check>> checks;
    };
    // Index 2 of the stabbing buttons is the sword and index 5 of the ranged ones the pistol, the
    // same places they have in content::pickerTab. The lambdas hold g by reference, so they must
    // all run before enter(true) replaces the controller.
    std::vector<Step> steps = {
        {"start",
         [] {},
         &g.hint1,
         {{"tab 0 on", [&] { return on(g.btnChose[0]) && !on(g.btnChose[1]) && !on(g.btnChose[5]); }},
          {"ragdoll only", [&] { return on(g.btnItemCharacter[0]) && !on(g.btnItemCharacter[1]); }},
          {"weapons off", [&] { return allOn(g.btnItemItemStabb, false) && allOn(g.btnItemItemRanger, false); }},
          {"flow off", [&] { return !on(g.btnBattle) && !on(g.btnXoaL) && !on(g.btnXoaR) && !on(g.btnReset); }},
          {"a way out", [&] { return on(g.btnExit); }}}},
        {"Ac_Hint1",
         [&] { g.Ac_Hint1(); },
         &g.hint2,
         {{"ragdoll and tab off", [&] { return !on(g.btnItemCharacter[0]) && !on(g.btnChose[0]); }}}},
        {"Ac_Hint2", [&] { g.Ac_Hint2(); }, &g.hint3, {}},
        {"Ac_Hint3",
         [&] { g.Ac_Hint3(); },
         &g.hint4a,
         {{"melee tab on", [&] { return !on(g.btnChose[0]) && on(g.btnChose[1]); }}}},
        {"Ac_Hint4a",
         [&] { g.Ac_Hint4a(); },
         &g.hint4b,
         {{"sword on", [&] { return on(g.btnItemItemStabb[2]) && !on(g.btnItemItemStabb[0]); }}}},
        {"Ac_Hint4b", [&] { g.Ac_Hint4b(); }, &g.hint4c, {{"sword off", [&] { return !on(g.btnItemItemStabb[2]); }}}},
        {"Ac_Hint4c",
         [&] { g.Ac_Hint4c(); },
         &g.hint5a,
         {{"ranged tab on", [&] { return !on(g.btnChose[1]) && on(g.btnChose[2]); }}}},
        {"Ac_Hint5a",
         [&] { g.Ac_Hint5a(); },
         &g.hint5b,
         {{"pistol on, tab off", [&] { return on(g.btnItemItemRanger[5]) && !on(g.btnChose[2]); }}}},
        {"Ac_Hint5b", [&] { g.Ac_Hint5b(); }, &g.hint5c, {{"pistol off", [&] { return !on(g.btnItemItemRanger[5]); }}}},
        {"Ac_Hint5c",
         [&] { g.Ac_Hint5c(); },
         &g.hint6,
         {{"battle on", [&] { return on(g.btnBattle) && !on(g.btnReset) && on(g.btnExit); }}}},
        {"Ac_Hint6", [&] { g.Ac_Hint6(); }, nullptr, {}},
        {"CompleteHint",
         [&] { g.CompleteHint(); },
         nullptr,
         {{"everything on",
           [&] {
               // CompleteHint has to undo all the disabling, including btnReset, which was still
               // off when Ac_Hint5c turned the battle button on.
               return allOn(g.btnChose, true) && allOn(g.btnItemCharacter, true) && allOn(g.btnItemItemStabb, true) &&
                      allOn(g.btnItemItemRanger, true) && on(g.btnBattle) && on(g.btnXoaL) && on(g.btnXoaR) &&
                      on(g.btnReset) && on(g.btnExit);
           }},
          {"saved as done", [] { return game::GameSettings::GetTutorialDone() == 1; }}}},
    };
    GameController::ObjectRef* allHints[] = {&g.hint1,  &g.hint2,  &g.hint3,  &g.hint4a, &g.hint4b,
                                             &g.hint4c, &g.hint5a, &g.hint5b, &g.hint5c, &g.hint6};
    for (const Step& s : steps) {
        s.run();
        // The comparison is between addresses of the controller's fields. A null hint matches none
        // of the ten, so all of them must then be hidden.
        for (auto* h : allHints) EXPECT_EQ(shown(*h), h == s.hint) << s.name << ": " << (*h)->name();
        for (const auto& [what, check] : s.checks) EXPECT_TRUE(check()) << s.name << ": " << what;
    }
    // Once done, the steps do nothing.
    g.Ac_Hint1();
    EXPECT_FALSE(shown(g.hint2));
    enter(true);
    for (auto* h : {&gc().hint1, &gc().hint2}) EXPECT_FALSE(shown(*h));
    EXPECT_TRUE(gc().btnBattle->interactable());
}

// A placement mark of 1 holds its step back: Ac_Hint2 leaves hint2 standing while spawnLeftHint is
// 1 and moves on once it is 0. Ac_Hint3 is held by spawnRightHint in the same way.
TEST_F(ControllerTest, PlacementMarksGateTheirSteps) {
    enter(false);
    auto& g = gc();
    g.Ac_Hint1();
    g.spawnLeftHint = 1;
    g.Ac_Hint2();  // the Left ragdoll already stands
    EXPECT_TRUE(shown(g.hint2));
    EXPECT_FALSE(shown(g.hint3));
    g.spawnLeftHint = 0;
    g.Ac_Hint2();
    EXPECT_TRUE(shown(g.hint3));
    g.spawnRightHint = 1;
    g.Ac_Hint3();
    EXPECT_TRUE(shown(g.hint3));
}

TEST_F(ControllerTest, AFighterOffTheFieldsEndFallsIntoTheKillZone) {
    for (int saved : {0, 1, 2}) {
        game::GameSettings::SetSelectedMap(saved);
        enter();
        frames(2);
        // Both are dropped from height 2. x -10 lies over the ground, while x -45 is well past the
        // 30 up to which the ground is checked above.
        engine::Ref<engine::GameObject> inside = world->instantiate("Ragdoll_L", {-10, 2});
        engine::Ref<engine::GameObject> beyond = world->instantiate("Ragdoll_L", {-45, 2});
        // Both must exist first, or the later check that beyond is gone would pass for a fighter
        // that never appeared.
        ASSERT_TRUE(inside && beyond);
        world->advance(4.0);
        EXPECT_FALSE(beyond) << "map " << saved;
        EXPECT_TRUE(inside) << "map " << saved;
    }
}
