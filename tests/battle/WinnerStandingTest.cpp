// Bare-handed one against one: the win usually goes to a fighter still standing, not to whichever
// of two bleeding fighters is removed later.
#include <gtest/gtest.h>

#include <cstdio>

#include "BattleRun.h"
#include "fighters/CharacterController.h"

namespace {

using game::ItemKind;

constexpr ItemKind kFighters[3] = {ItemKind::Ragdoll_Xam, ItemKind::Android_Xam, ItemKind::Bambo_Xam};
constexpr int kSeeds = 20;

// Plays seed `seed` to its win panel; true when a fighter of the winning side is alive then.
bool winnerStands(uint64_t seed, bool& won) {
    BattleRun run(seed);
    run.place(kFighters[seed % 3], true, -4);
    run.place(kFighters[(seed / 3) % 3], false, 4);
    run.battle();
    won = false;
    for (double t = 0; t < 120 && !won; t += BattleRun::kFrame) {
        run.world().runFrame(BattleRun::kFrame);
        won = run.wins() > 0;
    }
    if (!won) return false;
    bool left = run.firstWith("win ") == "win Left";
    for (game::CharacterController* c : run.world().findObjectsOfType<game::CharacterController>())
        if (c->isPlayer_Left == left && !c->isDie) return true;
    return false;
}

TEST(WinnerStanding, MostOneAgainstOneBattlesEndWithTheWinnerStanding) {
    int standing = 0;
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
        bool won = false;
        bool stands = winnerStands(seed, won);
        EXPECT_TRUE(won) << "seed " << seed;
        standing += stands;
    }
    std::printf("winner standing at the win panel: %d of %d\n", standing, kSeeds);
    // 9 of 20 before the health values were tuned; about 3 in 5 over 80 seeds since kicked
    // fighters walk on (12 of these 20)
    EXPECT_GE(standing, 12);
}

}  // namespace
