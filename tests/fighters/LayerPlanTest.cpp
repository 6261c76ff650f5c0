/*
 * Checks which of the 32 physics layers meet, first pair by pair and then with fighters in the
 * world. The first test holds the engine's answers against game::layersTouch for each pair, then
 * against a hand-written table. The second places fighters on top of each other and lets one
 * second of simulation show which of them are pushed apart.
 */
#include "FighterFixture.h"

#include "engine/physics/Physics2D.h"

namespace lay = game::layer;

class LayerPlanTest : public FighterTest {};

TEST_F(LayerPlanTest, ThePhysicsFollowsThePlan) {
    for (int a = 0; a < 32; ++a)
        for (int b = 0; b < 32; ++b)
            EXPECT_EQ(engine::Physics2D::layersCollide(a, b), game::layersTouch(a, b)) << a << " " << b;

    struct Case {
        const char* what;
        int a, b;
        bool touch;
    };
    // The loops above would pass if the plan and the physics shared the same wrong value; these
    // fixed answers do not depend on either.
    const Case cases[] = {
        {"fighters of one side", lay::PlayerLeft, lay::PlayerLeft, false},
        {"Right fighters", lay::PlayerRight, lay::PlayerRight, false},
        {"opposing fighters", lay::PlayerLeft, lay::PlayerRight, true},
        {"own held weapon", lay::WeaponLeft, lay::PlayerLeft, false},
        {"Right held weapon on its own side", lay::WeaponRight, lay::PlayerRight, false},
        {"held weapon on the enemy", lay::WeaponLeft, lay::PlayerRight, true},
        {"own bullets", lay::BulletLeft, lay::PlayerLeft, false},
        {"bullets on the enemy", lay::BulletRight, lay::PlayerLeft, true},
        {"own machine", lay::MachineLeft, lay::PlayerLeft, false},
        {"fighters on the ground", lay::PlayerRight, lay::Ground, true},
        {"items on the field", lay::Item, lay::PlayerLeft, true},
        {"hazards", lay::Hazard, lay::PlayerRight, true},
        {"machines roll over hazards", lay::Hazard, lay::MachineLeft, false},
        {"the dragon's flame reaches a dragon", lay::Flame, lay::MachineRight, true},
        {"tap halves", lay::TouchArea, lay::PlayerLeft, false},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(engine::Physics2D::layersCollide(k.a, k.b), k.touch) << k.what;
        // The table names each pair in one order, so the swapped call checks that the answer is
        // symmetric.
        EXPECT_EQ(engine::Physics2D::layersCollide(k.b, k.a), k.touch) << k.what;
    }
}

TEST_F(LayerPlanTest, FightersPassThroughTheirOwnSideAndMeetTheOther) {
    // Two pairs placed on top of each other: only the opposing pair pushes apart.
    auto* a = place(Kind::Ragdoll, true, -10);
    auto* b = place(Kind::Ragdoll, true, -10);
    auto* c = place(Kind::Ragdoll, true, 10);
    auto* d = place(Kind::Ragdoll, false, 10);
    // After this second a and b, which began at the same x, must still be within 0.2 of each
    // other, while c and d must have parted by more than 0.5.
    seconds(1);
    EXPECT_NEAR(a->Body1->position().x, b->Body1->position().x, 0.2f);
    EXPECT_GT(std::fabs(c->Body1->position().x - d->Body1->position().x), 0.5f);
}
