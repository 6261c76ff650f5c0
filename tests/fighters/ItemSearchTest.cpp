/*
 * Follows a fighter that looks for items on the field, from the placement signal to the pick-up.
 * Firing a find list such as m_FindStab_L reaches the waiting handlers, which schedule a search
 * one second later; a search picks the nearest item of its group within reach, turns the fighter
 * and starts the walk. Repeating checks then stop the walker if its item is taken or gone, and
 * finishPickUp ends the errand. The tests read this from the logged events, where "seek" marks a
 * started fetch and "stop" an abandoned one, so the log is cleared before a new count.
 */
#include <functional>

#include "FighterFixture.h"
#include "combat/ArmorManager.h"
#include "combat/RangedManager.h"
#include "combat/ShieldManager.h"
#include "combat/StabbingManager.h"
#include "engine/render/Animator.h"
#include "fighters/FighterNames.h"

using game::BodyPart;
using game::FetchGroup;

// The helpers are public because the lambdas in the walker test call them through an
// ItemSearchTest reference, which protected access from a derived test class would not allow.
class ItemSearchTest : public FighterTest {
public:
    // An item as the field holds one: its side's tag, its group's component, at `at`.
    template <class Manager>
    Manager* item(std::string_view tag, engine::Vec2 at, const char* name = "sword_L") {
        auto* o = engine::GameObject::create(name);
        o->setTag(std::string(tag));
        o->transform().setPosition(at);
        return o->addComponent<Manager>();
    }
    game::StabbingManager* sword(engine::Vec2 at) { return item<game::StabbingManager>(game::tag::MeleeItemLeft, at); }
    // Searches measure from the lower right leg, so the tests place items relative to it and not
    // to the fighter's root.
    engine::Vec2 leg(game::CharacterController* c) { return c->LowerLegRight->position(); }
    // A standing Left fighter whose creation searches have run.
    game::CharacterController* standing(float x = 0) {
        auto* c = place(Kind::Ragdoll, true, x);
        // Longer than the one second delay of a scheduled search, so none from the creation is
        // left to disturb the counts.
        seconds(1.5);
        events.clear();
        return c;
    }
    // Counts fetches of every group together, so a search that sought the wrong kind of item would
    // show up too.
    int seeks() const { return countPrefix("seek "); }
};

// ---------------------------------------------------------------- searches

TEST_F(ItemSearchTest, ASearchTakesTheNearestWithinItsRadius) {
    struct Case {
        const char* what;
        FetchGroup group;
        std::string_view tag;
        float dx;
        bool fetched;
    };
    // Each group has its own reach: melee is probed on both sides of 10, the others around their
    // own limits. A negative dx puts the item on the left, and the Right sword lies well within
    // reach but bears the other side's tag.
    const Case cases[] = {
        {"melee at 9.99", FetchGroup::Stab, game::tag::MeleeItemLeft, 9.99f, true},
        {"melee at 10.01", FetchGroup::Stab, game::tag::MeleeItemLeft, 10.01f, false},
        {"ranged at 14.9", FetchGroup::Gun, game::tag::RangedItemLeft, 14.9f, true},
        {"armour at 15.1", FetchGroup::Armor, game::tag::ArmorItemLeft, -15.1f, false},
        {"shield at 6.9", FetchGroup::Shield, game::tag::ShieldItemLeft, -6.9f, true},
        {"shield at 8", FetchGroup::Shield, game::tag::ShieldItemLeft, 8, false},
        {"a Right sword", FetchGroup::Stab, game::tag::MeleeItemRight, 3, false},
    };
    auto* c = standing();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        events.clear();
        // A bare object with a tag and no manager component is enough, as the search goes by tag
        // and distance.
        auto* o = engine::GameObject::create("thing");
        o->setTag(std::string(k.tag));
        o->transform().setPosition(leg(c) + engine::Vec2{k.dx, 0});
        switch (k.group) {
        case FetchGroup::Stab: c->FindWeapon(); break;
        case FetchGroup::Gun: c->FindGun(); break;
        case FetchGroup::Armor: c->FindArmor(); break;
        case FetchGroup::Shield: c->FindShiled(); break;
        case FetchGroup::Pet: c->FindPet(); break;
        }
        EXPECT_EQ(seeks(), k.fetched ? 1 : 0);
        // The facing follows the item only when there is one to fetch; the braces keep the macro's
        // own if and else apart from this if.
        if (k.fetched) { EXPECT_EQ(c->isFaceR, k.dx > 0); }
        engine::destroy(o);
        frames(1);
    }
}

