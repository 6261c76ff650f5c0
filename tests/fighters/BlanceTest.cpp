/*
 * Drives body pieces through frames or hand-made contact messages, then reads back health, angles,
 * velocities, tags and events. A piece that receives a contact may lose health, hurt a machine or
 * pet, end its fighter or pass an item on to be picked up. The outcome depends on flags kept on
 * the fighter, such as isWeapon and isShield, which several tests set directly after the creation
 * steps. Contact messages are sent inside a callback scope, so destroyed objects last until it
 * closes. The debug key test builds its own worlds, because the setting belongs to the
 * configuration.
 */
#include "FighterFixture.h"

#include "combat/RangedManager.h"
#include "combat/StabbingManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collision2D.h"
#include "fighters/FighterNames.h"
#include "fighters/interfaces/IArmorItem.h"
#include "fighters/interfaces/IMachineDamage.h"
#include "fighters/interfaces/IPetDamage.h"
#include "fighters/interfaces/IShieldItem.h"
#include "screens/AudioManager.h"

using game::BodyPart;

namespace {

// Adds up the damage dealt through the machine interface, so a test can tell a single hit of 30
// from none or two.
struct FakeMachine : engine::Component, game::IMachineDamage {
    int taken = 0;
    void TakeDamage(int damage) override { taken += damage; }
};
// The same counter for pets. In the pick-up test it also marks an object as something that can be
// ridden.
struct FakePet : engine::Component, game::IPetDamage {
    int taken = 0;
    void TakeDamage(int damage) override { taken += damage; }
};
// Kinds no table lists: the pick-up leaves the item where it lies, so its tag can be read after.
struct FakeShield : engine::Component, game::IShieldItem {
    game::ItemTypeShield shieldKind() const override { return static_cast<game::ItemTypeShield>(-1); }
};
struct FakeArmor : engine::Component, game::IArmorItem {
    game::ItemTypeArmor armorKind() const override { return static_cast<game::ItemTypeArmor>(-1); }
};

}  // namespace

// Fixture with helpers for a touched object, the contact message that reports it, and a single
// piece that belongs to no fighter.
class BlanceTest : public FighterTest {
protected:
    // Something a piece can be told it touched, far from everything else.
    engine::GameObject* touchable(std::string_view tag, int layer) {
        auto* o = engine::GameObject::create("Touched");
        o->setTag(std::string(tag));
        o->setLayer(layer);
        o->transform().setPosition({0, 80});
        o->addComponent<engine::BoxCollider2D>();
        return o;
    }
    // Fills in just the object and its collider. A handler that reads contact points or speeds
    // would find the defaults here.
    static engine::Collision2D touch(engine::GameObject* o) {
        engine::Collision2D c;
        c.gameObject = o;
        c.collider = o->getComponent<engine::Collider2D>();
        return c;
    }
    // A lone piece without gravity, turned to `rotation`, balancing with `force`.
    game::Blance* lonePiece(float rotation, float force) {
        auto* go = engine::GameObject::create("Piece");
        // Each new piece stands 5 units further right (30, 35, 40 and so on), so pieces that turn
        // side by side do not touch.
        go->transform().setPosition({30 + 5.f * static_cast<float>(lone_++), 40});
        go->transform().setRotation(rotation);
        auto* rb = go->addComponent<engine::Rigidbody2D>();
        rb->setGravityScale(0);
        go->addComponent<engine::BoxCollider2D>();
        auto* b = go->addComponent<game::Blance>();
        b->body = BodyPart::Body2;
        b->healthy = 2000;
        b->force = force;
        return b;
    }
    int lone_ = 0;
};

