// Armour and shield pick-ups: the pieces each set puts on and where, the copies' mirroring, the
// walk speeds, the shield's refusals, arm and hand, and what the held shield stops.
#include <algorithm>
#include <cmath>

#include "FighterFixture.h"
#include "combat/ArmorManager.h"
#include "combat/RangedManager.h"
#include "combat/ShieldManager.h"
#include "combat/StabbingManager.h"
#include "content/GameData.h"
#include "content/armor/ArmorTemplates.h"
#include "engine/core/Layers.h"
#include "fighters/ArmorSets.h"
#include "state/ItemKinds.h"

using game::BodyPart;
using game::ItemTypeArmor;
using game::ItemTypeShield;

namespace {

// Tolerance for the scales and offsets of worn pieces, in world units for the offsets.
constexpr float kNear = 1e-3f;

// Gives the pick-up object its name by kind. A value outside the enum's list falls through the
// switch to "armour", which the test with kind 42 relies on.
const char* armorItemName(ItemTypeArmor t) {
    switch (t) {
    case ItemTypeArmor::MilitaryArmor: return "armor_Miliki_L";
    case ItemTypeArmor::IronArmor: return "armor_Iron_L";
    case ItemTypeArmor::LeatherArmor: return "armor_Leather_L";
    case ItemTypeArmor::SamuraiArmor: return "armor_Samurai_L";
    case ItemTypeArmor::RomanArmor: return "armor_Roman_L";
    case ItemTypeArmor::PersidenArmor: return "armor_Persion_L";
    case ItemTypeArmor::StarArmor: return "armor_Star_L";
    }
    return "armour";
}

}  // namespace

// Fixture that loads the game data and registers the armour templates before each test. Items are
// created far above the fighters, and the tests call the pick-up methods themselves instead of
// waiting for a contact.
class ArmorTest : public FighterTest {
protected:
    void SetUp() override {
        FighterTest::SetUp();
        content::loadGameData(content::dataFolder());
        content::armor::registerArmor(world);
    }

    // A fighter standing far from everything else, facing +x or -x, whose creation steps have run.
    game::CharacterController* fighter(Kind kind = Kind::Ragdoll, bool faceRight = true, bool left = true) {
        // The two sides stand 40 units apart. Two frames let the creation steps run before the
        // facing is changed, and one more lets the turn take effect.
        auto* c = place(kind, left, left ? -20.f : 20.f);
        frames(2);
        // FaceCharacter takes true for facing left, hence the negation.
        c->FaceCharacter(!faceRight);
        frames(1);
        return c;
    }
    // The kind on the ArmorManager decides which set is put on; the object's name merely follows
    // it.
    engine::GameObject* armourItem(ItemTypeArmor kind) {
        auto* o = engine::GameObject::create(armorItemName(kind));
        o->transform().setPosition({0, 60});
        o->addComponent<game::ArmorManager>()->item = kind;
        return o;
    }
    engine::GameObject* shieldItem(ItemTypeShield kind) {
        auto* o = engine::GameObject::create("shield_L");
        o->transform().setPosition({0, 70});
        o->addComponent<game::ShieldManager>()->item = kind;
        return o;
    }
    // Pick-ups run inside a contact callback in the game.
    template <class F>
    void inCallback(F f) {
        // While the scope is open, objects destroyed by the pick-up stay alive, as they would
        // during a physics message. Checks that an item is gone must therefore come after this
        // helper returns.
        engine::World::CallbackScope scope(world);
        f();
    }
    static engine::Transform& pieceTf(game::CharacterController* c, BodyPart p) { return piece(c, p)->transform(); }
    // The worn pieces on a body piece (children tagged as worn armour).
    static std::vector<engine::GameObject*> worn(game::CharacterController* c, BodyPart p) {
        // Looks at direct children only and accepts the tags of both sides, so a piece given the
        // wrong side's tag is still counted.
        std::vector<engine::GameObject*> out;
        engine::Transform& t = pieceTf(c, p);
        for (int i = 0; i < t.childCount(); ++i) {
            engine::GameObject& g = t.child(i)->gameObject();
            if (g.tag() == game::tag::HeldArmorLeft || g.tag() == game::tag::HeldArmorRight) out.push_back(&g);
        }
        return out;
    }
};

// ---------------------------------------------------------------- armour