TEST_F(ItemSearchTest, AnItemAtTheRadiusIsNotFetched) {
    auto* c = standing();
    sword(leg(c) + engine::Vec2{10, 0});
    c->FindWeapon();
    ASSERT_NEAR(c->distCheck, 10, 1e-4f);
    // Adding 10 to the leg's position can round to just under or just over 10, so the expectation
    // applies the same strict comparison to the distance the search really measured.
    EXPECT_EQ(seeks(), c->distCheck < 10 ? 1 : 0);
    EXPECT_EQ(c->closestStabbIndex, c->distCheck < 10 ? 0 : -1);
}

TEST_F(ItemSearchTest, EqualDistancesGoToTheFirstFoundAndLevelCountsAsLeft) {
    auto* c = standing();
    // Offsets (3, 4) and (-3, -4) are both 5 away, so the order of finding decides, and the first
    // lies to the right.
    sword(leg(c) + engine::Vec2{3, 4});
    sword(leg(c) + engine::Vec2{-3, -4});
    c->FindWeapon();
    EXPECT_EQ(c->closestStabbIndex, 0);
    EXPECT_TRUE(c->isFaceR);
    EXPECT_EQ(count("seek Left isRagdoll_Xam isSword"), 1) << "the item named by its selection flag";
    // Both swords must be gone, or the one placed next would not be the clear nearest.
    for (auto& o : c->listStabbing) engine::destroy(o.get());
    frames(1);

    sword(leg(c) + engine::Vec2{0, 2});  // straight above the leg
    c->FindWeapon();
    EXPECT_FALSE(c->isFaceR);
    EXPECT_FALSE(c->isBattle);
    for (auto& o : c->body) EXPECT_EQ(o->transform().localScale().x, -10.f);
    for (auto& o : c->body) EXPECT_EQ(o->getComponent<engine::Rigidbody2D>()->gravityScale(), 1);
    EXPECT_EQ(c->anim->currentState(), game::names::kWalkLeftState);
}

