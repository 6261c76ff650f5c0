// Whole battles on the battle screen with machines placed as a tap places them.
#include <gtest/gtest.h>

#include "battle/BattleRun.h"
#include "combat/MachineManager.h"
#include "fighters/Blance.h"
#include "fighters/CharacterController.h"

using game::ItemKind;

namespace {

int countOf(const BattleRun& run, const std::string& line) {
    return static_cast<int>(std::count(run.lines.begin(), run.lines.end(), line));
}

// Every machine that broke was gone 3 s later, and nothing went twice.
void expectDeathThenDestroyed(const BattleRun& run) {
    for (size_t k = 0; k < run.lines.size(); ++k) {
        const std::string& l = run.lines[k];
        if (l.rfind("death ", 0) != 0) continue;
        std::string who = l.substr(6);
        EXPECT_EQ(countOf(run, l), 1) << l;
        auto it = std::find(run.lines.begin() + static_cast<long>(k), run.lines.end(), "destroyed " + who);
        EXPECT_NE(it, run.lines.end()) << who;
    }
}

}  // namespace

class MachineSeeds : public ::testing::TestWithParam<uint64_t> {};

TEST_P(MachineSeeds, ABallistaAndACanonEachBesideAFighterFireBreakAndOneSideWins) {
    BattleRun run(GetParam());
    run.place(ItemKind::Ragdoll_Xam, true, -16);
    run.place(ItemKind::MC_Ballisa, true, -22, 3);
    run.place(ItemKind::Ragdoll_Xam, false, 16);
    run.place(ItemKind::MC_Canon, false, 22, 3);
    run.battle();
    double wonAt = run.runUntilWin(90, 4);
    EXPECT_GE(wonAt, 0) << "no side won";
    EXPECT_EQ(run.wins(), 1);
    EXPECT_GE(countOf(run, "fire Left isBallista"), 1);
    EXPECT_GE(countOf(run, "fire Right isCanon"), 1);
    expectDeathThenDestroyed(run);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MachineSeeds, ::testing::Values(1, 2, 3, 4));

struct KindCase {
    ItemKind kind;
    const char* flag;
};

class MachineAgainstFighter : public ::testing::TestWithParam<std::tuple<KindCase, bool>> {};

// 40 units from a bare-handed Ragdoll, each kind drives into reach, hits, and a side wins in a minute.
TEST_P(MachineAgainstFighter, DrivesIntoReachHitsAndASideWinsWithinAMinute) {
    auto [kc, left] = GetParam();
    BattleRun run(5);
    run.place(kc.kind, left, left ? -20.f : 20.f, 1);
    run.place(ItemKind::Ragdoll_Xam, !left, left ? 20.f : -20.f);
    run.battle();
    // Settle past the 4 s a dead fighter lies before it goes, for one that bleeds out after the win.
    double wonAt = run.runUntilWin(60, 8);
    EXPECT_GE(wonAt, 0) << "no side won within a minute";
    EXPECT_EQ(run.wins(), 1);
    EXPECT_GE(countOf(run, std::string("fire ") + (left ? "Left " : "Right ") + kc.flag), 1);
    expectDeathThenDestroyed(run);
}

// Every machine kind, on either side, as the machine tables below run them.
auto everyMachineBothSides() {
    return ::testing::Combine(
        ::testing::Values(KindCase{ItemKind::MC_Ballisa, "isBallista"}, KindCase{ItemKind::MC_Trebuechet, "isTrebuche"},
                          KindCase{ItemKind::MC_Canon, "isCanon"}, KindCase{ItemKind::MC_Hwacha, "isHwacha"},
                          KindCase{ItemKind::MC_Paner, "isPanzer"}),
        ::testing::Bool());
}
std::string machineAndSide(const ::testing::TestParamInfo<std::tuple<KindCase, bool>>& info) {
    return std::string(std::get<0>(info.param).flag) + (std::get<1>(info.param) ? "_Left" : "_Right");
}

