#include <set>

#include "ItemFixture.h"
#include "combat/ArmorManager.h"
#include "combat/ShieldManager.h"
#include "combat/StabbingManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collision2D.h"

using game::ItemKind;

namespace {
// Builds a solid contact by hand, holding the other object and its collider but no contact points,
// so it suits receivers that look only at what they met.
engine::Collision2D touch(engine::GameObject* o) {
    engine::Collision2D c;
    c.gameObject = o;
    c.collider = o->getComponent<engine::Collider2D>();
    return c;
}
}  // namespace

// ---------------------------------------------------------------- despawn

TEST_F(ItemTest, AnUntakenItemGoesAt10SecondsAndATakenOneStays) {
    // The clock runs from the first frame: 9.9 s, then 0.05 s more gives 9.95 with the items still
    // there, and another 0.1 s gives 10.05, past the check.
    floor();
    // Held through Ref because the test asks about these objects after they may be destroyed; a
    // Ref then tests false, where a raw pointer would dangle.
    engine::Ref<engine::GameObject> lying(make(ItemKind::Stab_Sword, true, {-5, 0.5f}));
    engine::Ref<engine::GameObject> taken(make(ItemKind::Rang_Pistol, false, {5, 0.5f}));
    engine::Ref<engine::GameObject> armour(make(ItemKind::Armor_Iron, true, {-10, 1}));
    engine::Ref<engine::GameObject> shield(make(ItemKind::Shield_Iron, false, {10, 1}));
    frames(1);  // their first frame
    seconds(9.9);
    ASSERT_TRUE(lying && taken && armour && shield);
    // The flag is raised at 9.9 s, just ahead of the check at 10 s. It alone keeps these two
    // items, as nothing else about them changes.
    taken->getComponent<game::FieldItem>()->isPicked = true;
    shield->getComponent<game::FieldItem>()->isPicked = true;
    seconds(0.05);
    EXPECT_TRUE(lying) << "still lying just before its 10 s";
    seconds(0.1);
    EXPECT_FALSE(lying);
    EXPECT_FALSE(armour);
    EXPECT_TRUE(taken);
    EXPECT_TRUE(shield);
    EXPECT_EQ(count("despawn Left isSword"), 1);
    EXPECT_EQ(count("despawn Left isArmor_Iron"), 1);
    // The check runs once: an item taken later stays for good, and nothing is said twice.
    seconds(15);
    EXPECT_TRUE(taken);
    // Counts despawn lines of any item in the whole log: one for the sword and one for the iron
    // armour, still two after 15 more seconds.
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](auto& l) { return l.rfind("despawn", 0) == 0; }), 2);
}

// The sword goes at 3 s and the world runs on to 13 s, past the moment its own check was due. A
// timer that outlived its object would log a despawn here.
TEST_F(ItemTest, AnItemDestroyedEarlierLeavesNoLateCall) {
    engine::GameObject* sword = make(ItemKind::Stab_Sword, true);
    frames(1);
    seconds(3);
    engine::destroy(sword);
    seconds(10);
    EXPECT_EQ(count("despawn Left isSword"), 0);
}

// ---------------------------------------------------------------- melee damage

TEST_F(ItemTest, ALyingMeleeWeaponHurtsNobodyAndAHeldOneHurtsAtItsNextTouch) {
    // Nothing but the layer changes between the two halves of this test; isPicked is not touched.
    // So the layer is what decides whether the weapon hurts.
    auto* sm = make(ItemKind::Stab_Sword, true)->getComponent<game::StabbingManager>();
    FakePiece* body = piece({3, 3}, game::layer::PlayerRight);
    frames(1);
    sm->onTriggerEnter(*body->getComponent<engine::Collider2D>());
    sm->onCollisionEnter(touch(&body->gameObject()));
    EXPECT_TRUE(body->hits.empty());

    // Both weapon layers hurt the same PlayerRight piece. The component does not sort friend from
    // enemy; that is left to the layer plan, which these direct calls go around.
    for (int heldLayer : {game::layer::WeaponLeft, game::layer::WeaponRight}) {
        body->hits.clear();
        sm->gameObject().setLayer(heldLayer);
        sm->onTriggerEnter(*body->getComponent<engine::Collider2D>());
        sm->onCollisionEnter(touch(&body->gameObject()));
        // One hit from the trigger message and one from the solid contact, each with its own roll.
        ASSERT_EQ(body->hits.size(), 2u);
        for (auto& h : body->hits) {
            EXPECT_EQ(h.how, "stab");
            EXPECT_GE(h.value, sm->damge_Min);
            EXPECT_LT(h.value, sm->damge_Max);
            EXPECT_EQ(h.force, sm->force);
        }
        // lastDamage() keeps the newest roll, here the one made by the solid contact.
        EXPECT_EQ(sm->lastDamage(), body->hits.back().value);
    }
}