TEST_F(ItemSearchTest, GuardsKeepAHandlerFromScheduling) {
    struct Case {
        const char* what;
        // A pointer to the flag that a row switches on; null when the row needs none, as for
        // handlers of the other side.
        bool game::CharacterController::*flag;
        std::vector<void (game::CharacterController::*)()> blocked, open;
    };
    using C = game::CharacterController;
    const Case cases[] = {
        {"mounted",
         &C::isPetMounts,
         {&C::WaitStab_L, &C::WaitGun_L, &C::WaitArmor_L, &C::WaitShiled_L},
         {&C::WaitPet_L}},
        {"shield", &C::isShield, {&C::WaitGun_L}, {&C::WaitStab_L, &C::WaitArmor_L}},
        {"ranged", &C::isRanger, {&C::WaitShiled_L}, {&C::WaitStab_L, &C::WaitGun_L}},
        {"other side", nullptr, {&C::WaitStab_R, &C::WaitGun_R, &C::WaitPet_R, &C::WaitArmor_R, &C::WaitShiled_R}, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto* c = standing();
        // Leaves no call pending, so whatever isInvoking reports below was scheduled by the
        // handlers called here.
        c->cancelInvoke();
        if (k.flag) c->*k.flag = true;
        // The blocked handlers run first, while nothing is pending; after the open ones a wrongly
        // scheduled search could no longer be told apart.
        for (auto h : k.blocked) (c->*h)();
        for (const char* n : {"FindWeapon", "FindGun", "FindArmor", "FindShiled", "FindPet"})
            EXPECT_FALSE(c->isInvoking(n)) << n;
        for (auto h : k.open) (c->*h)();
        // Each pending search adds one, so the shield row expects 2, from its melee and armour
        // handlers. FindShiled is left out of the sum because no row opens it.
        EXPECT_EQ(c->isInvoking("FindWeapon") + c->isInvoking("FindGun") + c->isInvoking("FindArmor") +
                      c->isInvoking("FindPet"),
                  static_cast<int>(k.open.size()));
        engine::destroy(&c->gameObject());
        frames(1);
    }
}

TEST_F(ItemSearchTest, TheShieldArmStaysRaisedTowardTheFacingAfterAMeleeSearch) {
    auto* c = standing();
    c->isShield = true;
    c->FindWeapon();  // nothing to find
    // The arm is raised even though the search came back empty, and its sign follows the facing:
    // 90 to the right, -90 once the sword on the left has turned the fighter.
    EXPECT_EQ(piece(c, BodyPart::LowerHandLeft)->targetRotation, 90);
    sword(leg(c) + engine::Vec2{-4, 0});
    c->FindWeapon();
    EXPECT_EQ(piece(c, BodyPart::LowerHandLeft)->targetRotation, -90);
}

TEST_F(ItemSearchTest, APlacementStartsASearchOneSecondLater) {
    auto* c = standing();
    sword(leg(c) + engine::Vec2{5, 0});
    gm->m_FindStab_L.fire();
    // Just short of the one second delay; the 0.1 s that follows crosses it.
    seconds(0.95);
    EXPECT_EQ(seeks(), 0);
    seconds(0.1);
    EXPECT_EQ(seeks(), 1);
    EXPECT_TRUE(c->isFaceR);
    // Ten more placements: ten searches, each from its own call.
    events.clear();
    // Calls scheduled under the same name add up and do not replace each other.
    for (int k = 0; k < 10; ++k) gm->m_FindStab_L.fire();
    seconds(1.05);
    EXPECT_EQ(seeks(), 10);
}

// ---------------------------------------------------------------- checks

TEST_F(ItemSearchTest, TheSecondFighterToATakenSwordStopsAndForgetsItsOtherSearches) {
    auto* a = place(Kind::Ragdoll, true, -6);
    auto* b = place(Kind::Ragdoll, true, -4);
    seconds(1.5);
    // Three units from the second fighter and about five from the first, so both seek the same
    // sword.
    auto* s = sword(leg(b) + engine::Vec2{3, 0});
    gm->m_FindStab_L.fire();
    seconds(1.05);
    EXPECT_EQ(count("seek Left isRagdoll_Xam isSword"), 2);
    gm->m_FindGun_L.fire();  // a ranged search still pending for both
    s->isPicked = true;      // the first one took it
    // Picking up is imitated by the two flags: isPicked tells the checks that the sword is gone,
    // and isWeapon marks this fighter as the one that has it.
    a->isWeapon = true;
    seconds(0.1);
    EXPECT_EQ(count("stop Left isRagdoll_Xam"), 1);
    // Stopping drops all pending calls of the loser, the unrelated ranged search among them.
    EXPECT_FALSE(b->isInvoking("FindGun"));
    EXPECT_FALSE(b->isInvoking("CheckWeapon_Stabb"));
    EXPECT_TRUE(b->listStabbing.empty());
    EXPECT_EQ(b->anim->currentState(), game::names::kIdleState);
    EXPECT_EQ(b->anim->speed(), 0);
    EXPECT_TRUE(b->Move_R.running.empty());
    EXPECT_TRUE(a->isInvoking("FindGun")) << "the taker is not stopped by its own check";
}

TEST_F(ItemSearchTest, AnUnrelatedItemTakenStopsNobody) {
    auto* c = standing();
    // Twice the melee reach of 10, so the search finds no target.
    auto* far = sword(leg(c) + engine::Vec2{20, 0});
    c->FindWeapon();  // nothing within reach
    EXPECT_EQ(c->closestStabbIndex, -1);
    // With no chosen index there is nothing for a check to compare, so the sword's fate must not
    // matter to this fighter.
    far->isPicked = true;
    seconds(0.5);
    EXPECT_EQ(countPrefix("stop "), 0);
}

TEST_F(ItemSearchTest, AWalkerStopsWhenItsTargetIsGone) {
    struct Case {
        const char* what;
        std::function<engine::GameObject*(ItemSearchTest&, engine::Vec2)> make;
        void (game::CharacterController::*search)();
    };
    const Case cases[] = {
        {"melee", [](ItemSearchTest& t, engine::Vec2 at) { return &t.sword(at)->gameObject(); },
         &game::CharacterController::FindWeapon},
        {"ranged",
         [](ItemSearchTest& t, engine::Vec2 at) {
             return &t.item<game::RangedManager>(game::tag::RangedItemLeft, at)->gameObject();
         },
         &game::CharacterController::FindGun},
        {"armour",
         [](ItemSearchTest& t, engine::Vec2 at) {
             return &t.item<game::ArmorManager>(game::tag::ArmorItemLeft, at)->gameObject();
         },
         &game::CharacterController::FindArmor},
        {"shield",
         [](ItemSearchTest& t, engine::Vec2 at) {
             return &t.item<game::ShieldManager>(game::tag::ShieldItemLeft, at)->gameObject();
         },
         &game::CharacterController::FindShiled},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto* c = standing();
        // About 6.02 away, which is inside the shield's reach, the shortest of the groups, so one
        // offset serves all rows.
        engine::GameObject* target = k.make(*this, leg(c) + engine::Vec2{6, 0.5f});
        (c->*k.search)();
        c->WaitStab_L();  // keeps the checks repeating
        // Several checks pass while the item is still there, to show that they do not stop a
        // walker without cause.
        seconds(0.3);
        EXPECT_EQ(countPrefix("stop "), 0);
        engine::destroy(target);
        seconds(0.15);
        EXPECT_EQ(count("stop Left isRagdoll_Xam"), 1);
        engine::destroy(&c->gameObject());
        frames(1);
    }
}

TEST_F(ItemSearchTest, TheDoneRunASwordFiveUnitsAwayIsSoughtThenGoesAndTheWalkerStops) {
    auto* c = place(Kind::Ragdoll, true, -10);
    seconds(0.5);
    auto* s = sword(c->LowerLegRight->position() + engine::Vec2{5, 0});
    gm->m_FindStab_L.fire();
    seconds(1.1);
    EXPECT_GE(count("seek Left isRagdoll_Xam isSword"), 1);
    EXPECT_EQ(countPrefix("stop "), 0);
    // The reference turns empty when the object is destroyed, while s would be left pointing at
    // nothing.
    engine::Ref<engine::GameObject> ref(&s->gameObject());
    // Long enough for the sword to leave the field by itself, as nothing here destroys it.
    seconds(9);
    EXPECT_FALSE(ref);
    EXPECT_EQ(count("despawn Left isSword"), 1);
    seconds(0.15);  // the next check
    EXPECT_EQ(count("stop Left isRagdoll_Xam"), 1);
}

// ---------------------------------------------------------------- the common ending

TEST_F(ItemSearchTest, APickUpOutsideABattleStandsStillAndLooksAgain) {
    auto* c = standing();
    auto* s = sword(leg(c) + engine::Vec2{3, 0});
    c->FindWeapon();
    // The walk must be running first, or finding it stopped after the pick-up would mean nothing.
    ASSERT_FALSE(c->Move_R.running.empty());
    // Called directly, so the result does not depend on the fighter actually reaching the sword.
    c->finishPickUp(FetchGroup::Stab, &s->gameObject());
    EXPECT_TRUE(s->isPicked);
    EXPECT_TRUE(c->isWeapon);
    EXPECT_TRUE(c->Move_R.running.empty());
    EXPECT_EQ(c->anim->currentState(), game::names::kIdleState);
    EXPECT_TRUE(c->isInvoking("FindGun"));
    events.clear();
    // A second sword within reach: the melee search does look again after a second, but isWeapon
    // is already set and it seeks nothing.
    item<game::StabbingManager>(game::tag::MeleeItemLeft, leg(c) + engine::Vec2{2, 0});
    seconds(1.1);
    EXPECT_EQ(seeks(), 0) << "the group's own search finds its flag set";

    // A pet's pick-up starts no searches.
    auto* d = standing(8);
    d->cancelInvoke();
    // A pet needs no item object here; the null is accepted and the mounted flag is still set.
    d->finishPickUp(FetchGroup::Pet, nullptr);
    EXPECT_TRUE(d->isPetMounts);
    EXPECT_FALSE(d->isInvoking("FindWeapon"));
}

TEST_F(ItemSearchTest, APickUpInABattleRestartsTheLoopAndPlacementsStartNoSearch) {
    auto* c = standing();
    // The flag decides how a pick-up ends: in a battle the fighter returns to the battle loop
    // instead of standing idle.
    gm->isBattle = true;
    c->Battle_L();
    EXPECT_TRUE(gm->m_FindStab_L.empty()) << "the battle start empties the side's find lists";
    events.clear();
    sword(leg(c) + engine::Vec2{3, 0});
    // The list was emptied by Battle_L, so this reaches no handler, although the sword is only 3
    // away.
    gm->m_FindStab_L.fire();
    seconds(1.1);
    EXPECT_EQ(seeks(), 0);

    // Far beyond the ranged reach, so no search could have chosen it; the pick-up is handed over
    // directly.
    auto* gun = item<game::RangedManager>(game::tag::RangedItemLeft, leg(c) + engine::Vec2{30, 0}, "Pistol_L");
    // Battle_L has already scheduled calls, and clearing them proves that the loop and the armour
    // search below were started by the pick-up.
    c->cancelInvoke();
    c->finishPickUp(FetchGroup::Gun, &gun->gameObject());
    EXPECT_TRUE(gun->isPicked);
    EXPECT_TRUE(c->isInvoking(game::names::kFindEnemyRayCastXanh)) << "the battle loop runs again";
    EXPECT_TRUE(c->isInvoking("FindArmor")) << "and it looks for its next items";
}
