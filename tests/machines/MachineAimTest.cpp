// Each machine, with its real projectiles, hits what stands within its reach: a fighter near and
// far, and a machine of its own kind at 12 and at 24 apart (a shorter reach drives the last bit).
#include <algorithm>
#include <cmath>

#include "MachineFixture.h"
#include "combat/PetManager.h"
#include "content/pets/PetTemplates.h"
#include "state/ItemKinds.h"
#include "fighters/Blance.h"
#include "fighters/CharacterController.h"

namespace {

enum class Target { Fighter, Machine };

struct AimCase {
    game::MachineType kind;
    bool left;  // the shooter's side
    Target target;
    float gap;  // from the shooter's origin to the target's
};

std::string nameOf(game::MachineType k) {
    switch (k) {
    case game::MachineType::Ballista: return "Ballista";
    case game::MachineType::Trebuchet: return "Trebuchet";
    case game::MachineType::Canon: return "Canon";
    case game::MachineType::Hwacha: return "Hwacha";
    case game::MachineType::Panzer: return "Panzer";
    default: return "Other";
    }
}

float healthOf(game::CharacterController& c) {
    float h = 0;
    for (auto& o : c.body)
        if (o)
            if (auto* b = o->getComponent<game::Blance>()) h += b->healthy;
    return h;
}

}  // namespace

class MachineAim : public MachineTest, public ::testing::WithParamInterface<AimCase> {
protected:
    bool standInShots() const override { return false; }
};

TEST_P(MachineAim, HitsWhatStandsWithinItsReach) {
    const AimCase& c = GetParam();
    floor();
    float dir = c.left ? 1.f : -1.f;
    float x0 = -dir * c.gap / 2;
    game::MachineManager* shooter = machine(c.kind, c.left, x0);
    // Only the shooter is in the battle: the target stands (a fighter that never starts, a
    // machine whose battle never began) where it was put.
    game::CharacterController* fighter = nullptr;
    game::MachineManager* other = nullptr;
    if (c.target == Target::Fighter) {
        fighter = world
                      .instantiate(content::fighterTemplateName(content::FighterKindId::Ragdoll, !c.left),
                                   {x0 + dir * c.gap, 0.02f})
                      ->getComponent<game::CharacterController>();
    } else {
        other = machine(c.kind, !c.left, x0 + dir * c.gap);
    }
    seconds(1);
    const float before = fighter ? healthOf(*fighter) : other->Healthy;
    shooter->Battle();
    bool hit = false;
    for (int k = 0; k < 100 && !hit; ++k) {
        seconds(0.1);
        float now = fighter ? healthOf(*fighter) : other->Healthy;
        hit = now < before;
    }
    EXPECT_TRUE(hit) << "nothing it fired in 10 s hurt the " << (fighter ? "fighter" : "machine");
    EXPECT_GE(countPrefix("fire "), 1);
}

namespace {

std::vector<AimCase> aimCases() {
    std::vector<AimCase> out;
    for (auto kind : {game::MachineType::Ballista, game::MachineType::Trebuchet, game::MachineType::Canon,
                      game::MachineType::Hwacha, game::MachineType::Panzer})
        for (bool left : {true, false}) {
            // Fighters from close by to the edge of the shortest reach (22).
            for (float gap : {7.f, 13.f, 20.f}) out.push_back({kind, left, Target::Fighter, gap});
            for (float gap : {12.f, 24.f}) out.push_back({kind, left, Target::Machine, gap});
        }
    return out;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Cases, MachineAim, ::testing::ValuesIn(aimCases()), [](const auto& info) {
    const AimCase& c = info.param;
    return nameOf(c.kind) + (c.left ? "_Left_" : "_Right_") + (c.target == Target::Fighter ? "Fighter" : "Machine") +
           std::to_string(static_cast<int>(c.gap));
});

class ShotInMachine : public MachineTest, public ::testing::WithParamInterface<game::MachineType> {
protected:
    bool standInShots() const override { return false; }
};

// A shot that strikes a machine never shoves it about from inside (a bolt flies on through it, an
// arrow stops in it): the machine stays where it stood, whole or broken.
TEST_P(ShotInMachine, TheMachineStaysWhereItStood) {
    floor();
    for (bool whole : {true, false}) {
        SCOPED_TRACE(whole ? "whole" : "broken");
        float x = whole ? -30.f : 30.f;
        engine::Ref<game::MachineManager> shooter(machine(GetParam(), true, x - 6));
        engine::Ref<game::MachineManager> target(machine(GetParam(), false, x + 6));
        const float health = whole ? 100000.f : 1.f;
        target->Healthy = health;
        seconds(1);
        const engine::Vec2 at = target->transform().position();
        shooter->Battle();
        float worst = 0;
        bool struck = false;
        // Until a broken one goes, 3 s after it breaks.
        for (int k = 0; k < 6 * 60 && target; ++k) {
            frames(1);
            if (!target) break;
            struck = struck || target->Healthy < health;
            // A wreck may settle down off its wheels; shoved, it goes sideways or up.
            engine::Vec2 d = target->transform().position() - at;
            worst = std::max({worst, std::fabs(d.x), d.y});
        }
        EXPECT_TRUE(struck);
        EXPECT_LT(worst, 1.5f);
        if (shooter) engine::destroy(&shooter->gameObject());
        if (target) engine::destroy(&target->gameObject());
        frames(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ShotInMachine,
                         ::testing::Values(game::MachineType::Ballista, game::MachineType::Trebuchet,
                                           game::MachineType::Canon, game::MachineType::Hwacha,
                                           game::MachineType::Panzer),
                         [](const auto& info) { return nameOf(info.param); });

class ShotInDragon : public ShotInMachine {};

// The same for the dragon, a pet that stands on its side's machine layer.
TEST_P(ShotInDragon, TheDragonStaysWhereItStood) {
    content::pets::registerPets(world);
    floor();
    engine::Ref<game::MachineManager> shooter(machine(GetParam(), true, -12));
    const auto& kind = game::itemKind(game::ItemKind::Pet_Dragon);
    engine::Ref<game::PetManager> dragon(
        world.instantiate(std::string(kind.rightTemplate), {0, 0.02f})->getComponent<game::PetManager>());
    dragon->Healthy = 100000;
    seconds(1);
    const engine::Vec2 at = dragon->transform().position();
    shooter->Battle();
    float worst = 0;
    for (int k = 0; k < 6 * 60; ++k) {
        frames(1);
        worst = std::max(worst, engine::Vec2::distance(dragon->transform().position(), at));
    }
    EXPECT_LT(dragon->Healthy, 100000);
    EXPECT_LT(worst, 1.5f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ShotInDragon,
                         ::testing::Values(game::MachineType::Ballista, game::MachineType::Trebuchet,
                                           game::MachineType::Canon, game::MachineType::Hwacha,
                                           game::MachineType::Panzer),
                         [](const auto& info) { return nameOf(info.param); });