// Unlike the test before, the contacts here come from the physics, so the layer plan takes part.
TEST_F(ItemTest, AGrippedWeaponsTriggerHurtsWhatThePhysicsLetsItMeet) {
    engine::GameObject* sword = make(ItemKind::Stab_Sword, true, {0, 3});
    sword->setLayer(game::layer::WeaponLeft);
    // A trigger with no gravity stays at its place and overlaps both pieces without pushing them
    // away.
    sword->getComponent<engine::BoxCollider2D>()->setTrigger(true);
    sword->getComponent<engine::Rigidbody2D>()->setGravityScale(0);
    FakePiece* enemy = piece({0, 3}, game::layer::PlayerRight);
    FakePiece* friendPiece = piece({0.5f, 3}, game::layer::PlayerLeft);
    frames(3);
    // Three frames of overlap still give one hit, since an enter message is sent when a contact
    // begins and not while it lasts.
    EXPECT_EQ(enemy->hits.size(), 1u);
    EXPECT_TRUE(friendPiece->hits.empty()) << "the layer plan keeps a held weapon off its own side";
}

TEST_F(ItemTest, APetTakesTheValueTheWeaponRolledLast) {
    auto* sm = make(ItemKind::Stab_Axe, true)->getComponent<game::StabbingManager>();
    sm->gameObject().setLayer(game::layer::WeaponLeft);
    auto* machineGo = engine::GameObject::create("Machine");
    machineGo->addComponent<engine::BoxCollider2D>();
    auto* machine = machineGo->addComponent<FakeMachine>();
    auto* petGo = engine::GameObject::create("Pet");
    petGo->addComponent<engine::BoxCollider2D>();
    auto* pet = petGo->addComponent<FakePet>();
    frames(1);

    // Never rolled: the initial value (the template's, then one set in its place).
    int initial = sm->lastDamage();
    // A pet's touch makes no roll of its own; it hands over lastDamage(). The list therefore reads
    // the initial value first and then the 13 set between the two touches.
    sm->onTriggerEnter(*petGo->getComponent<engine::Collider2D>());
    sm->setInitialDamage(13);
    sm->onTriggerEnter(*petGo->getComponent<engine::Collider2D>());
    EXPECT_EQ(pet->hits, (std::vector<int>{initial, 13}));

    // The machine's touch rolls anew, and the pet touched next must receive that same number
    // instead of 13.
    sm->onTriggerEnter(*machineGo->getComponent<engine::Collider2D>());
    ASSERT_EQ(machine->hits.size(), 1u);
    sm->onTriggerEnter(*petGo->getComponent<engine::Collider2D>());
    EXPECT_EQ(pet->hits.back(), machine->hits.back());
    // The solid contact hurts only body pieces.
    sm->onCollisionEnter(touch(machineGo));
    sm->onCollisionEnter(touch(petGo));
    EXPECT_EQ(machine->hits.size(), 1u);
    // Still the three trigger hits: the initial value, 13 and the machine's roll.
    EXPECT_EQ(pet->hits.size(), 3u);

    // One object with all three: body roll, machine roll, then the pet takes the machine's.
    auto* all = engine::GameObject::create("All");
    all->addComponent<engine::BoxCollider2D>();
    auto* b = all->addComponent<FakePiece>();
    auto* m = all->addComponent<FakeMachine>();
    auto* p = all->addComponent<FakePet>();
    // One message serves all three components, so their order shows: if the pet came before the
    // machine, it would get the body's roll.
    sm->onTriggerEnter(*all->getComponent<engine::Collider2D>());
    ASSERT_EQ(b->hits.size(), 1u);
    ASSERT_EQ(m->hits.size(), 1u);
    EXPECT_EQ(p->hits, std::vector<int>{m->hits[0]});
}

TEST_F(ItemTest, RollsCoverTheirRangeWithTheTopExcluded) {
    auto* sm = make(ItemKind::Stab_Knife, true)->getComponent<game::StabbingManager>();
    sm->gameObject().setLayer(game::layer::WeaponRight);
    FakePiece* body = piece({3, 3});
    struct Case {
        int lo, hi;
        std::set<int> expected;
    };
    // The range 5 to 10 must yield 5, 6, 7, 8 and 9 but never 10. With both ends at 7 the range is
    // empty, and the roll must give 7.
    for (const Case& c : {Case{5, 10, {5, 6, 7, 8, 9}}, Case{7, 7, {7}}}) {
        sm->damge_Min = c.lo;
        sm->damge_Max = c.hi;
        std::set<int> seen;
        // With five even outcomes, 300 rolls miss one of them with a chance far below one in a
        // billion, so the exact set can be compared.
        for (int k = 0; k < 300; ++k) {
            sm->onCollisionEnter(touch(&body->gameObject()));
            seen.insert(body->hits.back().value);
        }
        EXPECT_EQ(seen, c.expected) << c.lo << ".." << c.hi;
    }
}

