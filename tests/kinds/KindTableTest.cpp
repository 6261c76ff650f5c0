// Every placeable kind in a scripted battle, read back from its `hit` lines: each ranged kind hits
// beyond arm's reach, each melee kind hits, each armour set and shield lands its bonus, each machine
// hits fighters walking at it and a machine of its kind, the hazards hurt, the dragon burns, the
// horse carries its rider, and a sample of random battles ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "KindRun.h"
#include "combat/ArmorManager.h"
#include "combat/PetManager.h"
#include "combat/ShieldManager.h"
#include "content/fighters/FighterTuning.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/CharacterController.h"
#include "state/ItemKinds.h"

namespace {

using game::ItemKind;
using kinds::Hit;
using kinds::KindRun;

// Farther from its attacker than any bare hand or blade reaches (a fighter stands 8 units tall;
// the longest melee reach is 7).
constexpr float kBeyondReach = 8;
constexpr double kFetch = 3;
constexpr double kBattleLimit = 40;

std::string flagOf(ItemKind k) { return std::string(game::itemKind(k).flagName); }
std::string handlerOf(ItemKind k) { return std::string(game::itemKind(k).handler); }

// "Rang_Pistol" + Left -> "Rang_Pistol_Left": the parameter names the tests are listed by.
std::string caseName(ItemKind k, bool left) { return handlerOf(k) + "_" + kinds::sideName(left); }
float toward(bool left) { return left ? -1.f : 1.f; }  // the sign of x on that side

template <class P>
std::string nameOf(const ::testing::TestParamInfo<P>& info) {
    return info.param.name();
}

// ------------------------------------------------------------------ ranged

struct SideCase {
    ItemKind kind;
    bool left;
    std::string name() const { return caseName(kind, left); }
};
void PrintTo(const SideCase& c, std::ostream* os) { *os << c.name(); }

std::vector<SideCase> bothSides(std::initializer_list<ItemKind> kinds) {
    std::vector<SideCase> v;
    for (ItemKind k : kinds)
        for (bool left : {true, false}) v.push_back({k, left});
    return v;
}

class RangedKind : public ::testing::TestWithParam<SideCase> {};

// The gun lies behind its fighter, as a player drops it by mistake; the enemy stands 14 away.
TEST_P(RangedKind, HitsAnEnemyBeyondArmsReach) {
    const SideCase c = GetParam();
    const float s = toward(c.left);
    KindRun k;
    k.place(ItemKind::Ragdoll_Xam, c.left, 6 * s);
    k.place(ItemKind::Ragdoll_Xam, !c.left, -8 * s);
    k.place(c.kind, c.left, 8 * s, 2);
    k.fetch(kFetch);
    k.battle();
    const std::string side = kinds::sideName(c.left), enemy = kinds::sideName(!c.left), gun = flagOf(c.kind);
    auto atRange = [&](const Hit& h) {
        return h.side == side && h.source == gun && h.targetSide == enemy && h.dist && *h.dist > kBeyondReach;
    };
    EXPECT_TRUE(k.runUntil(kBattleLimit, [&] { return k.anyHit(atRange); })) << k.tail();
}

INSTANTIATE_TEST_SUITE_P(Kinds, RangedKind,
                         ::testing::ValuesIn(bothSides(
                             {ItemKind::Rang_Bow, ItemKind::Rang_Cross, ItemKind::Rang_Flame, ItemKind::Rang_Javalin,
                              ItemKind::Rang_Machine, ItemKind::Rang_Magic, ItemKind::Rang_Ninja, ItemKind::Rang_Pistol,
                              ItemKind::Rang_Rifle, ItemKind::Rang_Rocket, ItemKind::Rang_Shotgun,
                              ItemKind::Rang_Sniper, ItemKind::Rang_Sonic, ItemKind::Rang_Stone, ItemKind::Rang_Tesla,
                              ItemKind::Rang_XM25})),
                         nameOf<SideCase>);

// A thrown weapon comes down on every fighter kind, the slim Bambo too, standing where a throw is
// made from (12 apart: the throw leaves as the enemy walks in).
struct ThrowAt {
    ItemKind thrown, thrower, target;
    std::string name() const { return handlerOf(thrown) + "_" + handlerOf(thrower) + "_at_" + handlerOf(target); }
};
void PrintTo(const ThrowAt& c, std::ostream* os) { *os << c.name(); }

std::vector<ThrowAt> throwCases() {
    std::vector<ThrowAt> v;
    for (ItemKind t : {ItemKind::Rang_Javalin, ItemKind::Rang_Stone, ItemKind::Rang_Ninja})
        for (ItemKind thrower : {ItemKind::Ragdoll_Xam, ItemKind::Bambo_Xam})
            for (ItemKind target : {ItemKind::Ragdoll_Xam, ItemKind::Android_Xam, ItemKind::Bambo_Xam})
                v.push_back({t, thrower, target});
    return v;
}

class ThrownKind : public ::testing::TestWithParam<ThrowAt> {};

TEST_P(ThrownKind, HitsEveryFighterKind) {
    const ThrowAt c = GetParam();
    KindRun k;
    k.place(c.thrower, true, -6);
    k.place(c.target, false, 6);
    k.place(c.thrown, true, -8, 2);
    k.fetch(kFetch);
    k.battle();
    const std::string thrown = flagOf(c.thrown);
    auto hit = [&](const Hit& h) { return h.side == "Left" && h.source == thrown && h.targetSide == "Right"; };
    EXPECT_TRUE(k.runUntil(kBattleLimit, [&] { return k.anyHit(hit); })) << k.tail();
}

INSTANTIATE_TEST_SUITE_P(Kinds, ThrownKind, ::testing::ValuesIn(throwCases()), nameOf<ThrowAt>);

// ------------------------------------------------------------------ melee

class MeleeKind : public ::testing::TestWithParam<SideCase> {
protected:
    // The weapon falls onto its fighter, who takes it; the enemy is bare-handed.
    void play(KindRun& k, const std::function<bool(KindRun&)>& done) {
        const SideCase c = GetParam();
        const float s = toward(c.left);
        k.place(ItemKind::Ragdoll_Xam, c.left, 5 * s);
        k.place(ItemKind::Ragdoll_Xam, !c.left, -5 * s);
        k.place(c.kind, c.left, 5 * s, 4);
        k.fetch(kFetch);
        k.battle();
        k.runUntil(kBattleLimit, [&] { return done(k); });
    }
    std::string side() const { return kinds::sideName(GetParam().left); }
    std::string weapon() const { return flagOf(GetParam().kind); }
};

TEST_P(MeleeKind, HitsTheEnemy) {
    const std::string enemy = kinds::sideName(!GetParam().left);
    auto onEnemy = [&](const Hit& h) { return h.side == side() && h.source == weapon() && h.targetSide == enemy; };
    KindRun k;
    play(k, [&](KindRun& r) { return r.anyHit(onEnemy); });
    EXPECT_TRUE(k.anyHit(onEnemy)) << k.tail();
}

// Taking it, and fighting with it, it never touches a piece of its own side.
TEST_P(MeleeKind, NeverHurtsItsHolder) {
    auto onOwnSide = [&](const Hit& h) { return h.source == weapon() && h.targetSide == side(); };
    KindRun k;
    play(k, [](KindRun& r) { return r.won(); });
    EXPECT_FALSE(k.anyHit(onOwnSide)) << k.tail();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, MeleeKind,
    ::testing::ValuesIn(bothSides({ItemKind::Stab_Woon, ItemKind::Stab_Arbiter, ItemKind::Stab_Axe,
                                   ItemKind::Stab_Cerberus, ItemKind::Stab_ChainSword, ItemKind::Stab_ChainSaw,
                                   ItemKind::Stab_Hammer, ItemKind::Stab_Knife, ItemKind::Stab_LightBlue,
                                   ItemKind::Stab_LightRed, ItemKind::Stab_Mace, ItemKind::Stab_Pike,
                                   ItemKind::Stab_PowerPan, ItemKind::Stab_Scissors, ItemKind::Stab_Shovel,
                                   ItemKind::Stab_Stormbreaker, ItemKind::Stab_Sword})),
    nameOf<SideCase>);

// Against an enemy dragon instead, from the first blow on: a pet takes the weapon's damage too.
class MeleeOnPet : public MeleeKind {};

TEST_P(MeleeOnPet, HurtsAnEnemyPet) {
    const SideCase c = GetParam();
    const float s = toward(c.left);
    KindRun k;
    k.place(ItemKind::Ragdoll_Xam, c.left, 5 * s);
    k.place(ItemKind::Pet_Dragon, !c.left, -8 * s);
    k.place(c.kind, c.left, 5 * s, 4);
    k.fetch(kFetch);
    k.battle();
    const std::string enemy = kinds::sideName(!c.left), dragon = flagOf(ItemKind::Pet_Dragon);
    auto onPet = [&](const Hit& h) {
        return h.side == side() && h.source == weapon() && h.targetSide == enemy && h.targetKind == dragon;
    };
    EXPECT_TRUE(k.runUntil(kBattleLimit, [&] { return k.anyHit(onPet); })) << k.tail();
}

// The chain sword and the cerberus stay solid when gripped, and a solid blow spares machines and
// pets: every other kind.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MeleeOnPet,
    ::testing::ValuesIn(bothSides({ItemKind::Stab_Woon, ItemKind::Stab_Arbiter, ItemKind::Stab_Axe,
                                   ItemKind::Stab_ChainSaw, ItemKind::Stab_Hammer, ItemKind::Stab_Knife,
                                   ItemKind::Stab_LightBlue, ItemKind::Stab_LightRed, ItemKind::Stab_Mace,
                                   ItemKind::Stab_Pike, ItemKind::Stab_PowerPan, ItemKind::Stab_Scissors,
                                   ItemKind::Stab_Shovel, ItemKind::Stab_Stormbreaker, ItemKind::Stab_Sword})),
    nameOf<SideCase>);

