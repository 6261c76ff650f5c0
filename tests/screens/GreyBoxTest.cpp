// The stand-in templates of the item kinds that have no real template yet.
#include <gtest/gtest.h>

#include <set>

#include "ScreensFixture.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using game::ItemKind;

class GreyBoxTest : public BattleFieldTest {
protected:
    void SetUp() override { build(/*tutorialDone=*/true); }
};

TEST_F(GreyBoxTest, EveryTemplateFieldMakesAnObjectOfItsSide) {
    std::set<std::string> names;
    for (const auto& k : game::itemKinds()) {
        for (bool isLeft : {true, false}) {
            const engine::Template& t = equids.data.*(isLeft ? k.left : k.right);
            SCOPED_TRACE(t.name);
            ASSERT_TRUE(world.hasTemplate(t.name));
            EXPECT_TRUE(names.insert(t.name).second);
            engine::GameObject* go = world.instantiate(t, {isLeft ? -5.f : 5.f, 3});
            ASSERT_NE(go, nullptr);
            content::GreyBoxLook look = content::greyBoxLook(k, isLeft);
            EXPECT_EQ(go->tag(), look.tag);
            EXPECT_EQ(go->layer(), look.layer);
            EXPECT_NE(go->getComponentInChildren<engine::SpriteRenderer>(), nullptr);
            engine::destroy(go);
        }
    }
    EXPECT_EQ(names.size(), 126u);
    frames(1);
    // Making and dropping the stand-ins told the controller nothing.
    EXPECT_EQ(gc->value_Left, 0);
    EXPECT_EQ(gc->value_Right, 0);
}

// A counted stand-in (a machine, the dragon) leaves its side's count when it goes, as the real one
// will; an uncounted one (a trap, the horse) never touches the count.
TEST_F(GreyBoxTest, ClearingASideOfStandInsEmptiesItsCount) {
    for (ItemKind k : {ItemKind::MC_Ballisa, ItemKind::MC_Trebuechet, ItemKind::MC_Canon, ItemKind::MC_Hwacha,
                       ItemKind::MC_Paner, ItemKind::Pet_Dragon, ItemKind::MC_Trap, ItemKind::Pet_Horse}) {
        tap(k, {-8, 2});
        tap(k, {8, 2});
    }
    ASSERT_EQ(gc->value_Left, 6);
    ASSERT_EQ(gc->value_Right, 6);
    gc->RemoveObject_Left();
    frames(1);
    EXPECT_EQ(gc->value_Left, 0);
    EXPECT_EQ(gc->value_Right, 6);
    EXPECT_EQ(linesStartingWith("count ").back(), "count 0 6");
    gc->RemoveObject_Right();
    frames(1);
    EXPECT_EQ(gc->value_Right, 0);
}

}  // namespace
