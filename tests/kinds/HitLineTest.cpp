// The `hit` line itself: off unless asked for (and then nothing else changes), what each field says,
// the damage it leaves out, who an attacker is for each kind of dealer, and a projectile that outlives
// its launcher.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "KindRun.h"
#include "combat/Cerberus_Col.h"
#include "combat/MachineManager.h"
#include "combat/PetManager.h"
#include "combat/StabbingManager.h"
#include "combat/TrapColider.h"
#include "common/RunGame.h"
#include "common/TutorialDone.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/Blance.h"
#include "fighters/CharacterController.h"
#include "state/HitAttacker.h"
#include "state/ShotOrigin.h"
#include "state/ItemKinds.h"
#include "support/TempFolder.h"

namespace {

using game::ItemKind;
using kinds::KindRun;

std::string oneDecimal(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
    return buf;
}

std::vector<std::string> without(const std::vector<std::string>& lines, const std::string& prefix) {
    std::vector<std::string> v;
    for (auto& l : lines)
        if (l.rfind(prefix, 0) != 0) v.push_back(l);
    return v;
}

game::CharacterController* fighter(KindRun& k, bool left) {
    for (game::CharacterController* c : k.world().findObjectsOfType<game::CharacterController>())
        if (c->isPlayer_Left == left) return c;
    return nullptr;
}

game::Blance* piece(game::CharacterController* c, const engine::Ref<engine::Rigidbody2D>& part) {
    return c ? c->blanceOf(part) : nullptr;
}

engine::Vec2 body1(game::CharacterController* c) { return c->Body1->position(); }

// ------------------------------------------------------------------ from outside

// The same seeded battle with and without --hits: the hit lines come only with it, and every other
// line is the same.
TEST(HitLine, IsPrintedOnlyWithTheOptionAndChangesNothingElse) {
    const std::string script =
        "click Item_People\n"
        "click Ragdoll_Xam\n"
        "tap -5 2\n"
        "tap 5 2\n"
        "click Item_Stabbing\n"
        "click Stab_Sword\n"
        "tap -5 4\n"
        "wait 2\n"
        "click Btn_Battle\n"
        "wait 40\n";
    auto play = [&](const std::string& args) {
        TempFolder dir;
        testutil::markTutorialDone(dir.str());
        return testutil::runGame(dir.str(), script, "--scene Battle --seed 7 " + args);
    };
    testutil::GameRun plain = play(""), hits = play("--hits");
    ASSERT_EQ(plain.status, 0) << plain.err;
    ASSERT_EQ(hits.status, 0) << hits.err;
    EXPECT_TRUE(plain.linesStartingWith("hit ").empty());
    const auto hitLines = hits.linesStartingWith("hit ");
    ASSERT_FALSE(hitLines.empty()) << hits.out;
    EXPECT_EQ(without(hits.lines(), "hit "), plain.lines());
    EXPECT_EQ(hits.linesStartingWith("win ").size(), 1u) << hits.out;
    for (const std::string& l : hitLines) EXPECT_TRUE(kinds::parseHit(l)) << l;
}

// ------------------------------------------------------------------ one line, field by field

class HitLineWorld : public ::testing::Test {
protected:
    KindRun k;
    game::CharacterController* left = nullptr;
    game::CharacterController* right = nullptr;

