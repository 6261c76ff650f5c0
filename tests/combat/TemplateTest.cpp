/*
 * Checks the item templates of both sides: their parts, tags and layers, the types taken from the
 * content tables, the values parsed from items.json, the sounds and the drawn colours. Two helpers
 * pick the item kinds out of the game's kind table, and the first and last tests walk that list
 * for left and right. The parser test feeds good, bad and unreadable text to the same function and
 * checks the error list and, for the first two, the resulting values.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <map>
#include <set>

#include "ItemFixture.h"
#include "combat/ArmorManager.h"
#include "combat/Cerberus_Col.h"
#include "combat/LandMineCollider.h"
#include "combat/RangedManager.h"
#include "combat/ShieldManager.h"
#include "combat/StabbingManager.h"
#include "combat/TrapColider.h"
#include "content/items/ItemSounds.h"
#include "content/items/ItemValues.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

using game::ItemGroup;
using game::ItemKind;

namespace {

// Four groups count whole; of the remaining kinds only the trap and the landmine do.
bool isItem(const game::ItemKindInfo& k) {
    return k.group == ItemGroup::Melee || k.group == ItemGroup::Ranged || k.group == ItemGroup::Armor ||
           k.group == ItemGroup::Shield || k.kind == ItemKind::MC_Trap || k.kind == ItemKind::MC_Landmine;
}

// Returns pointers into the table behind game::itemKinds(), so that table has to outlive the list;
// the order is the table's.
std::vector<const game::ItemKindInfo*> itemKinds() {
    std::vector<const game::ItemKindInfo*> out;
    for (const auto& k : game::itemKinds())
        if (isItem(k)) out.push_back(&k);
    return out;
}

}  // namespace

TEST_F(ItemTest, EveryItemKindHasARealTemplateOnBothSides) {
    // Pins the number, so a kind added or dropped must be reflected here; the loop then makes 48 x
    // 2 = 96 items.
    ASSERT_EQ(itemKinds().size(), 48u);
    for (const auto* k : itemKinds())
        for (bool left : {true, false}) {
            SCOPED_TRACE(std::string(k->handler) + (left ? " L" : " R"));
            engine::GameObject* go = make(k->kind, left);
            ASSERT_NE(go, nullptr);
            EXPECT_EQ(go->name(), left ? k->leftTemplate : k->rightTemplate);
            EXPECT_TRUE(go->getComponent<engine::SpriteRenderer>()->sprite());
            EXPECT_TRUE(go->getComponent<engine::Rigidbody2D>());
            EXPECT_TRUE(go->getComponent<engine::BoxCollider2D>());
            bool hazard = k->group == ItemGroup::Machine;
            EXPECT_EQ(go->layer(), hazard ? game::layer::Hazard : game::layer::Item);
            switch (k->group) {
            case ItemGroup::Melee: {
                auto* sm = go->getComponent<game::StabbingManager>();
                ASSERT_TRUE(sm);
                EXPECT_EQ(go->tag(), left ? game::tag::MeleeItemLeft : game::tag::MeleeItemRight);
                EXPECT_GT(sm->damge_Max, sm->damge_Min);
                // What a pet struck before the first roll takes: never 0, one a roll could give.
                EXPECT_GE(sm->lastDamage(), sm->damge_Min);
                // The upper bound is excluded: with a range of 5 to 10, a first damage of 5 passes
                // and 10 fails.
                EXPECT_LT(sm->lastDamage(), sm->damge_Max);
                EXPECT_GT(sm->force, 0);
                auto* a = go->getComponent<engine::AudioSource>();
                ASSERT_TRUE(a);
                EXPECT_TRUE(a->clip());
                break;
            }
            case ItemGroup::Ranged:
                EXPECT_TRUE(go->getComponent<game::RangedManager>());
                EXPECT_TRUE(go->transform().find(content::items::kBulletSpawnPoint));
                EXPECT_EQ(go->tag(), left ? game::tag::RangedItemLeft : game::tag::RangedItemRight);
                break;
            case ItemGroup::Armor: {
                auto* am = go->getComponent<game::ArmorManager>();
                ASSERT_TRUE(am);
                EXPECT_GT(am->healthy, 0);
                int triggers = 0;
                // isTrigger() adds 0 or 1, so solid colliders may sit beside the trigger but a
                // second trigger fails.
                for (auto* c : go->getComponents<engine::BoxCollider2D>()) triggers += c->isTrigger();
                EXPECT_EQ(triggers, 1) << "a fighter reaches armour through its trigger";
                EXPECT_EQ(go->tag(), left ? game::tag::ArmorItemLeft : game::tag::ArmorItemRight);
                break;
            }
            case ItemGroup::Shield:
                ASSERT_TRUE(go->getComponent<game::ShieldManager>());
                EXPECT_GT(go->getComponent<game::ShieldManager>()->healthy, 0);
                EXPECT_EQ(go->tag(), left ? game::tag::ShieldItemLeft : game::tag::ShieldItemRight);
                break;
            default:
                EXPECT_TRUE(go->getComponent<game::TrapColider>() || go->getComponent<game::LandMineCollider>());
                EXPECT_EQ(go->tag(), game::tag::Untagged);
                break;
            }
            engine::destroy(go);
            frames(1);
        }
}

TEST_F(ItemTest, KindsMatchTheirRowsAndTheCerberusBitesOnlyOnceGripped) {
    for (const auto& row : content::items::meleeRows())
        EXPECT_EQ(make(row.kind, true)->getComponent<game::StabbingManager>()->itemTypeStabbing, row.type);
    for (const auto& row : content::items::rangedRows())
        EXPECT_EQ(make(row.kind, false)->getComponent<game::RangedManager>()->itemTypeRanged, row.type);
    for (const auto& row : content::items::armorRows())
        EXPECT_EQ(make(row.kind, true)->getComponent<game::ArmorManager>()->item, row.type);
    for (const auto& row : content::items::shieldRows())
        EXPECT_EQ(make(row.kind, true)->getComponent<game::ShieldManager>()->item, row.type);
    for (bool left : {true, false}) {
        engine::GameObject* c = make(ItemKind::Stab_Cerberus, left);
        engine::Transform* heads = c->transform().find(content::items::kCerberusHeads);
        ASSERT_TRUE(heads);
        // The bite component is already there with its damage, but on an inactive child, so it is
        // off at first.
        EXPECT_FALSE(heads->gameObject().activeInHierarchy());
        auto* bite = heads->gameObject().getComponent<game::Cerberus_Col>();
        ASSERT_TRUE(bite);
        EXPECT_EQ(bite->isLeft, left);
        EXPECT_GT(bite->Damage, 0);
    }
}

TEST_F(ItemTest, TheShippedValuesReadCleanAndBadValuesAreNamed) {
    // The parser is told which names to expect; that is how it can report melee.Knife as missing
    // when the text never mentions it.
    content::items::ItemKindNames names;
    for (const auto& r : content::items::meleeRows()) names.melee.emplace_back(r.name);
    for (const auto& r : content::items::armorRows()) names.armor.emplace_back(r.name);
    for (const auto& r : content::items::shieldRows()) names.shield.emplace_back(r.name);
    std::ifstream in(std::string(RAGFIELD_ASSETS_DIR) + "/data/items.json");
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> errors;
    auto v = content::items::parseItemValues(text.str(), "items.json", names, errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(v.trap.damage, 10);
    EXPECT_EQ(v.landMine.damage, 10);

    errors.clear();
    // Sword has its maximum 5 below its minimum 9, a damage of 3 outside both, and a force and
    // sound that are refused; Axe is complete except for its damage. The rest covers a wrong type,
    // an empty object, an array in place of an object, a half-filled trap and an absent landMine.
    const char* bad =
        R"({"melee": {"Sword": {"damageMin": 9, "damageMax": 5, "damage": 3, "force": -1, "sound": "boom"},
                                     "Axe": {"damageMin": 5, "damageMax": 10, "force": 1, "sound": "blade"}},
                          "cerberusBite": "x", "armor": {}, "shield": [], "trap": {"damage": 3}})";
    v = content::items::parseItemValues(bad, "items.json", names, errors);
    // Matches part of a message, so a check may name just the field's path and leave the wording
    // open.
    auto has = [&](const std::string& what) {
        return std::any_of(errors.begin(), errors.end(),
                           [&](const std::string& e) { return e.find(what) != std::string::npos; });
    };
    EXPECT_TRUE(has("items.json: melee.Sword.damageMax: below damageMin"));
    EXPECT_TRUE(has("melee.Sword.force"));
    EXPECT_TRUE(has("melee.Sword.sound"));
    EXPECT_TRUE(has("melee.Knife: missing"));
    EXPECT_TRUE(has("cerberusBite"));
    EXPECT_TRUE(has("armor.IronArmor: missing"));
    EXPECT_TRUE(has("shield: not an object"));
    EXPECT_TRUE(has("trap.force: missing"));
    EXPECT_TRUE(has("landMine: missing"));
    // The maximum 5 is raised to the minimum 9, which leaves 9 as the only value; the damage of 3
    // then lies outside and becomes 9 as well.
    EXPECT_EQ(v.meleeOf("Sword").damageMax, 9) << "a bad range falls back to one value";
    EXPECT_TRUE(has("melee.Sword.damage: outside damageMin..damageMax"));
    EXPECT_EQ(v.meleeOf("Sword").damage, 9) << "a first damage outside the range falls back to its minimum";
    EXPECT_TRUE(has("melee.Axe.damage: missing"));
    EXPECT_EQ(v.meleeOf("Axe").damage, 5) << "so does a missing one outside it";
    // The trap lacks its force, yet the damage given beside it is kept: one bad field does not
    // discard its neighbour.
    EXPECT_EQ(v.trap.damage, 3);
    errors.clear();
    content::items::parseItemValues("not json", "items.json", names, errors);
    // Unreadable text gives one error, not a missing entry for each name.
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(ItemTest, EverySoundNameMakesAClip) {
    for (const auto& name : content::items::itemSoundNames()) {
        auto clip = content::items::itemSound(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip->length(), 0.1);
    }
    for (const char* family : {"blade", "blunt", "saw", "light", "scissors"})
        EXPECT_TRUE(content::items::itemSound(content::items::meleeSoundName(family))) << family;
    // An unknown family gives an empty name instead of a default sound.
    EXPECT_EQ(content::items::meleeSoundName("boom"), "");
}

// All 48 kinds for both sides, drawn offscreen: every picture shows, in its side's colour. The
// picture is kept in the build folder to look at.
TEST_F(ItemTest, AllKindsDrawnForBothSidesShowTheirSidesColour) {
    constexpr int kW = 1280, kH = 720;
    auto& render = world.system<engine::RenderSystem>();
    render.useOffscreen(kW, kH);
    auto* camGo = engine::GameObject::create("Main Camera");
    camGo->setTag("MainCamera");
    camGo->transform().setPosition({0, 0});
    auto* cam = camGo->addComponent<engine::Camera>();
    // The picture is 36 units high at this size, so 720 pixels give 20 per unit and the width
    // spans x = -32 to 32, enough for columns from -29 to 29.
    cam->setOrthographicSize(18);
    cam->setBackground(engine::Color{0.55f, 0.7f, 0.85f, 1});

    auto kinds = itemKinds();
    std::vector<std::pair<engine::GameObject*, bool>> placed;
    // Left kinds on the left half, Right on the right, six to a row.
    for (bool left : {true, false})
        for (size_t i = 0; i < kinds.size(); ++i) {
            // The last kind, i = 47, falls in column 5, row 7, so x = -3 on the left or 29 on the
            // right, and y = 15.5 - 30.8 = -15.3.
            float x = (left ? -29.f : 3.f) + static_cast<float>(i % 6) * 5.2f;
            float y = 15.5f - static_cast<float>(i / 6) * 4.4f;
            engine::GameObject* go = make(kinds[i]->kind, left, {x, y});
            // Static bodies stay in their cells while the frames run, so the picture keeps the
            // grid laid out above.
            go->getComponent<engine::Rigidbody2D>()->setBodyType(engine::BodyType::Static);
            placed.emplace_back(go, left);
        }
    frames(2);
    auto dir = std::filesystem::current_path() / "screenshots";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(render.saveScreenshot((dir / "items_all_kinds.png").string()));

    auto ink = [](bool left) { return left ? engine::Color32{62, 168, 74} : engine::Color32{204, 54, 48}; };
    for (auto [go, left] : placed) {
        SCOPED_TRACE(go->name());
        engine::Vec2 p = cam->worldToScreen(go->transform().position());
        int own = 0, other = 0;
        // The box is 80 pixels square. Cells are 104 pixels apart across and 88 down, so
        // neighbouring boxes do not overlap.
        for (int y = static_cast<int>(p.y) - 40; y < p.y + 40; ++y)
            for (int x = static_cast<int>(p.x) - 40; x < p.x + 40; ++x) {
                if (x < 0 || y < 0 || x >= kW || y >= kH) continue;
                engine::Color32 c = render.pixel(x, y);
                // The match is exact, so blended edge pixels count for neither side.
                own += c == ink(left);
                other += c == ink(!left);
            }
        EXPECT_GT(own, 0) << "the side's colour shows";
        EXPECT_EQ(other, 0) << "no trace of the other side's colour";
    }
}