TEST_F(ArmorTest, EachSetDressesEveryPieceItHasFacingEitherWay) {
    for (const game::ArmorSet& set : game::armorSets())
        for (bool right : {true, false}) {
            SCOPED_TRACE(std::string(set.operation) + (right ? " facing right" : " facing left"));
            auto* c = fighter(Kind::Ragdoll, right);
            // The reference turns empty once its object is destroyed, which is how the test sees
            // that the item was used up.
            engine::Ref<engine::GameObject> item(armourItem(set.kind));
            inCallback([&] { c->Pick_Armor(item.get()); });
            frames(1);
            EXPECT_FALSE(item);
            int total = 0;
            for (int p = 0; p < game::kBodyPartCount; ++p) {
                auto part = static_cast<BodyPart>(p);
                auto on = worn(c, part);
                bool upperLeg = part == BodyPart::UpLegLeft || part == BodyPart::UpLegRight;
                // The Roman set has nothing for the two upper legs. Every other set must put
                // exactly one piece on each body piece, so neither a gap nor a doubled piece
                // passes.
                EXPECT_EQ(on.size(), set.kind == ItemTypeArmor::RomanArmor && upperLeg ? 0u : 1u) << p;
                total += static_cast<int>(on.size());
                for (auto* g : on) {
                    // The size and the mirroring are checked apart: the absolute value ignores the
                    // sign of x, and isMirrored then has to be true exactly when the fighter faces
                    // left.
                    engine::Vec2 s = g->transform().lossyScale();
                    EXPECT_NEAR(std::abs(s.x), 1, kNear);
                    EXPECT_NEAR(s.y, 1, kNear);
                    EXPECT_EQ(g->transform().isMirrored(), !right);
                }
            }
            // Twelve body pieces with one armour piece each, less the two bare upper legs of the
            // Roman set, leaves ten.
            EXPECT_EQ(total, set.kind == ItemTypeArmor::RomanArmor ? 10 : 12);
            EXPECT_TRUE(c->isArmor);
            // The next fighter is placed on the same spot, so this one must be gone before the
            // following pass.
            engine::destroy(&c->gameObject());
            frames(1);
        }
}

TEST_F(ArmorTest, PiecesSitAtTheSetsOffsetsFromTheirBodyPieces) {
    struct Case {
        ItemTypeArmor set;
        BodyPart part;
        bool right;
        engine::Vec2 offset;
    };
    // The x offset swaps sign with the facing: the Roman head piece sits at -0.4 facing right and
    // at 0.4 facing left, while y stays 0.4. The Iron head piece has no x offset, so both of its
    // rows are alike.
    const Case cases[] = {
        {ItemTypeArmor::IronArmor, BodyPart::Head, true, {0, 1}},
        {ItemTypeArmor::IronArmor, BodyPart::Head, false, {0, 1}},
        {ItemTypeArmor::RomanArmor, BodyPart::Head, true, {-0.4f, 0.4f}},
        {ItemTypeArmor::RomanArmor, BodyPart::Head, false, {0.4f, 0.4f}},
        {ItemTypeArmor::MilitaryArmor, BodyPart::Body2, true, {0.1f, 0}},
        {ItemTypeArmor::MilitaryArmor, BodyPart::Body2, false, {-0.1f, 0}},
        {ItemTypeArmor::IronArmor, BodyPart::LowerLegLeft, false, {0.1f, 0}},
        {ItemTypeArmor::IronArmor, BodyPart::LowerLegRight, true, {0.1f, 0}},
        {ItemTypeArmor::PersidenArmor, BodyPart::LowerHandRight, true, {0, -0.4f}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(k.set)) + " piece " + std::to_string(static_cast<int>(k.part)) +
                     (k.right ? " right" : " left"));
        auto* c = fighter(Kind::Android, k.right);
        // Read before the pick-up and compared inside the callback, so no frame runs in between
        // that could move the body and blur the offset.
        engine::Vec2 at = pieceTf(c, k.part).position();
        engine::GameObject* item = armourItem(k.set);
        inCallback([&] {
            c->Pick_Armor(item);
            auto on = worn(c, k.part);
            // A failed assertion here leaves the lambda alone, so the fighter is still destroyed
            // below and the remaining cases run.
            ASSERT_EQ(on.size(), 1u);
            engine::Vec2 d = on[0]->transform().position() - at;
            EXPECT_NEAR(d.x, k.offset.x, kNear);
            EXPECT_NEAR(d.y, k.offset.y, kNear);
        });
        engine::destroy(&c->gameObject());
        frames(1);
    }
}