TEST_F(BlanceTest, TurnsTheShortWayTowardItsTarget) {
    struct Case {
        float from, target, expected;  // expected: the body's unwrapped angle at rest
    };
    // From -170 to 170 the short way is 20 degrees backwards, so the body comes to rest at -190
    // and not at 170. A target of 370 seen from 10 needs no turn, and 540 counts as 180. With both
    // ways equally long, from 0 to 180, the turn is expected to be positive.
    const Case cases[] = {
        {0, 90, 90}, {0, -90, -90}, {-170, 170, -190}, {170, -170, 190}, {10, 370, 10}, {0, 180, 180}, {0, 540, 180},
    };
    std::vector<game::Blance*> pieces;
    for (const Case& c : cases) {
        pieces.push_back(lonePiece(c.from, 30));
        pieces.back()->targetRotation = c.target;
    }
    // With no force the piece must ignore its target and keep its angle.
    game::Blance* still = lonePiece(20, 0);
    still->targetRotation = -60;
    // The extremes start far outside any angle, so the first frame replaces both. Tracking them
    // each frame exposes a swing past the target that the resting angle would hide.
    std::vector<float> lowest(pieces.size(), 1e9f), highest(pieces.size(), -1e9f);
    for (int f = 0; f < 120; ++f) {
        frames(1);
        for (size_t k = 0; k < pieces.size(); ++k) {
            float a = pieces[k]->rb->rotation();
            lowest[k] = std::min(lowest[k], a);
            highest[k] = std::max(highest[k], a);
        }
    }
    for (size_t k = 0; k < pieces.size(); ++k) {
        const Case& c = cases[k];
        EXPECT_NEAR(pieces[k]->rb->rotation(), c.expected, 0.5f) << c.from << " -> " << c.target;
        // Never past the target nor back beyond the start.
        EXPECT_GE(lowest[k], std::min(c.from, c.expected) - 0.5f) << c.from << " -> " << c.target;
        EXPECT_LE(highest[k], std::max(c.from, c.expected) + 0.5f) << c.from << " -> " << c.target;
    }
    EXPECT_NEAR(still->rb->rotation(), 20, 0.01f);
}

TEST_F(BlanceTest, OneHitSoundPerThreeSecondsWhileEveryHitStillHurts) {
    auto* amObject = engine::GameObject::create(game::AudioManager::kTypeName);
    auto* am = amObject->addComponent<game::AudioManager>();
    auto* source = amObject->addComponent<engine::AudioSource>();
    // Both the source and the clip for Ragdoll hits are set by hand, so the sound can be observed
    // on a source the test owns.
    am->hRagdoll = source;
    am->hitRagdoll = engine::Synth::make("hit_ragdoll");

    auto* c = place(Kind::Ragdoll, true, 0);
    frames(2);
    game::Blance* body2 = piece(c, BodyPart::Body2);
    float h0 = body2->healthy;

    body2->TakeDamage_Stab(10, 0);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(c->isHit);
    // Stopped by hand, so that a playing source later on can only come from a new hit.
    source->stop();
    seconds(1);
    // One second into the window, a hit of another type stays silent but still costs its 10
    // health.
    body2->TakeDamage(10, 0);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(body2->healthy, h0 - 20);

    // This makes 3.1 seconds since the first hit but only 2.1 since the second. If the second hit
    // had restarted the window, isHit would still be set.
    seconds(2.1);  // the window opened by the first hit has closed
    EXPECT_FALSE(c->isHit);
    body2->TakeDamage_Stab(10, 0);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(body2->healthy, h0 - 30);
}

TEST_F(BlanceTest, HeadAndTorsoArePushedBackwardsLimbsNever) {
    struct Case {
        BodyPart part;
        bool left;  // Left fighters face +x, Right ones are mirrored to face -x
        int force;
        int expectedSign;  // of the piece's x velocity right after the push
    };
    // The sign is in world terms: a Left fighter's head goes towards -x and a Right one's towards
    // +x, backwards in both cases. A force of 0 moves nothing, and limbs stay put even at 20000.
    const Case cases[] = {
        {BodyPart::Head, true, 20000, -1},
        {BodyPart::Head, false, 20000, 1},
        {BodyPart::Body1, true, 20000, -1},
        {BodyPart::Body3, false, 20000, 1},
        {BodyPart::Head, true, 0, 0},
        {BodyPart::UpHandLeft, true, 20000, 0},
        {BodyPart::LowerLegRight, false, 20000, 0},
        {BodyPart::LowerHandRight, true, 20000, 0},
    };
    for (const Case& k : cases) {
        auto* c = place(Kind::Android, k.left, k.left ? -20.f : 20.f);
        // A fighter still dropping or swaying would add its own speed to the measured change.
        seconds(1.5);  // settled in the standing pose
        game::Blance* b = piece(c, k.part);
        float before = b->rb->velocity().x;
        // No damage is dealt, so the change in speed comes from the push alone.
        b->TakeDamage_Stab(0, k.force);
        frames(2);
        float dv = b->rb->velocity().x - before;
        // The tolerance of 0.5 leaves room for the small movements of balancing. Multiplying by
        // the sign lets one comparison serve both directions: a change of -5 with sign -1 counts
        // as 5.
        if (k.expectedSign == 0) EXPECT_NEAR(dv, 0, 0.5f) << content::bodyPartName(k.part);
        else EXPECT_GT(dv * k.expectedSign, 2) << content::bodyPartName(k.part) << " left " << k.left;
        engine::destroy(&c->gameObject());
        frames(1);
    }
}

