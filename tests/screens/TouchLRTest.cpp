/*
 * Plays scripted presses against the two field halves and checks what each one causes. A selected
 * kind plus a press and release leads to a "place" line, a "refused" line or nothing, and the
 * controller's lists and counts must agree with it. The two fixtures differ only in whether the
 * tutorial is stored as done when the field is built. A selection outlasts a placement, so several
 * taps may follow one select. Lists hold everything placed, while the value_ counts cover only
 * some kinds.
 */
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using game::ItemKind;

namespace {

class TouchTest : public BattleFieldTest {
protected:
    void SetUp() override { build(/*tutorialDone=*/true); }
};

TEST_F(TouchTest, OnlyATapOfAtMostTheLimitPlaces) {
    struct Case {
        float dt;
        int frames;
        bool places;
    };
    // 0.4 s and 0.41 s, in frames of 10 ms and of the headless 1/60 s.
    const Case cases[] = {{0.01f, 40, true}, {0.01f, 41, false}, {1.0f / 60, 24, true}, {1.0f / 60, 25, false}};
    for (const Case& c : cases) {
        // Lines pile up over the whole test, so they are cleared to let each row count only its
        // own placement.
        events.clear();
        select(ItemKind::Stab_Axe);
        // The hold lasts frames times dt. The passing rows, 40 x 0.01 and 24 / 60, both sit right
        // on 0.4 s, so rounding in summed frame times must not tip them over. The failing rows are
        // one frame longer.
        hold({-10, 2}, c.frames, c.dt, {-10, 2});
        EXPECT_EQ(placements().size(), c.places ? 1u : 0u) << c.frames << " frames of " << c.dt;
    }
}

TEST_F(TouchTest, AQuickDragPlacesAtThePressPoint) {
    // Six frames pass between press and release, about 0.1 s, so this is well inside the tap
    // limit. Only the distance differs from a normal tap, and neither the point on the way nor the
    // release point may show up in the line.
    select(ItemKind::Stab_Axe);
    input().pressAt({-10, 2});
    frames(3);
    input().moveTo({-4, 7});
    frames(3);
    input().releaseAt({-3, 8});
    frames(1);
    EXPECT_EQ(placements(), std::vector<std::string>{"place Left isAxe -10.0 2.0"});
}

TEST_F(TouchTest, EveryPointAcrossTheFieldLandsOnItsHalfEvenOverLyingItems) {
    struct Case {
        float x;
        const char* side;
    };
    const Case cases[] = {{-30, "Left"},   {-12.5f, "Left"}, {-0.5f, "Left"},
                          {0.5f, "Right"}, {12.5f, "Right"}, {30, "Right"}};
    for (const Case& c : cases) {
        // Something already lies at the point: a fighter and an item under the second tap.
        tap(ItemKind::Android_Xam, {c.x, 2});
        tap(ItemKind::Armor_Iron, {c.x, 2});
        tap(ItemKind::Stab_Axe, {c.x, 2});
    }
    auto lines = placements();
    // Six points with three taps each make 18 lines. Stopping here on a wrong number keeps the
    // indexing below in range.
    ASSERT_EQ(lines.size(), 3 * std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        // One decimal matches the form used in the event lines, so -12.5 stays "-12.5" and 30
        // becomes "30.0".
        char x[16];
        std::snprintf(x, sizeof x, "%.1f", cases[i].x);
        std::string where = std::string(x) + " 2.0";
        EXPECT_EQ(lines[3 * i], std::string("place ") + cases[i].side + " isAndroid_Xam " + where);
        EXPECT_EQ(lines[3 * i + 2], std::string("place ") + cases[i].side + " isAxe " + where);
    }
    // Three of the six points lie on each side, and only the fighter of each point is counted; the
    // armour and the axe are not.
    EXPECT_EQ(gc->value_Left, 3);
    EXPECT_EQ(gc->value_Right, 3);
}

TEST_F(TouchTest, TheLimitRefusesFightersOnlyAndCountsMachines) {
    // Two kinds alternate, at x -1, -4 and so on to -28, which shows that the limit is shared
    // between kinds and not kept per kind.
    for (int i = 0; i < 10; ++i) tap(i % 2 ? ItemKind::Android_Xam : ItemKind::Bambo_Xam, {-3.0f * i - 1, 2});
    ASSERT_EQ(gc->value_Left, 10);
    // Without this wait, a drop sound left from the ten fighters could still be playing and spoil
    // the check that a refusal is silent.
    seconds(3);  // the drop sounds of those ten have ended
    ASSERT_FALSE(anyPoolSourcePlaying());
    events.clear();

    tap(ItemKind::Ragdoll_Xam, {-5, 2});
    EXPECT_EQ(linesStartingWith("refused"), std::vector<std::string>{"refused Left isRagdoll_Xam"});
    EXPECT_TRUE(limitGreen->activeSelf());
    EXPECT_FALSE(limitRed->activeSelf());
    EXPECT_TRUE(placements().empty());
    EXPECT_FALSE(anyPoolSourcePlaying()) << "a refused fighter plays no drop sound";

    tap(ItemKind::MC_Ballisa, {-5, 2});
    EXPECT_EQ(placements(), std::vector<std::string>{"place Left isBallista -5.0 2.0"});
    // The machine goes in at a count of 10 and takes it to 11, past the limit. The fighter tapped
    // next must still be refused, so a test for exactly 10 would not be enough.
    EXPECT_EQ(gc->value_Left, 11);

    events.clear();
    tap(ItemKind::Android_Xam, {-6, 2});
    EXPECT_EQ(linesStartingWith("refused"), std::vector<std::string>{"refused Left isAndroid_Xam"});
    EXPECT_TRUE(placements().empty());
    EXPECT_EQ(gc->value_Left, 11);

    // The other side is untouched by the Left limit.
    tap(ItemKind::Android_Xam, {6, 2});
    EXPECT_EQ(gc->value_Right, 1);
}

TEST_F(TouchTest, EachGroupJoinsItsSideAndFiresOnlyItsFindList) {
    // Records how often a list fired and how long the side's object list was at that moment, so
    // that the order of joining and firing can be checked.
    struct Fired {
        int count = 0;
        size_t listedWhenFired = 0;
    };
    struct Case {
        ItemKind kind;
        engine::Action<> game::GameManager::*leftList;  // null: no list fires
        engine::Action<> game::GameManager::*rightList;
    };
    using GM = game::GameManager;
    const Case cases[] = {
        {ItemKind::Stab_Axe, &GM::m_FindStab_L, &GM::m_FindStab_R},
        {ItemKind::Rang_Bow, &GM::m_FindGun_L, &GM::m_FindGun_R},
        {ItemKind::Armor_Iron, &GM::m_FindArmor_L, &GM::m_FindArmor_R},
        {ItemKind::Shield_Roman, &GM::m_FindShile_L, &GM::m_FindShile_R},
        {ItemKind::Pet_Horse, &GM::m_FindPet_L, &GM::m_FindPet_R},
        {ItemKind::MC_Trap, nullptr, nullptr},
        {ItemKind::MC_Landmine, nullptr, nullptr},
    };
    engine::Action<> GM::*all[] = {&GM::m_FindStab_L,  &GM::m_FindStab_R, &GM::m_FindGun_L,   &GM::m_FindGun_R,
                                   &GM::m_FindPet_L,   &GM::m_FindPet_R,  &GM::m_FindArmor_L, &GM::m_FindArmor_R,
                                   &GM::m_FindShile_L, &GM::m_FindShile_R};
    for (const Case& c : cases) {
        Fired fired[std::size(all)];
        // Clearing comes first because the handlers of the previous row refer to that row's
        // counters, which no longer exist. Every list gets a handler, so one that fires wrongly is
        // noticed too.
        for (size_t i = 0; i < std::size(all); ++i) {
            (gm->*all[i]).clear();
            // The array alternates Left and Right, which makes an even index a Left list.
            bool isLeft = i % 2 == 0;
            (gm->*all[i]).add([this, &fired, i, isLeft] {
                fired[i].count++;
                fired[i].listedWhenFired = (isLeft ? gc->listObject_Left : gc->listObject_Right).size();
            });
        }
        size_t leftBefore = gc->listObject_Left.size(), rightBefore = gc->listObject_Right.size();
        tap(c.kind, {-8, 2});
        tap(c.kind, {8, 2});
        const char* name = game::itemKind(c.kind).handler.data();
        EXPECT_EQ(gc->listObject_Left.size(), leftBefore + 1) << name;
        EXPECT_EQ(gc->listObject_Right.size(), rightBefore + 1) << name;
        for (size_t i = 0; i < std::size(all); ++i) {
            // For the hazards both pointers are null and match no entry, so all ten lists are
            // expected to stay silent.
            bool expected = all[i] == c.leftList || all[i] == c.rightList;
            EXPECT_EQ(fired[i].count, expected ? 1 : 0) << name << " list " << i;
            // One more than before the tap means the object was already in its side's list when
            // the handlers ran, so a handler that searches the list can find it.
            if (all[i] == c.leftList) { EXPECT_EQ(fired[i].listedWhenFired, leftBefore + 1) << name; }
            if (all[i] == c.rightList) { EXPECT_EQ(fired[i].listedWhenFired, rightBefore + 1) << name; }
        }
    }
    EXPECT_EQ(gc->value_Left, 0) << "items, hazards and the horse are listed, not counted";
    EXPECT_EQ(gc->value_Right, 0);
}

TEST_F(TouchTest, NeverPlacedPetsPlaceAndPlayNothing) {
    // These kinds can be selected like the others, but a tap with them has to leave no trace: no
    // line, no sound, no list entry and no drop effect.
    for (ItemKind kind :
         {ItemKind::Pet_Camel, ItemKind::Pet_Wolf, ItemKind::Pet_Elephants, ItemKind::Pet_Saber, ItemKind::Pet_Eagle}) {
        tap(kind, {-8, 2});
        tap(kind, {8, 2});
        EXPECT_FALSE(anyPoolSourcePlaying()) << game::itemKind(kind).handler;
    }
    EXPECT_TRUE(placements().empty());
    EXPECT_TRUE(gc->listObject_Left.empty());
    EXPECT_TRUE(gc->listObject_Right.empty());
    EXPECT_EQ(world.find(content::kEffectSpawnTemplate), nullptr);
}

TEST_F(TouchTest, NothingSelectedPlacesNothing) {
    // With no kind flagged there is nothing to place, so a valid tap on the Left half must pass
    // without effect.
    gm->ResetData();
    tap({-8, 2});
    EXPECT_TRUE(placements().empty());
    EXPECT_FALSE(anyPoolSourcePlaying());
}

TEST_F(TouchTest, APlacementShowsTheDropEffectForASecondWithItsSound) {
    tap(ItemKind::Shield_Iron, {-8, 2});
    ASSERT_EQ(placements().size(), 1u);
    EXPECT_NE(world.find(content::kEffectSpawnTemplate), nullptr);
    EXPECT_TRUE(anyPoolSourcePlaying());
    // The effect lasts one second; the extra 0.05 s is three frames of room for its removal.
    seconds(1.05);
    EXPECT_EQ(world.find(content::kEffectSpawnTemplate), nullptr);
}

TEST_F(TouchTest, SoundOffPlacesSilently) {
    // The sound is switched off after the field has been built, so the setting must take effect
    // without rebuilding the audio object.
    game::GameSettings::SetSound(false);
    tap(ItemKind::Shield_Iron, {-8, 2});
    EXPECT_EQ(placements().size(), 1u);
    EXPECT_FALSE(anyPoolSourcePlaying());
}

// A press the UI took never places, whatever its release does; a release over the UI neither.
TEST_F(TouchTest, PressesAndReleasesOverTheUIPlaceNothing) {
    auto* canvas = engine::GameObject::create("Canvas")->addComponent<engine::Canvas>();
    auto* block = engine::GameObject::create("Block", &canvas->transform());
    auto* rt = block->addComponent<engine::RectTransform>();
    // With anchors and pivot in the lower left corner, the block covers 0 to 500 on both axes.
    // Negative x stays free, which is why the plain taps here use the Left half.
    rt->setAnchorMin({0, 0});
    rt->setAnchorMax({0, 0});
    rt->setPivot({0, 0});
    rt->setSizeDelta({500, 500});
    rt->setAnchoredPosition({0, 0});
    block->addComponent<engine::Image>();
    // Gives the new canvas one frame before the first press is tested against it.
    frames(1);
    // Screen pixels are world units here: (30, 30) lies on the Right half and under the block.
    select(ItemKind::Stab_Axe);
    tap({-8, 2});
    ASSERT_EQ(placements().size(), 1u);

    // First the press is over the block and the release on the free field, then the other way
    // round. Each is short enough to be a tap, so only the block can be the reason that nothing is
    // placed.
    hold({30, 30}, 3, 1.0f / 60, {-8, 2});
    hold({-8, 2}, 3, 1.0f / 60, {30, 30});
    EXPECT_EQ(placements().size(), 1u);

    // A normal tap works again without a new select, so the two blocked ones left neither a stuck
    // press nor a lost selection.
    tap({-9, 2});
    EXPECT_EQ(placements().size(), 2u);
}

class TutorialTouchTest : public BattleFieldTest {
protected:
    void SetUp() override { build(/*tutorialDone=*/false); }
};

TEST_F(TutorialTouchTest, OneLeftRagdollThenOneRightThenOneSwordAndOnePistol) {
    // Of these nine taps four place something. The Right ragdoll has to wait for the Left one, so
    // the tap at x 8 is ignored while the one at 9 counts; each weapon is accepted once, on either
    // half.
    select(ItemKind::Ragdoll_Xam);
    tap({8, 2});   // Right first: nothing
    tap({-8, 2});  // the Left ragdoll
    tap({-9, 2});  // no second Left one
    tap({9, 2});   // the Right ragdoll
    tap({10, 2});  // no second Right one
    select(ItemKind::Stab_Sword);
    tap({11, 2});  // the one sword, on whichever half
    tap({-11, 2});
    select(ItemKind::Rang_Pistol);
    tap({-12, 2});  // the one pistol
    tap({12, 2});
    EXPECT_EQ(placements(), (std::vector<std::string>{
                                "place Left isRagdoll_Xam -8.0 2.0",
                                "place Right isRagdoll_Xam 9.0 2.0",
                                "place Right isSword 11.0 2.0",
                                "place Left isPistol -12.0 2.0",
                            }));
    EXPECT_EQ(gc->spawnLeftHint, 1);
    EXPECT_EQ(gc->spawnRightHint, 1);
    EXPECT_EQ(gc->spawnLeftWeponHint, 1);
    EXPECT_EQ(gc->spawnRightWeponHint, 1);
    // Only the ragdolls are counted. The sword on the Right and the pistol on the Left leave both
    // counts at 1.
    EXPECT_EQ(gc->value_Left, 1);
    EXPECT_EQ(gc->value_Right, 1);

    // Other kinds are not held by the tutorial's marks.
    tap(ItemKind::Stab_Axe, {-13, 2});
    tap(ItemKind::Stab_Axe, {-14, 2});
    // The four tutorial placements plus two axes on the same half: the limit of one applies to the
    // tutorial's own kinds.
    EXPECT_EQ(placements().size(), 6u);
}

}  // namespace