INSTANTIATE_TEST_SUITE_P(Kinds, MachineAgainstFighter, everyMachineBothSides(), machineAndSide);

TEST(MachineBattle, AMachineWhoseEnemyIsBehindItDrivesOffTheEndAndBreaks) {
    BattleRun run(1);
    run.place(ItemKind::MC_Canon, true, 2, 3);
    run.place(ItemKind::Ragdoll_Xam, false, -28);
    run.battle();
    double wonAt = run.runUntilWin(90, 4);
    EXPECT_GE(wonAt, 0);
    EXPECT_EQ(run.firstWith("win "), "win Right");
    EXPECT_EQ(countOf(run, "death Left isCanon"), 1);
    EXPECT_EQ(countOf(run, "destroyed Left isCanon"), 1);
}

TEST(MachineBattle, AMachineThatCanNeverReachIsBrokenByTheEnemyFighters) {
    BattleRun run(2);
    run.place(ItemKind::MC_Ballisa, true, -10, 3);
    run.place(ItemKind::Ragdoll_Xam, false, 10);
    run.place(ItemKind::Ragdoll_Xam, false, 14);
    run.world().runFrame(BattleRun::kFrame);
    for (auto* m : run.world().findObjectsOfType<game::MachineManager>()) m->farValue = 0.01f;
    run.battle();
    double wonAt = run.runUntilWin(90, 4);
    EXPECT_GE(wonAt, 0);
    EXPECT_EQ(run.firstWith("win "), "win Right");
    EXPECT_EQ(countOf(run, "fire Left isBallista"), 0);
    EXPECT_EQ(countOf(run, "death Left isBallista"), 1);
}

TEST(MachineBattle, MachineAgainstMachineOneSideWins) {
    BattleRun run(3);
    run.place(ItemKind::MC_Paner, true, -20, 3);
    run.place(ItemKind::MC_Hwacha, false, 20, 3);
    run.battle();
    double wonAt = run.runUntilWin(90, 4);
    EXPECT_GE(wonAt, 0);
    EXPECT_EQ(run.wins(), 1);
    expectDeathThenDestroyed(run);
}

struct PairCase {
    ItemKind kind;
    const char* name;
    float gap;
};

class MachinePair : public ::testing::TestWithParam<PairCase> {};

// Two machines of one kind face each other alone: within reach or driving into it, one of them
// breaks the other and its side wins.
TEST_P(MachinePair, TwoOfAKindEndInAWin) {
    const PairCase& c = GetParam();
    BattleRun run(3);
    run.place(c.kind, true, -c.gap / 2, 3);
    run.place(c.kind, false, c.gap / 2, 3);
    run.battle();
    double wonAt = run.runUntilWin(60, 4);
    EXPECT_GE(wonAt, 0) << "no side won within a minute";
    EXPECT_EQ(run.wins(), 1);
    expectDeathThenDestroyed(run);
}

