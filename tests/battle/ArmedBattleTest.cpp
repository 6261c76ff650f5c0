// Battles in which every fighter fetches a weapon before the Battle button: half melee weapons,
// half guns, many kinds.
#include <gtest/gtest.h>

#include <algorithm>

#include "BattleRun.h"

namespace {

using game::ItemKind;

// Picked in turn by index, so a side of three or more has all three kinds.
constexpr ItemKind kFighters[3] = {ItemKind::Ragdoll_Xam, ItemKind::Android_Xam, ItemKind::Bambo_Xam};
// Melee weapons and guns alternate. The two sides take neighbouring entries, so a fighter with a
// melee weapon has a gun placed at the mirrored spot opposite.
constexpr ItemKind kWeapons[] = {
    ItemKind::Stab_Sword,    ItemKind::Rang_Pistol,  ItemKind::Stab_Axe,      ItemKind::Rang_Rifle,
    ItemKind::Stab_Knife,    ItemKind::Rang_Bow,     ItemKind::Stab_ChainSaw, ItemKind::Rang_Shotgun,
    ItemKind::Stab_Hammer,   ItemKind::Rang_Stone,   ItemKind::Stab_Pike,     ItemKind::Rang_Machine,
    ItemKind::Stab_Cerberus, ItemKind::Rang_Javalin, ItemKind::Stab_Mace,     ItemKind::Rang_Flame,
};

struct Battle {
    int perSide;
    uint64_t seed;
};

// Fighters spread over each half, a weapon dropped on each, time to grip it, then the Battle button.
void setUp(BattleRun& run, int perSide) {
    for (int k = 0; k < perSide; ++k) {
        // Places run outward from the middle: 4 for the first and 14.8 for the tenth, mirrored for
        // the left side.
        float x = 4 + 1.2f * static_cast<float>(k);
        run.place(kFighters[k % 3], true, -x);
        run.place(kFighters[(k + 1) % 3], false, x);
    }
    // The weapons come in a second pass, once every fighter stands, at the same places.
    for (int k = 0; k < perSide; ++k) {
        float x = 4 + 1.2f * static_cast<float>(k);
        run.place(kWeapons[k % std::size(kWeapons)], true, -x, 4);
        run.place(kWeapons[(k + 1) % std::size(kWeapons)], false, x, 4);
    }
    // The battle has not begun, so this serves only as a wait and its result is ignored.
    run.runUntilWin(3, 0);
    run.battle();
}

}  // namespace

TEST(ArmedBattle, EndsWithExactlyOneWinPanelAndAnEmptyLosingSide) {
    const Battle battles[] = {{1, 1}, {1, 2}, {1, 3}, {10, 4}, {10, 5}};
    for (const Battle& b : battles) {
        BattleRun run(b.seed);
        setUp(run, b.perSide);
        std::string label =
            std::to_string(b.perSide) + " v " + std::to_string(b.perSide) + " seed " + std::to_string(b.seed);
        // Later checks subtract from perSide, so a wrong starting count ends the test here.
        ASSERT_EQ(run.gc()->value_Left, b.perSide) << label;
        ASSERT_EQ(run.gc()->value_Right, b.perSide) << label;
        // Most fighters armed themselves before the fight.
        EXPECT_GE(run.countPrefix("take "), b.perSide) << label;
        double wonAt = run.runUntilWin(90, 12);
        // A negative time means that no win came within the limit.
        ASSERT_GE(wonAt, 0) << label;
        EXPECT_LT(wonAt, 75) << label;
        EXPECT_EQ(run.wins(), 1) << label;
        bool leftWon = run.firstWith("win ") == "win Left";
        EXPECT_EQ(leftWon ? run.gc()->value_Right : run.gc()->value_Left, 0) << label;
        // Losses and survivors must add up: with 10 placed and 4 left, exactly 6 such lines are
        // expected.
        EXPECT_EQ(run.countPrefix("destroyed Left"), b.perSide - run.gc()->value_Left) << label;
        EXPECT_EQ(run.countPrefix("destroyed Right"), b.perSide - run.gc()->value_Right) << label;
    }
}

TEST(ArmedBattle, TheSameSeedPlaysTheSameBattle) {
    std::vector<std::string> first, second;
    {
        // Each run lives in its own block, so the first is gone before the second is built.
        BattleRun run(21);
        setUp(run, 3);
        run.runUntilWin(60, 5);
        first = run.lines;
    }
    {
        BattleRun run(21);
        setUp(run, 3);
        run.runUntilWin(60, 5);
        second = run.lines;
    }
    // Whole logs are compared, so the order of events counts as well.
    EXPECT_EQ(first, second);
    // Two empty logs would be equal too; this shows that something happened in them.
    EXPECT_GT(std::count_if(first.begin(), first.end(), [](auto& l) { return l.rfind("take ", 0) == 0; }), 0);
}