    void SetUp() override {
        k.place(ItemKind::Ragdoll_Xam, true, -5);
        k.place(ItemKind::Ragdoll_Xam, false, 5);
        k.place(ItemKind::Stab_Sword, true, -5, 4);
        k.fetch(2);
        left = fighter(k, true);
        right = fighter(k, false);
        ASSERT_TRUE(left && right && left->stabbing);
        k.run().lines.clear();
    }
    std::vector<std::string> hitLines() const { return testutil::startingWith(k.lines(), "hit "); }
};

// A blow of the Left fighter's sword on the Right head: who, with what, on whom, where, how much, what
// the head holds after it, and how far from the striker's Body1 it landed.
TEST_F(HitLineWorld, NamesAttackerWeaponTargetPieceDamageHealthAndDistance) {
    game::Blance* head = piece(right, right->Head);
    ASSERT_TRUE(head);
    const float before = head->healthy;
    const std::string dist = oneDecimal(engine::Vec2::distance(body1(left), head->transform().position()));
    {
        const game::hits::Scope by([&] { return game::hits::attackerOf(*left->stabbing); });
        head->TakeDamage_Stab(50, 0);
    }
    EXPECT_FLOAT_EQ(head->healthy, before - 50);
    EXPECT_EQ(hitLines(), std::vector<std::string>{"hit Left isSword Right isRagdoll_Xam Head 50 " +
                                                   std::to_string(static_cast<int>(before) - 50) + " " + dist});
}

// The blow that kills is a blow on the living: its line comes before the death.
TEST_F(HitLineWorld, TheKillingBlowIsReportedBeforeTheDeath) {
    game::Blance* head = piece(right, right->Head);
    const float before = head->healthy;
    head->TakeDamage_Stab(5000, 0);
    ASSERT_TRUE(right->isDie);
    const std::vector<std::string> lines = without(k.lines(), "count ");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].substr(0, lines[0].rfind(' ')),
              "hit - - Right isRagdoll_Xam Head 5000 " + std::to_string(static_cast<int>(before) - 5000));
    EXPECT_EQ(lines[1], "death Right isRagdoll_Xam");
}

// Damage that is no blow prints nothing: none at all, a fighter already dead, the armour and
// shield bonuses, a broken machine, a dead pet, and any damage with the lines off.
TEST_F(HitLineWorld, LeavesOutWhatIsNoBlowOnTheLiving) {
    k.place(ItemKind::MC_Canon, false, 12);
    k.place(ItemKind::Pet_Dragon, false, 16);
    auto* canon = k.world().findObjectOfType<game::MachineManager>();
    auto* dragon = k.world().findObjectOfType<game::PetManager>();
    ASSERT_TRUE(canon && dragon);
    game::Blance* head = piece(right, right->Head);
    struct Case {
        const char* what;
        std::function<void()> deal;
    };
    const Case cases[] = {
        {"zero damage", [&] { head->TakeDamage(0, 0); }},
        {"armour bonus", [&] { head->TakeDamage_Armor(500); }},
        {"shield bonus", [&] { head->TakeDamage_Shield(500); }},
        {"lines off",
         [&] {
             game::hits::setEnabled(false);
             head->TakeDamage(40, 0);
             canon->TakeDamage(40);
             game::hits::setEnabled(true);
         }},
        {"dead fighter",
         [&] {
             right->Die();
             head->TakeDamage(40, 0);
             head->TakeDamage_Stab(40, 0);
         }},
        {"broken machine",
         [&] {
             canon->TakeDamage(100000);
             k.run().lines.clear();
             canon->TakeDamage(40);
         }},
        {"dead pet",
         [&] {
             dragon->TakeDamage(100000);
             k.run().lines.clear();
             dragon->TakeDamage(40);
         }},
    };
    for (const Case& c : cases) {
        k.run().lines.clear();
        c.deal();
        EXPECT_EQ(hitLines(), std::vector<std::string>{}) << c.what;
    }
}

// A damage outside every dealer's scope names no attacker; a scope inside another names its own
// attacker until it ends, and the outer one counts again after it.
TEST_F(HitLineWorld, TheInnermostDealerIsTheAttacker) {
    game::Blance* head = piece(right, right->Head);
    auto lastAttacker = [&] {
        auto h = kinds::parseHit(hitLines().back());
        return h->side + " " + h->source + (h->dist ? " at" : " -");
    };
    head->TakeDamage(10, 0);
    EXPECT_EQ(lastAttacker(), "- - -");
    {
        const game::hits::Scope outer([&] { return game::hits::bareHands(left->Head->gameObject()); });
        {
            const game::hits::Scope inner([&] { return game::hits::attackerOf(*left->stabbing); });
            head->TakeDamage(10, 0);
            EXPECT_EQ(lastAttacker(), "Left isSword at");
        }
        head->TakeDamage(10, 0);
        EXPECT_EQ(lastAttacker(), "Left hand at");
    }
    head->TakeDamage(10, 0);
    EXPECT_EQ(lastAttacker(), "- - -");
}