namespace {
std::vector<PairCase> pairCases() {
    std::vector<PairCase> out;
    for (auto [kind, name] : {std::pair{ItemKind::MC_Ballisa, "Ballista"},
                              std::pair{ItemKind::MC_Trebuechet, "Trebuchet"}, std::pair{ItemKind::MC_Canon, "Canon"},
                              std::pair{ItemKind::MC_Hwacha, "Hwacha"}, std::pair{ItemKind::MC_Paner, "Panzer"}})
        for (float gap : {12.f, 24.f, 40.f}) out.push_back({kind, name, gap});
    return out;
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(Gaps, MachinePair, ::testing::ValuesIn(pairCases()), [](const auto& info) {
    return std::string(info.param.name) + "_" + std::to_string(static_cast<int>(info.param.gap)) + "Apart";
});

struct CrowdCase {
    int fighters;
    bool left;  // the canon's side
    uint64_t seed;
    float from = 3;  // where the first fighter stands, on its own half
};

class CanonCrowd : public ::testing::TestWithParam<CrowdCase> {};

// Fighters walk into a canon and kick under its barrel and push, or it drives in and stops short:
// it stays on its wheels, so it never lies on its side or nose firing into the ground, until it breaks.
TEST_P(CanonCrowd, StaysOnItsWheelsWhileItLives) {
    const CrowdCase& c = GetParam();
    float dir = c.left ? 1.f : -1.f;
    BattleRun run(c.seed);
    run.place(ItemKind::MC_Canon, c.left, -dir * 6, 3);
    for (int k = 0; k < c.fighters; ++k) run.place(ItemKind::Ragdoll_Xam, !c.left, dir * (c.from + 2.f * k));
    auto machines = run.world().findObjectsOfType<game::MachineManager>();
    ASSERT_EQ(machines.size(), 1u);
    engine::Ref<game::MachineManager> canon(machines[0]);
    run.battle();
    float worst = 0;
    for (int f = 0; f < 60 * 30 && canon && !canon->isDie; ++f) {
        run.world().runFrame(BattleRun::kFrame);
        if (canon && !canon->isDie)
            worst = std::max(worst, std::fabs(engine::mathf::wrapAngle(canon->transform().rotation())));
    }
    // Tilted further, its low barrel points into the ground or over its enemy.
    EXPECT_LT(worst, 30) << "tipped";
}

INSTANTIATE_TEST_SUITE_P(Cases, CanonCrowd,
                         ::testing::Values(CrowdCase{1, false, 1}, CrowdCase{3, true, 2}, CrowdCase{3, true, 6},
                                           CrowdCase{4, true, 6}, CrowdCase{6, false, 3}, CrowdCase{1, true, 1, 26},
                                           CrowdCase{1, false, 2, 26}),
                         [](const auto& info) {
                             return std::to_string(info.param.fighters) + "At" +
                                    std::to_string(static_cast<int>(info.param.from)) +
                                    (info.param.left ? "_Left_" : "_Right_") + "seed" + std::to_string(info.param.seed);
                         });

class MachineMeetsWalker : public ::testing::TestWithParam<std::tuple<KindCase, bool>> {};

// A bare-handed Ragdoll walks in from 40 units away: the machine's shots hurt it before it is at
// the machine's side.
TEST_P(MachineMeetsWalker, HitsAFighterWalkingInFromBeyondItsReach) {
    auto [kc, left] = GetParam();
    BattleRun run(4);
    run.place(kc.kind, left, left ? -20.f : 20.f, 3);
    run.place(ItemKind::Ragdoll_Xam, !left, left ? 20.f : -20.f);
    auto machines = run.world().findObjectsOfType<game::MachineManager>();
    auto fighters = run.world().findObjectsOfType<game::CharacterController>();
    ASSERT_EQ(machines.size(), 1u);
    ASSERT_EQ(fighters.size(), 1u);
    engine::Ref<game::MachineManager> machine(machines[0]);
    engine::Ref<game::CharacterController> fighter(fighters[0]);
    auto health = [&] {
        float h = 0;
        for (auto& o : fighter->body)
            if (o)
                if (auto* b = o->getComponent<game::Blance>()) h += b->healthy;
        return h;
    };
    const float before = health();
    run.battle();
    bool hurt = false;
    for (int f = 0; f < 60 * 40 && machine && fighter && !hurt; ++f) {
        run.world().runFrame(BattleRun::kFrame);
        if (!machine || !fighter) break;
        float gap = std::fabs(fighter->transform().child(1)->position().x - machine->transform().position().x);
        if (gap < 6) break;  // at its side: fists from here on
        if (f % 6 == 0) hurt = health() < before;
    }
    EXPECT_TRUE(hurt) << "the fighter reached the machine unhurt";
}

INSTANTIATE_TEST_SUITE_P(Kinds, MachineMeetsWalker, everyMachineBothSides(), machineAndSide);
