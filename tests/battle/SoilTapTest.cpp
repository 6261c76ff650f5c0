// Taps into the soil: the halves take taps down to y = -10, but nothing is placed inside the ground.
#include <gtest/gtest.h>

#include <algorithm>

#include "BattleRun.h"
#include "engine/physics/Collider2D.h"

namespace {

using game::ItemKind;

// The lowest point of the solid parts of the newest object placed.
float lowestSolidPoint(engine::GameObject& go) {
    float bottom = 1e9f;
    for (engine::Collider2D* c : go.getComponentsInChildren<engine::Collider2D>()) {
        engine::Vec2 lo, hi;
        if (!c->isTrigger() && c->worldBounds(lo, hi)) bottom = std::min(bottom, lo.y);
    }
    return bottom;
}

engine::GameObject* newestPlaced(BattleRun& run, bool left) {
    auto& list = left ? run.gc()->listObject_Left : run.gc()->listObject_Right;
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (engine::GameObject* o = it->get()) return o;
    return nullptr;
}

TEST(SoilTap, ACopyTappedIntoTheSoilStandsOnTheSurfaceAtTheTappedX) {
    for (ItemKind kind : {ItemKind::Ragdoll_Xam, ItemKind::Android_Xam, ItemKind::Bambo_Xam, ItemKind::Stab_Sword,
                          ItemKind::MC_Canon}) {
        for (float y : {-5.5f, -9.9f, -0.1f}) {
            BattleRun run(1);
            run.place(kind, true, -7.3f, y);
            std::string line = run.firstWith("place ");
            SCOPED_TRACE(line);
            ASSERT_FALSE(line.empty());
            EXPECT_EQ(line.find("place Left " + std::string(game::itemKind(kind).flagName) + " -7.3 "), 0u);
            engine::GameObject* copy = newestPlaced(run, true);
            ASSERT_NE(copy, nullptr);
            EXPECT_NEAR(copy->transform().position().x, -7.3f, 0.05f);
            EXPECT_GE(lowestSolidPoint(*copy), -0.01f);
        }
    }
}

TEST(SoilTap, ATapAboveTheLowestFreeHeightPlacesAtTheTappedPoint) {
    BattleRun run(1);
    run.place(ItemKind::Ragdoll_Xam, false, 6, 3);
    EXPECT_EQ(run.firstWith("place "), "place Right isRagdoll_Xam 6.0 3.0");
}

// The player's case: with the picker folded a fighter tapped at y = -5.5 stood stuck in the ground
// and its enemy waited for good.
TEST(SoilTap, AFighterTappedIntoTheSoilStillFightsToTheEnd) {
    for (uint64_t seed : {1u, 2u}) {
        BattleRun run(seed);
        run.place(ItemKind::Ragdoll_Xam, true, -4, -5.5f);
        run.place(ItemKind::Ragdoll_Xam, false, 4, 2);
        run.battle();
        EXPECT_GE(run.runUntilWin(120, 0), 0) << "seed " << seed;
    }
}

}  // namespace