TEST_F(BlanceTest, ArmourAndShieldRaiseEveryPieceButNotTheTotal) {
    auto* c = place(Kind::Bambo, true, 0);
    frames(1);
    std::vector<float> before;
    for (auto& o : c->body) before.push_back(o->getComponent<game::Blance>()->healthy);
    // The total equals the sum of the pieces' starting health, and the bonuses below must not
    // alter it.
    float total = piece(c, BodyPart::Head)->healthyAll;
    float sum = 0;
    for (float h : before) sum += h;
    EXPECT_FLOAT_EQ(total, sum);

    // The calls go to a leg and to the head, yet each one raises every piece of the fighter: 100
    // and 50 make 150 everywhere.
    piece(c, BodyPart::UpLegLeft)->TakeDamage_Armor(100);
    piece(c, BodyPart::Head)->TakeDamage_Shield(50);
    for (size_t k = 0; k < c->body.size(); ++k) {
        auto* b = c->body[k]->getComponent<game::Blance>();
        EXPECT_FLOAT_EQ(b->healthy, before[k] + 150);
        EXPECT_FLOAT_EQ(b->healthyAll, total);
    }
}

TEST_F(BlanceTest, BareHandsHurtTheOtherSideOnly) {
    struct Case {
        const char* what;
        std::string_view tag;
        int layer;
        bool machine, pet;
        bool armed;
        BodyPart part;
        float pieceLoss;  // health the touching piece loses
        int thingTaken;   // damage the machine or pet takes
    };
    namespace lay = game::layer;
    namespace tg = game::tag;
    // The fighter is a Left one, so the layers ending in Right belong to the enemy. A touching
    // enemy piece costs the fighter's own piece 30, while enemy machines and pets take the 30
    // themselves. Carrying a weapon turns both effects off.
    const Case cases[] = {
        {"enemy piece on the head", tg::BodyRight, lay::PlayerRight, false, false, false, BodyPart::Head, 30, 0},
        {"enemy piece on a shin", tg::BodyRight, lay::PlayerRight, false, false, false, BodyPart::LowerLegLeft, 30, 0},
        {"own side's piece", tg::BodyLeft, lay::PlayerLeft, false, false, false, BodyPart::Head, 0, 0},
        {"enemy piece while armed", tg::BodyRight, lay::PlayerRight, false, false, true, BodyPart::Body1, 0, 0},
        {"enemy machine", tg::Untagged, lay::MachineRight, true, false, false, BodyPart::UpHandRight, 0, 30},
        {"own machine", tg::Untagged, lay::MachineLeft, true, false, false, BodyPart::UpHandRight, 0, 0},
        {"enemy pet", tg::Untagged, lay::PetRight, false, true, false, BodyPart::LowerLegRight, 0, 30},
        {"own pet", tg::PetLeft, lay::PetLeft, false, true, false, BodyPart::LowerLegRight, 0, 0},
        {"own ridden horse", tg::HeldPetLeft, lay::WeaponLeft, false, true, false, BodyPart::Body3, 0, 0},
        {"enemy machine while armed", tg::Untagged, lay::MachineRight, true, false, true, BodyPart::UpHandRight, 0, 0},
    };
    for (const Case& k : cases) {
        auto* c = place(Kind::Ragdoll, true, 0);
        frames(1);
        // Set directly, without a real weapon in the hand, because this flag is what separates
        // armed from bare-handed contact.
        c->isWeapon = k.armed;
        auto* o = touchable(k.tag, k.layer);
        auto* machine = k.machine ? o->addComponent<FakeMachine>() : nullptr;
        auto* pet = k.pet ? o->addComponent<FakePet>() : nullptr;
        game::Blance* b = piece(c, k.part);
        float h = b->healthy;
        {
            engine::World::CallbackScope scope(world);
            b->onCollisionEnter(touch(o));
        }
        EXPECT_FLOAT_EQ(h - b->healthy, k.pieceLoss) << k.what;
        // At most one of the two is present; where there is neither, the expected damage is 0.
        int taken = machine ? machine->taken : pet ? pet->taken : 0;
        EXPECT_EQ(taken, k.thingTaken) << k.what;
        engine::destroy(&c->gameObject());
        engine::destroy(o);
        frames(1);
    }
}