// ------------------------------------------------------------------ who the attacker is

// A held weapon (or a part of it) fights for its holder and is measured from the holder's Body1;
// a bare piece is the fighter's hand; a hazard, a machine and the dragon's flame stand for
// themselves (the flame for its dragon), a hazard on no side.
TEST_F(HitLineWorld, EachDealerFightsForItsHolderOrItself) {
    k.place(ItemKind::Stab_Cerberus, false, 5, 4);
    k.place(ItemKind::MC_Trap, true, -14);
    k.place(ItemKind::MC_Canon, false, 14);
    k.place(ItemKind::Pet_Dragon, true, -18);
    k.fetch(2);
    auto* bite = k.world().findObjectOfType<game::Cerberus_Col>();
    auto* trap = k.world().findObjectOfType<game::TrapColider>();
    auto* canon = k.world().findObjectOfType<game::MachineManager>();
    auto* dragon = k.world().findObjectOfType<game::PetManager>();
    ASSERT_TRUE(bite && trap && canon && dragon && dragon->effect_Fire && right->stabbing);
    struct Case {
        const char* what;
        engine::GameObject* dealer;
        std::optional<game::Side> side;
        std::string source;
        engine::Transform* at;
    };
    const Case cases[] = {
        {"held sword", left->stabbing.get(), game::Side::Left, "isSword", &left->Body1->transform()},
        {"cerberus heads", &bite->gameObject(), game::Side::Right, "isCerberus", &right->Body1->transform()},
        {"bare piece", &left->LowerHandRight->gameObject(), game::Side::Left, "hand", &left->Body1->transform()},
        {"trap", &trap->gameObject(), std::nullopt, "isTrap", &trap->transform()},
        {"machine", &canon->gameObject(), game::Side::Right, "isCanon", &canon->transform()},
        {"dragon flame", dragon->effect_Fire.get(), game::Side::Left, "isDragon", &dragon->transform()},
    };
    for (const Case& c : cases) {
        const game::hits::Attacker a = game::hits::attackerOf(*c.dealer);
        EXPECT_EQ(a.side, c.side) << c.what;
        EXPECT_EQ(a.source, c.source) << c.what;
        EXPECT_EQ(a.at.get(), c.at) << c.what;
    }
}

// A shot keeps its launcher's side and kind when the launcher is gone, but no distance from it;
// with the lines off it carries nothing.
TEST_F(HitLineWorld, AShotOutlivingItsLauncherKeepsItsSideAndKind) {
    k.place(ItemKind::MC_Canon, true, -14);
    auto* canon = k.world().findObjectOfType<game::MachineManager>();
    ASSERT_TRUE(canon);
    engine::GameObject* shot = engine::GameObject::create("shot");
    game::hits::rememberLauncher(shot, canon->gameObject());
    engine::destroy(&canon->gameObject());
    k.advance(0.1);
    game::Blance* head = piece(right, right->Head);
    {
        const game::hits::Scope by([&] { return game::hits::attackerOf(*shot); });
        head->TakeDamage(30, 0);
    }
    ASSERT_EQ(hitLines().size(), 1u);
    const std::string line = hitLines().front();
    EXPECT_EQ(line.substr(0, line.find(" Head")), "hit Left isCanon Right isRagdoll_Xam");
    EXPECT_EQ(line.substr(line.rfind(' ') + 1), "-");

    game::hits::setEnabled(false);
    engine::GameObject* quiet = engine::GameObject::create("quiet shot");
    game::hits::rememberLauncher(quiet, *left->stabbing);
    EXPECT_EQ(quiet->getComponent<game::ShotOrigin>(), nullptr);
}

}  // namespace
