/*
 * Steps a headless world and checks what the trap, the Cerberus_Col bite and the land mine do to
 * whatever they meet. Most tests place a FakePiece from the fixture, spawn the hazard from its
 * item template, advance frames until contact and then read the piece's list of hits. Fighter
 * messages are checked through the recorded events, and removal through a Ref that turns false
 * once its object is gone. The bite test differs: it builds its contacts by hand and steps no
 * frames.
 */
#include "ItemFixture.h"
#include "combat/Cerberus_Col.h"
#include "combat/CombatNames.h"
#include "combat/LandMineCollider.h"
#include "combat/TrapColider.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/Animator.h"
#include "fighters/Blance.h"
#include "state/Side.h"

using game::ItemKind;

// ---------------------------------------------------------------- trap

TEST_F(ItemTest, ATrapSnapsOntoTheFirstPieceAndClingsToIt) {
    floor();
    FakePiece* leg = piece({0, 0.25f}, game::layer::PlayerLeft, true);
    engine::GameObject* trap = make(ItemKind::MC_Trap, true, {0, 2});
    auto* tc = trap->getComponent<game::TrapColider>();
    auto* audio = trap->getComponent<engine::AudioSource>();
    // Steps one frame at a time and stops at the first hit, so the checks below see the trap just
    // after it snapped. The limit of 120 frames ends the loop if nothing is ever hit, and the
    // ASSERT then fails before hits[0] is read.
    for (int k = 0; k < 120 && leg->hits.empty(); ++k) frames(1);
    ASSERT_EQ(leg->hits.size(), 1u);
    EXPECT_EQ(leg->hits[0].how, "damage");
    EXPECT_EQ(leg->hits[0].value, 10);
    EXPECT_EQ(leg->hits[0].force, tc->force);
    EXPECT_EQ(trap->transform().parent(), &leg->transform());
    EXPECT_FALSE(trap->getComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_TRUE(trap->getComponent<engine::Rigidbody2D>()->isKinematic());
    EXPECT_EQ(trap->getComponent<engine::Rigidbody2D>()->gravityScale(), 0);
    EXPECT_TRUE(tc->anim->enabled());
    EXPECT_TRUE(audio->isPlaying());

    // It moves with the piece: its place on the piece stays, and so does its body.
    engine::Vec2 local = trap->transform().localPosition();
    // Until now the piece lay still, so a trap merely resting in the same place would pass as
    // well. Moving the piece shows that the trap is carried by it.
    leg->getComponent<engine::Rigidbody2D>()->setVelocity({4, 3});
    frames(20);
    EXPECT_GT(leg->transform().position().x, 0.5f);
    EXPECT_NEAR(trap->transform().localPosition().x, local.x, 1e-3f);
    EXPECT_NEAR(trap->transform().localPosition().y, local.y, 1e-3f);
    engine::Vec2 bodyAt = trap->getComponent<engine::Rigidbody2D>()->position();
    engine::Vec2 objectAt = trap->transform().position();
    // World positions of body and object get 0.2 units of slack, against 0.001 for the local
    // place. The point is that the body is carried along, not that both agree exactly.
    EXPECT_NEAR(bodyAt.x, objectAt.x, 0.2f);
    EXPECT_NEAR(bodyAt.y, objectAt.y, 0.2f);
    EXPECT_EQ(leg->hits.size(), 1u) << "a sprung trap touches nothing more";
}

TEST_F(ItemTest, ATrapIsSilentWithSoundOffEvenAtItsSnapEvent) {
    // Switched off before the trap exists, so the setting holds both while the trap is being
    // created and when it snaps.
    game::GameSettings::SetSound(false);
    floor();
    FakePiece* leg = piece({0, 0.25f}, game::layer::PlayerRight, true);
    engine::GameObject* trap = make(ItemKind::MC_Trap, false, {0, 2});
    auto* audio = trap->getComponent<engine::AudioSource>();
    for (int k = 0; k < 120 && leg->hits.empty(); ++k) {
        frames(1);
        // Checked after each frame, because a short sound could start and end between two checks
        // further apart.
        EXPECT_FALSE(audio->isPlaying());
    }
    ASSERT_EQ(leg->hits.size(), 1u);
    for (int k = 0; k < 20; ++k) {  // the snap clip passes its sound event
        frames(1);
        EXPECT_FALSE(audio->isPlaying());
    }
    // Proves that the snap animation was really reached. Without it, the silence above could just
    // mean that the clip never ran.
    EXPECT_EQ(trap->getComponent<engine::Animator>()->currentState(), content::items::kTrapSnapState);
}

TEST_F(ItemTest, ATrapDroppedOnAWalkingFighterSaysSoAndClings) {
    floor();
    game::CharacterController* c = fighter(true, -10);
    frames(2);
    c->FaceCharacter(false);  // walk right
    seconds(1);
    // Dropped from height 7 over the place the fighter has reached after walking for a second, not
    // over its start at x = -10.
    engine::GameObject* trap = make(ItemKind::MC_Trap, true, {c->Body1->position().x, 7});
    engine::Ref<engine::GameObject> ref(trap);
    seconds(3);
    ASSERT_TRUE(ref);
    EXPECT_EQ(count("trap Left isRagdoll_Xam"), 1);
    engine::Transform* holder = trap->transform().parent();
    ASSERT_TRUE(holder);
    // The component is looked up on the direct parent, so the trap must hang on the very object
    // that has it, not on a child of that object.
    EXPECT_TRUE(holder->gameObject().getComponent<game::Blance>());
}

// ---------------------------------------------------------------- cerberus bite

TEST_F(ItemTest, TheCerberusBitesOnlyTheOtherSide) {
    FakePiece* l = piece({0, 5}, game::layer::PlayerLeft);
    FakePiece* r = piece({2, 5}, game::layer::PlayerRight);
    auto* bite = engine::GameObject::create("Heads")->addComponent<game::Cerberus_Col>();
    bite->Damage = 33;
    // One bite object serves both passes with only isLeft changed, so the side has to be read at
    // each contact and not remembered from the first.
    for (bool isLeft : {true, false}) {
        l->hits.clear();
        r->hits.clear();
        bite->isLeft = isLeft;
        for (FakePiece* p : {l, r}) {
            // Only gameObject is filled in, so the bite must decide from the object it met,
            // without a contact point or speed.
            engine::Collision2D c;
            c.gameObject = &p->gameObject();
            bite->onCollisionEnter(c);
        }
        FakePiece* own = isLeft ? l : r;
        FakePiece* other = isLeft ? r : l;
        EXPECT_TRUE(own->hits.empty());
        ASSERT_EQ(other->hits.size(), 1u);
        EXPECT_EQ(other->hits[0].how, "stab");
        EXPECT_EQ(other->hits[0].value, 33);
        EXPECT_EQ(other->hits[0].force, 1000);
    }
}

// The contacts compare the side table's layer indices: they are the layers the world names so.
TEST_F(ItemTest, TheSideLayersAreThoseTheWorldNames) {
    // The side table and the world's layer names are set up separately. If they drifted apart,
    // contacts would be sorted by the wrong index while each table still looked right by itself.
    struct Case {
        game::Side side;
        const char* fighter;
        const char* held;
    };
    for (const Case& c :
         {Case{game::Side::Left, "PlayerLeft", "WeaponLeft"}, Case{game::Side::Right, "PlayerRight", "WeaponRight"}}) {
        EXPECT_EQ(engine::Layers::nameToLayer(c.fighter), game::sideInfo(c.side).fighterLayer) << c.fighter;
        EXPECT_EQ(engine::Layers::nameToLayer(c.held), game::sideInfo(c.side).heldLayer) << c.held;
    }
}

// ---------------------------------------------------------------- land mine

TEST_F(ItemTest, AMineStaysArmedUntilABodyPieceTouchesIt) {
    floor();
    engine::Ref<engine::GameObject> mine(make(ItemKind::MC_Landmine, true, {0, 1}));
    auto* machine = engine::GameObject::create("Machine");
    machine->setLayer(game::layer::MachineLeft);
    machine->transform().setPosition({0, 3});
    machine->addComponent<engine::Rigidbody2D>();
    machine->addComponent<engine::BoxCollider2D>()->setSize({1, 1});
    frames(120);  // it lies on the ground, a machine on top of it
    ASSERT_TRUE(mine);
    EXPECT_FALSE(mine->getComponent<game::LandMineCollider>()->blown());

    // The trunk is parked at (20, 20), away from the mine, with no gravity and a mass of 1. Its
    // speed can then come only from the push the piece passes on.
    auto* trunkGo = engine::GameObject::create("Trunk");
    trunkGo->transform().setPosition({20, 20});
    auto* trunk = trunkGo->addComponent<engine::Rigidbody2D>();
    trunk->setGravityScale(0);
    trunk->setMass(1);
    FakePiece* p = piece({0, 0.3f}, game::layer::PlayerRight);
    p->trunk = trunk;
    p->label = "Right isAndroid_Xam";
    frames(5);
    EXPECT_FALSE(mine);
    ASSERT_EQ(p->hits.size(), 1u);
    EXPECT_EQ(p->hits[0].how, "damage");
    EXPECT_EQ(p->hits[0].value, 10);
    EXPECT_GT(trunk->velocity().y, 50) << "pushed along the mine's up axis";
    // Sideways speed may be up to a tenth of the upward speed, which allows the mine to lie tilted
    // by nearly 6 degrees on the ground.
    EXPECT_LT(std::abs(trunk->velocity().x), 0.1f * trunk->velocity().y);
    EXPECT_EQ(count("mine Right isAndroid_Xam"), 1);
    EXPECT_TRUE(world.find(content::items::kLandMineBlast)) << "the blast shows";
}

TEST_F(ItemTest, AnUpsideDownMinePushesDown) {
    auto* trunkGo = engine::GameObject::create("Trunk");
    auto* trunk = trunkGo->addComponent<engine::Rigidbody2D>();
    trunk->setGravityScale(0);
    trunk->setMass(1);
    FakePiece* p = piece({0, 0});
    p->trunk = trunk;
    engine::GameObject* mine = make(ItemKind::MC_Landmine, false, {0, 0.4f});
    // Turned before the first frame runs, so the blast already finds the up axis pointing down.
    // With gravity off below, the mine also keeps its place over the piece.
    mine->transform().setRotation(180);
    mine->getComponent<engine::Rigidbody2D>()->setGravityScale(0);
    frames(3);
    EXPECT_EQ(p->hits.size(), 1u);
    EXPECT_LT(trunk->velocity().y, -50);
    EXPECT_NEAR(trunk->velocity().x, 0, 1);
}

TEST_F(ItemTest, TwoPiecesInOneStepGetOneBlast) {
    FakePiece* a = piece({-0.4f, 0});
    FakePiece* b = piece({0.4f, 0});
    a->label = "Left isRagdoll_Xam";
    b->label = "Left isBambo_Xam";
    // Overlapping both when it appears: its first step meets both.
    engine::Ref<engine::GameObject> mine(make(ItemKind::MC_Landmine, true, {0, 0.3f}));
    frames(3);
    EXPECT_FALSE(mine);
    // The sums leave open which piece is met first. One hit in total means that the second contact
    // of the same step finds the mine already spent.
    EXPECT_EQ(a->hits.size() + b->hits.size(), 1u);
    EXPECT_EQ(count("mine Left isRagdoll_Xam") + count("mine Left isBambo_Xam"), 1);
}

TEST_F(ItemTest, APieceWhoseFighterIsGoneIsHurtAndNothingIsPushed) {
    FakePiece* p = piece({0, 0});  // no trunk, no label
    engine::Ref<engine::GameObject> mine(make(ItemKind::MC_Landmine, true, {0, 0.3f}));
    frames(3);
    EXPECT_FALSE(mine);
    EXPECT_EQ(p->hits.size(), 1u);
    // rfind with position 0 matches only at the start of the text, so this says that no event
    // begins with "mine".
    EXPECT_TRUE(std::none_of(events.begin(), events.end(), [](auto& l) { return l.rfind("mine", 0) == 0; }));
}