TEST_F(BlanceTest, KillZonesEndTheFighterAtTheEndOfTheFrame) {
    // The two passes cover a solid kill zone and a trigger one, which arrive through different
    // messages and carry different tags.
    for (bool trigger : {false, true}) {
        // The events of the first pass would otherwise be counted again in the second.
        events.clear();
        auto* c = place(Kind::Android, true, 0);
        frames(1);
        engine::Ref<game::CharacterController> ref(c);
        auto* zone = touchable(trigger ? game::tag::KillTrigger : game::tag::Kill, game::layer::Ground);
        game::Blance* b = piece(c, BodyPart::LowerLegLeft);
        {
            // As the physics step delivers it: the destroy waits for the message to return.
            engine::World::CallbackScope scope(world);
            if (trigger) b->onTriggerEnter(*zone->getComponent<engine::Collider2D>());
            else b->onCollisionEnter(touch(zone));
            // The fighter is marked dead at once, while its object still exists. The trigger path
            // also disables every piece, whereas the collision path leaves them enabled.
            EXPECT_TRUE(c->isDie);
            for (auto& o : c->body) EXPECT_EQ(o->getComponent<game::Blance>()->enabled(), !trigger) << trigger;
        }
        // Closing the scope is enough to carry out the destroy; no further frame is run before
        // this check.
        EXPECT_FALSE(ref) << trigger;
        EXPECT_EQ(count("death Left isAndroid_Xam"), 1);
        EXPECT_EQ(count("destroyed Left isAndroid_Xam"), 1);
        engine::destroy(zone);
        frames(1);
    }
}

TEST_F(BlanceTest, TheLandingSoundPlaysOncePerPiece) {
    auto* c = place(Kind::Ragdoll, true, 0);
    seconds(1);
    // The flag belongs to the piece: the foot has landed and set its own, while the head has not
    // touched the ground and keeps it clear.
    game::Blance* foot = piece(c, BodyPart::LowerLegLeft);
    EXPECT_TRUE(foot->isSoundGround);
    EXPECT_FALSE(piece(c, BodyPart::Head)->isSoundGround);
}

// Runs the same key press in two worlds that differ only in debugKeys. The fighter must die in the
// one and live in the other.
TEST(BlanceDebugKey, PaintsAndKillsOnlyWithDebugKeys) {
    engine::log::setVerbose(false);
    engine::events::setPrint(false);
    for (bool debug : {false, true}) {
        TempFolder folder;
        engine::EngineConfig cfg;
        cfg.headless = true;
        cfg.dataDir = folder.str();
        // Must be set before the world is built from this configuration.
        cfg.debugKeys = debug;
        engine::World world(cfg);
        content::registerFighters(world);
        engine::GameObject::create("GameManager")->addComponent<game::GameManager>();
        auto* go = world.instantiate(content::fighterTemplateName(content::FighterKindId::Ragdoll, true), {0, 40});
        auto* c = go->getComponent<game::CharacterController>();
        // Lets the creation steps run first, so that they cannot overwrite the health set next.
        world.runFrame(1 / 60.f);
        c->body[0]->getComponent<game::Blance>()->healthy = 100;  // low enough for the key to kill
        // The key is pressed before the frame that should see it and released before the next one,
        // which makes a single clean press.
        world.system<engine::InputSystem>().script().keyDown(engine::Key::A);
        world.runFrame(1 / 60.f);
        world.system<engine::InputSystem>().script().keyUp(engine::Key::A);
        world.runFrame(1 / 60.f);
        EXPECT_EQ(c->isDie, debug);
    }
    // Printing was switched off for this test and is turned back on for those that follow.
    engine::events::setPrint(true);
}

