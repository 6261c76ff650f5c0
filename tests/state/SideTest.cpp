#include <gtest/gtest.h>

#include "state/GameLayers.h"
#include "state/Side.h"

using namespace game;

// The side table against the layer plan: a typo in either shows as a side that hurts itself.
TEST(SideTest, EachSideHoldsItsOwnLayersAndTagsAndNeverTouchesItself) {
    for (Side s : {Side::Left, Side::Right}) {
        const SideInfo& own = sideInfo(s);
        const SideInfo& enemy = sideInfo(opposite(s));
        SCOPED_TRACE(own.word);
        EXPECT_EQ(own.side, s);
        for (int l : {own.fighterLayer, own.heldLayer, own.machineLayer, own.petLayer, own.bulletLayer})
            EXPECT_EQ(sideOfLayer(l), s) << l;
        EXPECT_EQ(own.contactDamageTag, enemy.bodyTag);
        EXPECT_NE(own.bodyTag, enemy.bodyTag);
        // What the side holds and fires never touches its own fighters, and does touch the enemy's.
        for (int l : {own.heldLayer, own.bulletLayer, own.machineLayer}) {
            EXPECT_FALSE(layersTouch(l, own.fighterLayer)) << l;
            EXPECT_TRUE(layersTouch(l, enemy.fighterLayer)) << l;
        }
        EXPECT_EQ(own.combatantMask, layer::bit(own.fighterLayer) | layer::bit(own.machineLayer));
        EXPECT_EQ(towardEnemy(s), -towardEnemy(opposite(s)));
    }
    EXPECT_EQ(sideInfo(true).word, "Left");
    EXPECT_EQ(towardEnemy(Side::Left), 1);
    for (int shared : {layer::Default, layer::Ground, layer::Item, layer::Hazard, layer::TouchArea})
        EXPECT_FALSE(sideOfLayer(shared).has_value()) << shared;
}
