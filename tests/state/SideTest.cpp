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
        for (int l : {own.fighterLayer, own.heldLayer, own.machineLayer, own.petLayer, own.bulletLayer}) {
            EXPECT_EQ(sideOfLayer(l), s) << l;
            // Only the held layer makes a weapon one in a hand.
            EXPECT_EQ(sideHolding(l), l == own.heldLayer ? std::optional<Side>(s) : std::nullopt) << l;
        }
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
        EXPECT_FALSE(sideOfLayer(shared).has_value() || sideHolding(shared).has_value()) << shared;
}

// Each row's names carry its own ending: a tag or layer name copied from the other row shows here.
TEST(SideTest, EveryNameOfARowEndsAsItsSideDoes) {
    for (Side s : {Side::Left, Side::Right}) {
        const SideInfo& own = sideInfo(s);
        SCOPED_TRACE(own.word);
        for (std::string_view tag :
             {own.fighterTag, own.bodyTag, own.meleeItemTag, own.heldMeleeTag, own.rangedItemTag, own.heldRangedTag,
              own.shieldItemTag, own.heldShieldTag, own.armorItemTag, own.heldArmorTag, own.petTag})
            EXPECT_TRUE(tag.ends_with(own.suffix)) << tag;
        EXPECT_NE(own.ink, sideInfo(opposite(s)).ink);
    }
    EXPECT_TRUE(sideInfo(Side::Left).heldPetTag.ends_with("_L"));
    EXPECT_TRUE(sideInfo(Side::Right).heldPetTag.empty());
}