// ------------------------------------------------------------------ armour and shields

class WornKind : public ::testing::TestWithParam<SideCase> {};

// The bonus the item gives, read from its template.
int bonusOf(KindRun& k, ItemKind kind, bool left) {
    const auto& row = game::itemKind(kind);
    engine::GameObject* item =
        k.world().instantiate(engine::Template(std::string(left ? row.leftTemplate : row.rightTemplate)), {0, -50});
    if (!item) return -1;
    int bonus = -1;
    if (auto* a = item->getComponent<game::ArmorManager>()) bonus = a->healthy;
    if (auto* sh = item->getComponent<game::ShieldManager>()) bonus = sh->healthy;
    engine::destroy(item);
    return bonus;
}

float baseHealth(const std::string& piece) {
    for (int p = 0; p < game::kBodyPartCount; ++p)
        if (piece == content::bodyPartName(static_cast<game::BodyPart>(p)))
            return content::fighterTuning().kind(content::FighterKindId::Ragdoll).pieces[p].healthy;
    return -1;
}

// The wearer is bare-handed, its enemy holds a sword: the first blow on each piece shows the piece's
// health above its own by the bonus (every piece gets it, once).
TEST_P(WornKind, LandsItsBonusOnEveryPiece) {
    const SideCase c = GetParam();
    const float s = toward(c.left);
    KindRun k;
    const int bonus = bonusOf(k, c.kind, c.left);
    ASSERT_GT(bonus, 0);
    k.place(ItemKind::Ragdoll_Xam, c.left, 5 * s);
    k.place(ItemKind::Ragdoll_Xam, !c.left, -5 * s);
    k.place(c.kind, c.left, 5 * s, 4);
    k.place(ItemKind::Stab_Sword, !c.left, -5 * s, 4);
    k.fetch(kFetch);
    k.battle();
    const std::string side = kinds::sideName(c.left);
    auto onWearer = [&](const Hit& h) { return h.targetSide == side; };
    auto piecesHit = [&] {
        std::set<std::string> pieces;
        for (const Hit& h : k.hits())
            if (onWearer(h)) pieces.insert(h.piece);
        return pieces.size();
    };
    k.runUntil(kBattleLimit, [&] { return piecesHit() >= 3 || k.won(); });
    ASSERT_GT(piecesHit(), 0u) << k.tail();
    std::map<std::string, bool> seen;
    for (const Hit& h : k.hits()) {
        if (!onWearer(h) || seen[h.piece]) continue;
        seen[h.piece] = true;
        EXPECT_EQ(h.health + h.damage, baseHealth(h.piece) + static_cast<float>(bonus)) << h.piece << "\n" << k.tail();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WornKind,
    ::testing::ValuesIn(bothSides({ItemKind::Armor_Miliki, ItemKind::Armor_Iron, ItemKind::Armor_Samurai,
                                   ItemKind::Armor_Persian, ItemKind::Armor_Star, ItemKind::Armor_Roman,
                                   ItemKind::Armor_Leather, ItemKind::Shield_Iron, ItemKind::Shield_Magic,
                                   ItemKind::Shield_Police, ItemKind::Shield_Power, ItemKind::Shield_Roman,
                                   ItemKind::Shield_Wooden})),
    nameOf<SideCase>);

// ------------------------------------------------------------------ machines

enum class Versus { Fighters, OwnKindAt12, OwnKindAt24 };

struct MachineCase {
    ItemKind kind;
    Versus versus;
    bool left;  // the side of the machine that must hit (either side against its own kind)
    std::string name() const {
        switch (versus) {
        case Versus::Fighters: return caseName(kind, left) + "_vsFighters";
        case Versus::OwnKindAt12: return handlerOf(kind) + "_vsOwnKindAt12";
        case Versus::OwnKindAt24: return handlerOf(kind) + "_vsOwnKindAt24";
        }
        return {};
    }
};

void PrintTo(const MachineCase& c, std::ostream* os) { *os << c.name(); }

std::vector<MachineCase> machineCases() {
    std::vector<MachineCase> v;
    for (ItemKind m :
         {ItemKind::MC_Ballisa, ItemKind::MC_Trebuechet, ItemKind::MC_Canon, ItemKind::MC_Hwacha, ItemKind::MC_Paner}) {
        v.push_back({m, Versus::Fighters, true});
        v.push_back({m, Versus::Fighters, false});
        v.push_back({m, Versus::OwnKindAt12, true});
        v.push_back({m, Versus::OwnKindAt24, true});
    }
    return v;
}

class MachineKind : public ::testing::TestWithParam<MachineCase> {};

// Two fighters walk at the machine from beyond its reach; or two machines of a kind face each
// other, and the pair ends in a win.
TEST_P(MachineKind, Hits) {
    const MachineCase c = GetParam();
    const std::string machine = flagOf(c.kind);
    KindRun k;
    if (c.versus == Versus::Fighters) {
        const float s = toward(c.left);
        k.place(c.kind, c.left, 12 * s);
        k.place(ItemKind::Ragdoll_Xam, !c.left, -18 * s);
        k.place(ItemKind::Ragdoll_Xam, !c.left, -22 * s);
        k.battle();
        const std::string side = kinds::sideName(c.left), enemy = kinds::sideName(!c.left);
        auto onFighter = [&](const Hit& h) {
            return h.side == side && h.source == machine && h.targetSide == enemy &&
                   h.targetKind == flagOf(ItemKind::Ragdoll_Xam);
        };
        EXPECT_TRUE(k.runUntil(kBattleLimit, [&] { return k.anyHit(onFighter); })) << k.tail();
        return;
    }
    const float half = c.versus == Versus::OwnKindAt12 ? 6 : 12;
    k.place(c.kind, true, -half);
    k.place(c.kind, false, half);
    k.battle();
    auto onMachine = [&](const Hit& h) { return h.source == machine && h.targetKind == machine; };
    EXPECT_TRUE(k.runUntil(kBattleLimit, [&] { return k.anyHit(onMachine); })) << k.tail();
    EXPECT_TRUE(k.runUntil(kBattleLimit, [&] { return k.won(); })) << k.tail();
}

INSTANTIATE_TEST_SUITE_P(Kinds, MachineKind, ::testing::ValuesIn(machineCases()), nameOf<MachineCase>);

// Two machines of a kind out of each other's reach, each with a trap or a mine lying in its way, or
// under it where it was tapped: hazards are for fighters, so the machines roll over them, stay
// upright and meet.
struct HazardInWay {
    ItemKind machine, hazard;
    float hazardAt;  // from each machine toward the other; 0: the machine was tapped onto it
    std::string name() const {
        return handlerOf(machine) + "_" + handlerOf(hazard) + (hazardAt == 0 ? "_Under" : "_Ahead");
    }
};
void PrintTo(const HazardInWay& c, std::ostream* os) { *os << c.name(); }

std::vector<HazardInWay> hazardCases() {
    std::vector<HazardInWay> v;
    for (ItemKind m :
         {ItemKind::MC_Ballisa, ItemKind::MC_Trebuechet, ItemKind::MC_Canon, ItemKind::MC_Hwacha, ItemKind::MC_Paner})
        for (ItemKind h : {ItemKind::MC_Trap, ItemKind::MC_Landmine}) v.push_back({m, h, 2});
    for (ItemKind h : {ItemKind::MC_Trap, ItemKind::MC_Landmine}) {
        v.push_back({ItemKind::MC_Paner, h, 0});
        v.push_back({ItemKind::MC_Canon, h, 0});
    }
    return v;
}

class MachineOverHazard : public ::testing::TestWithParam<HazardInWay> {};

TEST_P(MachineOverHazard, StillMeetsTheEnemyMachine) {
    const HazardInWay c = GetParam();
    constexpr float kApart = 20;  // from the centre: 40 apart, beyond every machine's reach
    KindRun k;
    for (bool left : {true, false}) k.place(c.hazard, left, toward(left) * (kApart - c.hazardAt));
    k.advance(1);
    for (bool left : {true, false}) k.place(c.machine, left, toward(left) * kApart, c.hazardAt == 0 ? 3 : 1);
    k.battle();
    const std::string machine = flagOf(c.machine);
    auto onMachine = [&](const Hit& h) { return h.source == machine && h.targetKind == machine; };
    EXPECT_TRUE(k.runUntil(kBattleLimit, [&] { return k.anyHit(onMachine); })) << k.tail();
}

INSTANTIATE_TEST_SUITE_P(Kinds, MachineOverHazard, ::testing::ValuesIn(hazardCases()), nameOf<HazardInWay>);

// ------------------------------------------------------------------ hazards, dragon, fighters

class HazardKind : public ::testing::TestWithParam<SideCase> {};

// A hazard on the way of a fighter walking to its enemy: it hurts, and belongs to no side.
TEST_P(HazardKind, HurtsAFighterWalkingOverIt) {
    const SideCase c = GetParam();
    const float s = toward(c.left);
    KindRun k;
    k.place(ItemKind::Ragdoll_Xam, c.left, 9 * s);
    k.place(ItemKind::Ragdoll_Xam, !c.left, -9 * s);
    k.place(c.kind, c.left, 4 * s);
    k.fetch(1);
    k.battle();
    const std::string hazard = flagOf(c.kind), side = kinds::sideName(c.left);
    auto hurt = [&](const Hit& h) { return h.side == "-" && h.source == hazard && h.targetSide == side; };
    EXPECT_TRUE(k.runUntil(kBattleLimit, [&] { return k.anyHit(hurt); })) << k.tail();
}

INSTANTIATE_TEST_SUITE_P(Kinds, HazardKind, ::testing::ValuesIn(bothSides({ItemKind::MC_Trap, ItemKind::MC_Landmine})),
                         nameOf<SideCase>);

class DragonFire : public ::testing::TestWithParam<SideCase> {};

// The dragon against an enemy fighter that walks into its flame (kind Ragdoll), or an enemy dragon
// within reach (kind Dragon): the flame burns it, and the battle ends.
TEST_P(DragonFire, BurnsAnEnemyWithinReach) {
    const SideCase c = GetParam();
    const float s = toward(c.left);
    KindRun k;
    k.place(ItemKind::Pet_Dragon, c.left, 6 * s);
    k.place(c.kind, !c.left, -4 * s);
    k.battle();
    const std::string side = kinds::sideName(c.left), enemy = kinds::sideName(!c.left),
                      dragon = flagOf(ItemKind::Pet_Dragon);
    auto burnt = [&](const Hit& h) {
        return h.side == side && h.source == dragon && h.targetSide == enemy && h.targetKind == flagOf(c.kind);
    };
    EXPECT_TRUE(k.runUntil(kBattleLimit, [&] { return k.anyHit(burnt); })) << k.tail();
    EXPECT_TRUE(k.runUntil(2 * kBattleLimit, [&] { return k.won(); })) << k.tail();
}

INSTANTIATE_TEST_SUITE_P(Kinds, DragonFire,
                         ::testing::ValuesIn(bothSides({ItemKind::Ragdoll_Xam, ItemKind::Pet_Dragon})),
                         [](const ::testing::TestParamInfo<SideCase>& info) {
                             return "vs" + handlerOf(info.param.kind) + "_" + kinds::sideName(info.param.left);
                         });

class FighterKind : public ::testing::TestWithParam<SideCase> {};

// Bare-handed against a Ragdoll: its blows land as `hand`.
TEST_P(FighterKind, HitsBareHanded) {
    const SideCase c = GetParam();
    const float s = toward(c.left);
    KindRun k;
    k.place(c.kind, c.left, 4 * s);
    k.place(ItemKind::Ragdoll_Xam, !c.left, -4 * s);
    k.battle();
    const std::string side = kinds::sideName(c.left), enemy = kinds::sideName(!c.left);
    auto blow = [&](const Hit& h) { return h.side == side && h.source == "hand" && h.targetSide == enemy; };
    EXPECT_TRUE(k.runUntil(kBattleLimit, [&] { return k.anyHit(blow); })) << k.tail();
}

INSTANTIATE_TEST_SUITE_P(Kinds, FighterKind,
                         ::testing::ValuesIn(bothSides({ItemKind::Ragdoll_Xam, ItemKind::Android_Xam,
                                                        ItemKind::Bambo_Xam})),
                         nameOf<SideCase>);

// ------------------------------------------------------------------ the horse

game::CharacterController* leftFighter(KindRun& k) {
    for (game::CharacterController* c : k.world().findObjectsOfType<game::CharacterController>())
        if (c->isPlayer_Left) return c;
    return nullptr;
}

// A Left fighter takes the horse lying at its feet and rides it toward an enemy 26 away: the horse
// moves, and its rider, seated, goes with it.
TEST(HorseKind, CarriesItsRiderForward) {
    KindRun k;
    k.place(ItemKind::Ragdoll_Xam, true, -20);
    k.place(ItemKind::Ragdoll_Xam, false, 6);
    k.place(ItemKind::Pet_Horse, true, -20, 3);
    k.fetch(kFetch);
    ASSERT_EQ(k.run().countPrefix("take Left isRagdoll_Xam isHorse"), 1) << k.tail();
    game::CharacterController* rider = leftFighter(k);
    auto* horse = k.world().findObjectOfType<game::PetManager>();
    ASSERT_TRUE(rider && horse && rider->Body1);
    k.battle();
    const float riderFrom = rider->Body1->position().x, horseFrom = horse->transform().position().x;
    k.advance(6);
    EXPECT_TRUE(rider->isPetMounts);
    EXPECT_GT(horse->transform().position().x - horseFrom, 4);
    EXPECT_GT(rider->Body1->position().x - riderFrom, 4);
}

// ------------------------------------------------------------------ random battles

// The kinds a random battle draws from: everything a tap places.
std::vector<ItemKind> placeableKinds() {
    std::vector<ItemKind> v;
    for (const game::ItemKindInfo& row : game::itemKinds())
        if (row.placement != game::Placement::Never && row.group != game::ItemGroup::Fighter) v.push_back(row.kind);
    return v;
}

class RandomBattle : public ::testing::TestWithParam<int> {};

// One to four fighters a side and up to six other kinds anywhere, by seed: the battle ends.
TEST_P(RandomBattle, EndsWithAWin) {
    const int seed = GetParam();
    KindRun k(static_cast<uint64_t>(seed));
    const std::vector<ItemKind> others = placeableKinds();
    constexpr ItemKind kFighters[] = {ItemKind::Ragdoll_Xam, ItemKind::Android_Xam, ItemKind::Bambo_Xam};
    for (bool left : {true, false}) {
        const int n = engine::Random::range(1, 5);
        for (int f = 0; f < n; ++f)
            k.place(kFighters[engine::Random::range(0, 3)], left, toward(left) * engine::Random::range(3.f, 25.f));
    }
    const int items = engine::Random::range(1, 7);
    for (int i = 0; i < items; ++i) {
        const bool left = engine::Random::range(0, 2) == 0;
        k.place(others[engine::Random::range(0, static_cast<int>(others.size()))], left,
                toward(left) * engine::Random::range(3.f, 25.f), 3);
    }
    k.fetch(kFetch);
    k.battle();
    EXPECT_TRUE(k.runUntil(120, [&] { return k.won(); })) << k.tail();
}

INSTANTIATE_TEST_SUITE_P(Kinds, RandomBattle, ::testing::Range(1, 9),
                         [](const ::testing::TestParamInfo<int>& info) { return "seed" + std::to_string(info.param); });

}  // namespace