TEST_F(BlanceTest, TouchedItemsAreTakenOnlyWhenTheFighterMayTakeThem) {
    // What the touched object is: its tag, the marker it bears, and whether it is met as a trigger.
    enum class Marker { None, Ranged, Melee, Shield, Armor, Pet };
    struct Case {
        const char* what;
        bool left;
        std::string_view tag;
        Marker marker;
        bool trigger;
        bool armed, shield, armor, mounted, brokenHand, dead;
        std::string_view after;  // the object's tag afterwards (unchanged: not taken)
    };
    namespace tg = game::tag;
    using M = Marker;
    // A held weapon blocks guns and swords but not a shield. A shield blocks guns and a second
    // shield but not a sword. A broken hand blocks everything except armour, which needs no grip.
    // Horses are taken by the Left fighter and not by the Right one, and the dead take nothing.
    const Case cases[] = {
        {"gun", true, tg::RangedItemLeft, M::Ranged, false, false, false, false, false, false, false,
         tg::HeldRangedLeft},
        {"Right gun", false, tg::RangedItemRight, M::Ranged, false, false, false, false, false, false, false,
         tg::HeldRangedRight},
        {"other side's gun", true, tg::RangedItemRight, M::Ranged, false, false, false, false, false, false, false,
         tg::RangedItemRight},
        {"gun tag, no gun", true, tg::RangedItemLeft, M::None, false, false, false, false, false, false, false,
         tg::RangedItemLeft},
        {"gun while armed", true, tg::RangedItemLeft, M::Ranged, false, true, false, false, false, false, false,
         tg::RangedItemLeft},
        {"gun with a shield", true, tg::RangedItemLeft, M::Ranged, false, false, true, false, false, false, false,
         tg::RangedItemLeft},
        {"gun, broken hand", true, tg::RangedItemLeft, M::Ranged, false, false, false, false, false, true, false,
         tg::RangedItemLeft},
        {"sword with a shield", true, tg::MeleeItemLeft, M::Melee, false, false, true, false, false, false, false,
         tg::HeldMeleeLeft},
        {"sword while armed", true, tg::MeleeItemLeft, M::Melee, false, true, false, false, false, false, false,
         tg::MeleeItemLeft},
        {"sword, broken hand", true, tg::MeleeItemLeft, M::Melee, false, false, false, false, false, true, false,
         tg::MeleeItemLeft},
        {"shield while armed", true, tg::ShieldItemLeft, M::Shield, false, true, false, false, false, false, false,
         tg::HeldShieldLeft},
        {"second shield", true, tg::ShieldItemLeft, M::Shield, false, false, true, false, false, false, false,
         tg::ShieldItemLeft},
        {"shield, broken hand", true, tg::ShieldItemLeft, M::Shield, false, false, false, false, false, true, false,
         tg::ShieldItemLeft},
        {"armour, armed, broken hand", true, tg::ArmorItemLeft, M::Armor, true, true, false, false, false, true, false,
         tg::HeldArmorLeft},
        {"Right armour", false, tg::ArmorItemRight, M::Armor, true, false, false, false, false, false, false,
         tg::HeldArmorRight},
        {"second armour", true, tg::ArmorItemLeft, M::Armor, true, false, false, true, false, false, false,
         tg::ArmorItemLeft},
        {"horse", true, tg::PetLeft, M::Pet, true, false, false, false, false, false, false, tg::HeldPetLeft},
        {"horse, broken hand", true, tg::PetLeft, M::Pet, true, false, false, false, false, true, false, tg::PetLeft},
        {"second horse", true, tg::PetLeft, M::Pet, true, false, false, false, true, false, false, tg::PetLeft},
        {"Right fighter and a horse", false, tg::PetRight, M::Pet, true, false, false, false, false, false, false,
         tg::PetRight},
        {"dead, gun", true, tg::RangedItemLeft, M::Ranged, false, false, false, false, false, false, true,
         tg::RangedItemLeft},
        {"dead, armour", true, tg::ArmorItemLeft, M::Armor, true, false, false, false, false, false, true,
         tg::ArmorItemLeft},
    };
    for (const Case& k : cases) {
        auto* c = place(Kind::Bambo, k.left, 0);
        frames(1);
        // The state is written straight into the flags after the creation steps, so no real
        // weapon, shield or horse has to be attached.
        c->isWeapon = k.armed;
        c->isShield = k.shield;
        c->isArmor = k.armor;
        c->isPetMounts = k.mounted;
        c->breakHand = k.brokenHand;
        c->isDie = k.dead;
        auto* o = touchable(k.tag, game::layer::Item);
        // Items differ in how they are met, so the collider is made a trigger or a solid one
        // before the matching message is sent.
        o->getComponent<engine::Collider2D>()->setTrigger(k.trigger);
        // The tag alone does not make an item: with the marker None, a gun-tagged object has no
        // gun component and must be left where it is.
        switch (k.marker) {
        case M::None: break;
        case M::Ranged: o->addComponent<game::RangedManager>(); break;
        case M::Melee: o->addComponent<game::StabbingManager>(); break;
        case M::Shield: o->addComponent<FakeShield>(); break;
        case M::Armor: o->addComponent<FakeArmor>(); break;
        case M::Pet: o->addComponent<FakePet>(); break;
        }
        game::Blance* b = piece(c, BodyPart::LowerHandRight);
        {
            engine::World::CallbackScope scope(world);
            if (k.trigger) b->onTriggerEnter(*o->getComponent<engine::Collider2D>());
            else b->onCollisionEnter(touch(o));
        }
        // The tag is the whole test: taking an item changes it to the held form, and a refusal
        // leaves it as it was.
        EXPECT_EQ(o->tag(), k.after) << k.what;
        // Clears the dead flag that some cases set by hand, before the fighter is destroyed.
        c->isDie = false;
        // A taken item is gripped under its fighter and would go with it: the item first.
        engine::destroy(o);
        engine::destroy(&c->gameObject());
        frames(1);
    }
}
