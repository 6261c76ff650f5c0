// Every ranged kind, held by either side, hurts an enemy beyond arm's reach: its first blow lands
// from afar. The item lies behind its fighter, so he takes it facing away and turns to the enemy
// at the battle start with the weapon in his hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "BattleRun.h"
#include "content/items/ItemTemplates.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/Blance.h"
#include "fighters/CharacterController.h"
#include "fighters/RangedReach.h"
#include "state/GameLayers.h"

namespace {

using game::ItemKind;

// Bare hands reach 4 units from the trunk: a blow from farther off came from the weapon.
constexpr float kBeyondArm = 6;

game::CharacterController* fighterOf(engine::World& w, bool left) {
    for (auto* c : w.findObjectsOfType<game::CharacterController>())
        if (c->isPlayer_Left == left) return c;
    return nullptr;
}

float healthOf(game::CharacterController& c) {
    float sum = 0;
    for (auto* piece : c.gameObject().getComponentsInChildren<game::Blance>()) sum += piece->healthy;
    return sum;
}

float trunkX(game::CharacterController& c) {
    engine::Transform* t = c.transform().child(1);
    return t ? t->position().x : c.transform().position().x;
}

struct Fight {
    float hitAt = -1;          // fighters' distance when the enemy first lost health; -1: never
    bool shot = false;         // a projectile flew (a stream does not fly)
    engine::Vec2 firstShot{};  // its velocity where it was first seen
};

// The shooter's first flying projectile: its velocity, once.
void watchShot(Fight& f, int bulletLayer) {
    if (f.shot) return;
    for (auto* rb : engine::world().findObjectsOfType<engine::Rigidbody2D>()) {
        if (rb->gameObject().layer() != bulletLayer || rb->isKinematic()) continue;
        f.shot = true;
        f.firstShot = rb->velocity();
        return;
    }
}

// One fighter a side, `apart` units from each other, the item lying behind its fighter; runs
// `seconds` from the Battle button.
Fight fight(ItemKind kind, bool left, float apart, double seconds = 12, uint64_t seed = 1) {
    Fight f;
    BattleRun run(seed);
    const float shooterX = left ? -apart / 2 : apart / 2;
    run.place(ItemKind::Ragdoll_Xam, true, -apart / 2);
    run.place(ItemKind::Ragdoll_Xam, false, apart / 2);
    run.place(kind, left, shooterX + (left ? -2.f : 2.f));
    run.runUntilWin(3, 0);
    run.battle();
    engine::Ref<game::CharacterController> shooter(fighterOf(run.world(), left));
    engine::Ref<game::CharacterController> enemy(fighterOf(run.world(), !left));
    if (!shooter || !enemy || !shooter->isWeapon) return f;
    const int bullets = left ? game::layer::BulletLeft : game::layer::BulletRight;
    const float before = healthOf(*enemy);
    for (double t = 0; t < seconds; t += BattleRun::kFrame) {
        run.world().runFrame(BattleRun::kFrame);
        if (!shooter || !enemy) return f;
        watchShot(f, bullets);
        if (healthOf(*enemy) < before) {
            f.hitAt = std::fabs(trunkX(*enemy) - trunkX(*shooter));
            return f;
        }
    }
    return f;
}

bool thrown(game::ItemTypeRanged k) {
    return k == game::ItemTypeRanged::Stone || k == game::ItemTypeRanged::Javalin || k == game::ItemTypeRanged::Ninja;
}

TEST(RangedReach, EveryKindHurtsAnEnemyBeyondArmsReachOnEitherSide) {
    ASSERT_EQ(content::items::rangedRows().size(), 16u);
    for (const auto& row : content::items::rangedRows())
        for (bool left : {true, false}) {
            // The enemy starts a little beyond the holder's standoff and walks in, or starts
            // inside it (the holder attacks at once, and a thrower throws from nearer).
            for (float apart : {game::rangedReach(row.type) + 4, 16.f}) {
                const std::string label = std::string(game::itemKind(row.kind).flagName) +
                                          (left ? " Left " : " Right ") + std::to_string(static_cast<int>(apart)) +
                                          " apart";
                Fight f = fight(row.kind, left, apart);
                EXPECT_GT(f.hitAt, kBeyondArm) << label;
                if (!f.shot) continue;
                // It leaves toward the enemy: a shot roughly level, a throw rising.
                engine::Vec2 v = f.firstShot;
                EXPECT_GT(left ? v.x : -v.x, 0) << label << " " << v.x << " " << v.y;
                if (thrown(row.type)) EXPECT_GT(v.y, 0) << label << " " << v.x << " " << v.y;
                else EXPECT_LT(std::fabs(v.y), std::fabs(v.x)) << label << " " << v.x << " " << v.y;
            }
        }
}

}  // namespace