// ---------------------------------------------------------------- bonuses and sound

TEST_F(ItemTest, TwoPiecesTouchingAtOnceGetOneBonus) {
    // Both pieces already overlap when the items appear: their first step meets both at once.
    engine::GameObject* armour = make(ItemKind::Armor_Roman, true, {-5, 3});
    engine::GameObject* shield = make(ItemKind::Shield_Wooden, false, {5, 3});
    FakePiece* a1 = piece({-5.3f, 3});
    FakePiece* a2 = piece({-4.7f, 3}, game::layer::PlayerRight);  // either side
    FakePiece* s1 = piece({5, 2});
    FakePiece* s2 = piece({5.3f, 2}, game::layer::PlayerRight);
    // Which piece is met first is left open, so the checks add both hit lists and then read
    // whichever is filled.
    frames(30);
    EXPECT_EQ(a1->hits.size() + a2->hits.size(), 1u);
    EXPECT_EQ(s1->hits.size() + s2->hits.size(), 1u);
    auto& ah = a1->hits.empty() ? a2->hits[0] : a1->hits[0];
    EXPECT_EQ(ah.how, "armor");
    EXPECT_EQ(ah.value, armour->getComponent<game::ArmorManager>()->healthy);
    auto& sh = s1->hits.empty() ? s2->hits[0] : s1->hits[0];
    EXPECT_EQ(sh.how, "shield");
    EXPECT_EQ(sh.value, shield->getComponent<game::ShieldManager>()->healthy);
    // The counter goes from 0 to 1 with the bonus; while it is 0 the bonus is still to be given,
    // as the next test shows.
    EXPECT_EQ(armour->getComponent<game::ArmorManager>()->i, 1);
}

TEST_F(ItemTest, SomethingThatIsNoBodyPieceLeavesTheBonusForLater) {
    floor();
    engine::GameObject* shield = make(ItemKind::Shield_Iron, true, {0, 1});
    // The landing is a real contact with something that takes no bonus. If it counted, the piece
    // would later get nothing.
    frames(60);  // it lands on the ground
    auto* sm = shield->getComponent<game::ShieldManager>();
    EXPECT_EQ(sm->i, 0);
    // No frame runs after the piece appears, so the two touches made by hand are the only ones it
    // gets. The first gives the bonus, the second nothing.
    FakePiece* p = piece({0, 0.3f});
    sm->onCollisionEnter(touch(&p->gameObject()));
    sm->onCollisionEnter(touch(&p->gameObject()));
    EXPECT_EQ(p->hits.size(), 1u);
}

TEST_F(ItemTest, TheAttackSoundPlaysOnlyWhenAllowed) {
    engine::GameObject* go = make(ItemKind::Stab_Hammer, true);
    auto* sm = go->getComponent<game::StabbingManager>();
    auto* audio = go->getComponent<engine::AudioSource>();
    sm->StabbAudioAtk();
    EXPECT_FALSE(audio->isPlaying()) << "not before its first frame";
    frames(1);
    // The setting is shared by the whole game and not held by the weapon, so it is switched back
    // on before the next step.
    game::GameSettings::SetSound(false);
    sm->StabbAudioAtk();
    EXPECT_FALSE(audio->isPlaying()) << "sound off";
    game::GameSettings::SetSound(true);
    sm->StabbAudioAtk();
    EXPECT_TRUE(audio->isPlaying());
    // Switching off is lasting for this weapon: a later attack stays silent although the game's
    // sound setting is on.
    sm->StabbAudioOff();
    EXPECT_FALSE(audio->isPlaying()) << "switching off stops it";
    sm->StabbAudioAtk();
    EXPECT_FALSE(audio->isPlaying()) << "and keeps it off";
    EXPECT_FALSE(sm->soundAllowed());

    // The component stands alone, with no AudioSource and no clip; both calls must cope with that,
    // and getting through them is the whole check.
    auto* bare = engine::GameObject::create("Bare")->addComponent<game::StabbingManager>();
    frames(1);
    bare->StabbAudioAtk();  // no sound set: nothing, no fault
    bare->StabbAudioOff();
}