TEST_F(ArmorTest, TheCopyIsMirroredNotTheTemplate) {
    auto* c = fighter(Kind::Ragdoll, false);
    const engine::Template& head = c->dataArmor->Iron_Head;
    engine::GameObject* copy = nullptr;
    // Spawns one head piece directly, without a whole pick-up, on a fighter that faces left.
    inCallback([&] { copy = c->Spawn_BodyArmor(head, {0, 5, 0}, &pieceTf(c, BodyPart::Head).gameObject()); });
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->transform().isMirrored());
    EXPECT_EQ(copy->transform().parent(), &pieceTf(c, BodyPart::Head));
    // A second instance of the same template, made without a fighter, must come out unmirrored. If
    // the mirroring were written into the template, its x scale would be -1 and later copies would
    // start out flipped.
    engine::GameObject* fresh = world.instantiate(head, {0, 0});
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->transform().localScale().x, 1);
    EXPECT_FALSE(fresh->transform().isMirrored());
}

TEST_F(ArmorTest, AnEmptyTemplateLeavesOnlyThatPieceMissing) {
    auto* c = fighter();
    // Blanks the head template in a local copy, so the record the fighter was given stays intact.
    // The fighter is pointed at the copy before the pick-up reads it.
    game::Armor record = c->dataArmor ? *c->dataArmor : game::Armor{};
    record.Leather_Head = {};
    c->dataArmor = &record;
    // The capture covers just the pick-up, so that an error printed while the fighter was being
    // created cannot fail the check.
    testing::internal::CaptureStderr();
    inCallback([&] { c->Pick_Armor(armourItem(ItemTypeArmor::LeatherArmor)); });
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find("[error]"), std::string::npos) << "skipped silently: " << err;
    std::vector<std::string> missing = c->missingFields();  // the template check names it
    EXPECT_NE(std::find(missing.begin(), missing.end(), "dataArmor.Leather_Head"), missing.end());
    EXPECT_TRUE(worn(c, BodyPart::Head).empty());
    // The pieces before and after the empty one still go on, and the fighter still counts as
    // armoured.
    EXPECT_EQ(worn(c, BodyPart::Body1).size(), 1u);
    EXPECT_EQ(worn(c, BodyPart::LowerLegRight).size(), 1u);
    EXPECT_TRUE(c->isArmor);
}

TEST_F(ArmorTest, ASetSetsTheWalkSpeedOfTheKindWhereItsRowGivesOne) {
    struct Case {
        Kind kind;
        ItemTypeArmor set;
        float speed;  // negative: unchanged
    };
    // The speed depends on the pair of kind and set: Iron gives 0.27 to Android, 0.33 to Bambo and
    // 0.30 to Ragdoll. The rows with -1 expect the speed the fighter had before the pick-up.
    const Case cases[] = {
        {Kind::Android, ItemTypeArmor::IronArmor, 0.27f}, {Kind::Bambo, ItemTypeArmor::IronArmor, 0.33f},
        {Kind::Ragdoll, ItemTypeArmor::IronArmor, 0.30f}, {Kind::Bambo, ItemTypeArmor::SamuraiArmor, 0.34f},
        {Kind::Android, ItemTypeArmor::StarArmor, 0.28f}, {Kind::Ragdoll, ItemTypeArmor::MilitaryArmor, -1},
        {Kind::Bambo, ItemTypeArmor::RomanArmor, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.set));
        auto* c = fighter(k.kind);
        // Taken from the living fighter and not from a constant, so the unchanged rows hold
        // whatever speed its kind starts with.
        float before = c->speedAnim;
        inCallback([&] { c->Pick_Armor(armourItem(k.set)); });
        EXPECT_FLOAT_EQ(c->speedAnim, k.speed < 0 ? before : k.speed);
        engine::destroy(&c->gameObject());
        frames(1);
    }
}

TEST_F(ArmorTest, TakingArmourIsReportedOnceAndAnUnlistedKindStaysOnTheField) {
    auto* c = fighter(Kind::Bambo);
    inCallback([&] { c->Pick_Armor(armourItem(ItemTypeArmor::IronArmor)); });
    EXPECT_EQ(count("take Left isBambo_Xam isArmor_Iron"), 1);
    // The first set has already raised isArmor, so this pick-up is refused and the number of
    // "take" events stays at one.
    inCallback([&] { c->Pick_Armor(armourItem(ItemTypeArmor::StarArmor)); });  // already wears a set
    EXPECT_EQ(countPrefix("take "), 1);

    auto* d = fighter(Kind::Ragdoll);
    // No set has the kind 42. The pick-up still marks the item as picked and the fighter as
    // armoured, but it puts nothing on the head and does not destroy the item.
    engine::Ref<engine::GameObject> odd(armourItem(static_cast<ItemTypeArmor>(42)));
    inCallback([&] { d->Pick_Armor(odd.get()); });
    frames(1);
    ASSERT_TRUE(odd);
    EXPECT_TRUE(odd->getComponent<game::ArmorManager>()->isPicked);
    EXPECT_TRUE(d->isArmor);
    EXPECT_TRUE(worn(d, BodyPart::Head).empty());
}

