// Taking items by touch, as it happens on the field: what the taker gains (the armour's and the
// shield's health), what it must not lose (a melee weapon hurts nobody while it is taken), and how
// what it holds is drawn over the arm that holds it.
#include <map>

#include "FighterFixture.h"
#include "combat/ArmorManager.h"
#include "combat/ShieldManager.h"
#include "combat/StabbingManager.h"
#include "content/GameData.h"
#include "content/Layers.h"
#include "content/armor/ArmorTemplates.h"
#include "content/items/ItemTemplates.h"
#include "engine/render/SpriteRenderer.h"
#include "state/ItemKinds.h"

using game::BodyPart;
using game::ItemKind;

class TakingItemsTest : public FighterTest {
protected:
    void SetUp() override {
        FighterTest::SetUp();
        content::applyLayers(world);
        content::loadGameData(content::dataFolder());
        content::armor::registerArmor(world);
        content::items::registerItems(world);
    }

    // A fighter of a side standing still, its creation searches done, and every piece's health.
    game::CharacterController* standing(bool left, float x) {
        auto* c = place(Kind::Ragdoll, left, x);
        seconds(1.5);
        events.clear();
        return c;
    }
    std::map<BodyPart, float> health(game::CharacterController* c) {
        std::map<BodyPart, float> h;
        for (auto& o : c->body)
            if (o)
                if (auto* b = o->getComponent<game::Blance>()) h[b->body] = b->healthy;
        return h;
    }
    engine::GameObject* item(ItemKind kind, bool left, engine::Vec2 at) {
        const auto& k = game::itemKind(kind);
        return world.instantiate(std::string(left ? k.leftTemplate : k.rightTemplate), at);
    }
    static std::string sideName(bool left) { return left ? "Left" : "Right"; }
    static std::string flag(ItemKind kind) { return std::string(game::itemKind(kind).flagName); }
    static int order(engine::Rigidbody2D* piece) {
        auto* sr = piece ? piece->getComponent<engine::SpriteRenderer>() : nullptr;
        return sr ? sr->sortingOrder() : -1;
    }
};

// Dropped on a standing fighter, as a tap above him drops it, or walked to: the first piece it
// meets takes it and gets its bonus, which every piece then holds.
TEST_F(TakingItemsTest, EveryArmourSetAndShieldAddsItsHealthToEveryPieceOfItsTaker) {
    std::vector<ItemKind> kinds;
    for (const auto& r : content::items::armorRows()) kinds.push_back(r.kind);
    for (const auto& r : content::items::shieldRows()) kinds.push_back(r.kind);
    float x = -28;
    for (ItemKind kind : kinds)
        for (bool left : {true, false})
            for (bool dropped : {true, false}) {
                SCOPED_TRACE(flag(kind) + " " + sideName(left) + (dropped ? " dropped on him" : " walked to"));
                auto* c = standing(left, x);
                auto before = health(c);
                float dir = left ? 1.f : -1.f;
                engine::Ref<engine::GameObject> it(
                    item(kind, left, dropped ? engine::Vec2{x, 6} : engine::Vec2{x + 3 * dir, 1}));
                auto* am = it->getComponent<game::ArmorManager>();
                auto* sm = it->getComponent<game::ShieldManager>();
                int bonus = am ? am->healthy : sm->healthy;
                ASSERT_GT(bonus, 0);
                if (!dropped) {
                    if (am) left ? c->WaitArmor_L() : c->WaitArmor_R();
                    else left ? c->WaitShiled_L() : c->WaitShiled_R();
                }
                seconds(4);
                EXPECT_EQ(count("take " + sideName(left) + " isRagdoll_Xam " + flag(kind)), 1);
                EXPECT_FALSE(it) << "the item is replaced by what the fighter wears or holds";
                auto after = health(c);
                ASSERT_EQ(after.size(), 12u);
                for (auto [part, h] : after) EXPECT_FLOAT_EQ(h, before[part] + bonus) << static_cast<int>(part);
                engine::destroy(&c->gameObject());
                seconds(0.1);
                x += 4.3f;
                if (x > 28) x = -28;
            }
}

// A melee weapon lying on the field hurts nobody, and by the layer plan a held one never touches its
// own side: taking one, fallen on the taker or walked to, before a battle or in one, costs him
// nothing, and he lives on.
TEST_F(TakingItemsTest, TakingAMeleeWeaponHurtsNobody) {
    enum class How { Dropped, WalkedTo, DroppedInABattle };
    const std::pair<How, const char*> hows[] = {
        {How::Dropped, "dropped on him"}, {How::WalkedTo, "walked to"}, {How::DroppedInABattle, "dropped in a battle"}};
    float x = -28;
    for (const auto& row : content::items::meleeRows())
        for (bool left : {true, false})
            for (auto [how, name] : hows) {
                SCOPED_TRACE(flag(row.kind) + " " + sideName(left) + " " + name);
                auto* c = standing(left, x);
                auto before = health(c);
                gm->isBattle = how == How::DroppedInABattle;
                float dir = left ? 1.f : -1.f;
                item(row.kind, left, how == How::WalkedTo ? engine::Vec2{x + 3 * dir, 1} : engine::Vec2{x, 10});
                if (how == How::WalkedTo) left ? c->WaitStab_L() : c->WaitStab_R();
                seconds(4);
                EXPECT_EQ(count("take " + sideName(left) + " isRagdoll_Xam " + flag(row.kind)), 1);
                auto after = health(c);
                for (auto [part, h] : after) EXPECT_FLOAT_EQ(h, before[part]) << static_cast<int>(part);
                EXPECT_FALSE(c->isDie);
                engine::destroy(&c->gameObject());
                gm->isBattle = false;
                seconds(0.1);
                x += 3.5f;
                if (x > 28) x = -28;
            }
}

// Held, an item draws over the arm that holds it (and a two-hand one over both), on both sides.
TEST_F(TakingItemsTest, AHeldItemDrawsOverItsHoldersArms) {
    std::vector<ItemKind> kinds;
    for (const auto& r : content::items::meleeRows()) kinds.push_back(r.kind);
    for (const auto& r : content::items::rangedRows()) kinds.push_back(r.kind);
    float x = -28;
    for (ItemKind kind : kinds)
        for (bool left : {true, false}) {
            SCOPED_TRACE(flag(kind) + " " + sideName(left));
            auto* c = standing(left, x);
            item(kind, left, {x, 10});
            seconds(2);
            engine::GameObject* held = c->stabbing ? c->stabbing.get() : c->ranged.get();
            ASSERT_NE(held, nullptr);
            auto* sr = held->getComponent<engine::SpriteRenderer>();
            ASSERT_NE(sr, nullptr);
            EXPECT_GT(sr->sortingOrder(), order(c->LowerHandRight.get()));
            EXPECT_GT(sr->sortingOrder(), order(c->LowerHandLeft.get()));
            engine::destroy(&c->gameObject());
            seconds(0.1);
            x += 3.5f;
            if (x > 28) x = -28;
        }
}