// ---------------------------------------------------------------- shields

TEST_F(ArmorTest, AShieldIsRefusedWithAnyGunButThePistol) {
    struct Case {
        const char* what;
        int held;  // -1 nothing, -2 a melee weapon, else a ranged kind
        bool takes;
    };
    const Case cases[] = {
        {"bare hands", -1, true},
        {"melee", -2, true},
        {"pistol", static_cast<int>(game::ItemTypeRanged::Piston), true},
        {"rifle", static_cast<int>(game::ItemTypeRanged::Rifle), false},
        {"bow", static_cast<int>(game::ItemTypeRanged::Bow), false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto* c = fighter();
        // Created in every case, but handed to the fighter only when the case holds something. It
        // is not parented to the fighter, so the clean-up destroys it separately.
        auto* held = engine::GameObject::create("held");
        if (k.held == -2) {
            held->addComponent<game::StabbingManager>();
            c->stabbing = held;
        } else if (k.held >= 0) {
            // The refusal looks at the kind of gun: the pistol leaves the shield allowed, while
            // the rifle and the bow do not.
            held->addComponent<game::RangedManager>()->itemTypeRanged = static_cast<game::ItemTypeRanged>(k.held);
            c->ranged = held;
        }
        engine::Ref<engine::GameObject> item(shieldItem(ItemTypeShield::Shield_Iron));
        inCallback([&] { c->Pick_Shield(item.get()); });
        frames(1);
        EXPECT_EQ(c->isShield, k.takes);
        // A taken shield item is used up and a refused one stays, so the reference must be the
        // opposite of the expected result.
        EXPECT_EQ(static_cast<bool>(item), !k.takes);
        engine::destroy(&c->gameObject());
        engine::destroy(held);
        frames(1);
    }
}

TEST_F(ArmorTest, TheShieldArmRisesTowardTheFacingWithALightHandAndTheShieldOnTheSidesHeldLayer) {
    for (bool left : {true, false})
        for (bool right : {true, false}) {
            SCOPED_TRACE(std::string(left ? "Left" : "Right") + (right ? " facing right" : " facing left"));
            auto* c = fighter(Kind::Ragdoll, right, left);
            inCallback([&] { c->Pick_Shield(shieldItem(ItemTypeShield::Shield_Wooden)); });
            // The raised angle follows the facing and not the side: a Left and a Right fighter
            // facing right both aim at 90.
            EXPECT_FLOAT_EQ(piece(c, BodyPart::LowerHandLeft)->targetRotation, right ? 90 : -90);
            EXPECT_FLOAT_EQ(c->LowerHandLeft->mass(), 0.2f);
            engine::Transform& hand = pieceTf(c, BodyPart::LowerHandLeft);
            engine::GameObject* shield = nullptr;
            // The hand may have other children, so the shield is found by the template name of its
            // own side. A shield copied from the other side's template would not be found.
            for (int i = 0; i < hand.childCount(); ++i)
                if (hand.child(i)->gameObject().name() == content::armor::armorTemplateName("shield_Wooden", left))
                    shield = &hand.child(i)->gameObject();
            ASSERT_NE(shield, nullptr);
            // The shield goes on its side's weapon layer, and the fighter keeps the same layer
            // number in LayerIgnoreRaycast.
            int layer = left ? game::layer::WeaponLeft : game::layer::WeaponRight;
            EXPECT_EQ(shield->layer(), layer);
            EXPECT_EQ(c->LayerIgnoreRaycast, layer);
            engine::destroy(&c->gameObject());
            frames(1);
        }
}

TEST_F(ArmorTest, AShieldSetsTheWalkSpeedWhereItsRowGivesOne) {
    struct Case {
        Kind kind;
        ItemTypeShield shield;
        float speed;  // negative: unchanged
    };
    // As with the armour, the pair decides: for a Bambo the Roman shield sets 0.35, while the
    // Magic one leaves the speed alone.
    const Case cases[] = {
        {Kind::Bambo, ItemTypeShield::Shield_Roman, 0.35f},  {Kind::Bambo, ItemTypeShield::Shield_Magic, -1},
        {Kind::Android, ItemTypeShield::Shield_Iron, 0.27f}, {Kind::Ragdoll, ItemTypeShield::Shield_Police, 0.31f},
        {Kind::Ragdoll, ItemTypeShield::Shield_Wooden, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.shield));
        auto* c = fighter(k.kind);
        float before = c->speedAnim;
        inCallback([&] { c->Pick_Shield(shieldItem(k.shield)); });
        EXPECT_FLOAT_EQ(c->speedAnim, k.speed < 0 ? before : k.speed);
        engine::destroy(&c->gameObject());
        frames(1);
    }
}

TEST_F(ArmorTest, AHeldShieldStopsTheOtherSidesShotsButNotItsOwn) {
    auto* c = fighter(Kind::Ragdoll, true, true);
    inCallback([&] { c->Pick_Shield(shieldItem(ItemTypeShield::Shield_Police)); });
    seconds(1.5);  // the arm is up
    engine::Transform& hand = pieceTf(c, BodyPart::LowerHandLeft);
    engine::Transform* shield = hand.find(content::armor::armorTemplateName("shield_Police", true));
    ASSERT_NE(shield, nullptr);
    // The position is read once with the arm raised, and the start points and pass marks below are
    // all measured from it.
    engine::Vec2 at = shield->position();
    float hurtBefore = piece(c, BodyPart::LowerHandLeft)->healthy;

    // Launches a light box to the left at the shield's height, without gravity so that it stays
    // level. The layer tells whose shot it is.
    auto shot = [&](int layer, float fromX) {
        auto* b = engine::GameObject::create("shot");
        b->setLayer(layer);
        b->transform().setPosition({fromX, at.y});
        auto* rb = b->addComponent<engine::Rigidbody2D>();
        rb->setGravityScale(0);
        rb->setMass(0.05f);
        b->addComponent<engine::BoxCollider2D>()->setSize({0.2f, 0.2f});
        rb->setVelocity({-30, 0});
        return engine::Ref<engine::GameObject>(b);
    };
    auto enemy = shot(game::layer::BulletRight, at.x + 4);
    auto own = shot(game::layer::BulletLeft, at.x + 4);
    // At 30 units a second an unhindered shot covers about 12 units in this time, from 4 right of
    // the shield to about 8 left of it, well beyond the mark at -3.
    seconds(0.4);
    ASSERT_TRUE(enemy && own);
    EXPECT_GT(enemy->transform().position().x, at.x);    // stopped at the shield
    EXPECT_LT(own->transform().position().x, at.x - 3);  // passed through its own side
    // A bare fist of the other side on the shield leaves the hand that holds it unhurt.
    auto fist = shot(game::layer::PlayerRight, at.x + 3);
    // The tag and layer together make the box look like a body piece of the other side, which
    // would cost a bare hand health on contact.
    fist->setTag(std::string(game::tag::BodyRight));
    seconds(0.3);
    ASSERT_TRUE(fist);
    EXPECT_GT(fist->transform().position().x, at.x);
    EXPECT_FLOAT_EQ(piece(c, BodyPart::LowerHandLeft)->healthy, hurtBefore);
}

// ---------------------------------------------------------------- the record's templates

TEST_F(ArmorTest, EverySidesRecordNamesItsOwnRegisteredPiecesAndShields) {
    const game::Armor& left = content::gameData().armor.data;
    const game::Armor& right = content::gameData().armorRight.data;
    int pieces = 0;
    for (const game::ArmorField& f : game::armorFields()) {
        // Finding the prefix at position 0 means the name starts with it.
        if (f.name.rfind("stab_", 0) == 0) continue;  // the held weapons come with the weapons
        SCOPED_TRACE(std::string(f.name));
        EXPECT_TRUE(world.hasTemplate((left.*f.field).name));
        EXPECT_TRUE(world.hasTemplate((right.*f.field).name));
        // Equal names would mean that one side borrows the other side's template, with the wrong
        // tags and layers.
        EXPECT_NE((left.*f.field).name, (right.*f.field).name);
        ++pieces;
    }
    // Guards against fields being dropped from the list, which the loop alone would not notice.
    // The 82 fits six sets of twelve pieces plus the Roman set's ten.
    EXPECT_EQ(pieces, 82 + 6);
}
