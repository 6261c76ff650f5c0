/*
 * Checks what the machine templates build and how machine values are read from JSON. The template
 * tests place machines on the floor, let physics settle them, and then inspect their fields,
 * joints, boxes and animator states, or render them and count pixels of their side's colour. The
 * value tests need no world: they pass text to the parser and compare the returned values with the
 * error list it fills.
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/GameData.h"

#include "MachineFixture.h"
#include "content/machines/MachineSprites.h"
#include "content/machines/MachineValues.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "fighters/CharacterController.h"

using content::machines::machineTemplateName;

// Every machine on both sides: its tag and layer, its aim point, every field its kind uses, its
// wheels on joints, its mirrored layout, and that it settles upright on its wheels with its box
// across a standing fighter's search line.
TEST_F(MachineTest, EveryTemplateCarriesWhatItsKindUsesAndStandsOnItsWheels) {
    floor();
    // A real fighter stands beside the machines only to supply the height of its Body3 after
    // settling. The box checks then follow the fighter template instead of a fixed number.
    game::CharacterController* probe =
        world.instantiate(content::fighterTemplateName(content::FighterKindId::Ragdoll, true), {-70, 0.02f})
            ->getComponent<game::CharacterController>();
    std::vector<std::pair<game::MachineManager*, bool>> all;
    float x = -60;
    for (MT k : kKinds)
        for (bool left : {true, false}) {
            // Ten machines 12 apart run from x = -60 to 48, clear of the probe at -70 and inside
            // the floor's half width of 80. They are left out of the side counts, which play no
            // part here.
            all.push_back({machine(k, left, x, false), left});
            x += 12;
        }
    // Machines are created above the floor, so wheel heights, tilt and the probe's height mean
    // something only after this wait.
    seconds(2);
    float searchY = probe->Body3->position().y;
    for (auto [m, left] : all) {
        ASSERT_NE(m, nullptr);
        SCOPED_TRACE(m->gameObject().name());
        engine::GameObject& root = m->gameObject();
        EXPECT_EQ(root.tag(), left ? game::tag::FighterLeft : game::tag::FighterRight);
        EXPECT_EQ(root.layer(), left ? game::layer::MachineLeft : game::layer::MachineRight);
        EXPECT_EQ(m->isLeft, left);
        // str holds the tag of the side the machine hunts, so it is the opposite of its own tag.
        EXPECT_EQ(m->str, left ? game::tag::FighterRight : game::tag::FighterLeft);
        // The streamed text is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(m->missingFields().empty()) << m->missingFields().front();
        ASSERT_GE(root.transform().childCount(), 2);
        EXPECT_EQ(root.transform().child(0)->gameObject().name(), "point");
        EXPECT_EQ(root.transform().child(1)->gameObject().name(), "Aim");
        // The launch point sits toward the enemy's half.
        float ahead = m->point->transform().position().x - root.transform().position().x;
        // Ahead is +x for Left and -x for Right, so the sign is flipped for Right before the
        // comparison.
        EXPECT_GT(left ? ahead : -ahead, 0);
        // Upright on the floor, wheels on joints and touching the ground.
        EXPECT_LT(std::fabs(engine::mathf::wrapAngle(root.transform().rotation())), 6.f);
        auto joints = root.getComponents<engine::WheelJoint2D>();
        EXPECT_GE(joints.size(), 2u);
        for (auto* j : joints) {
            ASSERT_NE(j->connectedBody(), nullptr);
            // The wheel's centre minus its radius is its lowest point, which should rest near the
            // floor's top at y = 0.
            float bottom = j->connectedBody()->position().y -
                           j->connectedBody()->getComponent<engine::CircleCollider2D>()->radius();
            EXPECT_NEAR(bottom, 0, 0.15f);
        }
        auto* box = root.getComponent<engine::BoxCollider2D>();
        // Top and bottom are the box centre plus and minus half its height. With a root at y = 2,
        // an offset of 0.5 and a height of 3 they would be 4 and 1. The search line must pass
        // between them, at least 0.3 below the top, or a standing fighter's search would miss the
        // machine.
        float top = root.transform().position().y + box->offset().y + box->size().y / 2;
        float low = root.transform().position().y + box->offset().y - box->size().y / 2;
        EXPECT_GT(top, searchY + 0.3f);
        EXPECT_LT(low, searchY);
        EXPECT_NE(m->audioShoot.get(), nullptr);
        EXPECT_EQ(m->driveSpeed, 100);
        EXPECT_EQ(m->driveTorque, 10000);
    }
}

TEST_F(MachineTest, TheAnimatedKindsHaveTheirStatesAndTheThrowReleasesBeforeOneSecond) {
    floor();
    auto* treb = machine(MT::Trebuchet, true, -10);
    auto* pz = machine(MT::Panzer, false, 10);
    frames(1);
    ASSERT_TRUE(treb->anim && pz->anim);
    EXPECT_TRUE(treb->anim->hasState(game::MachineManager::kThrowState));
    EXPECT_TRUE(pz->anim->hasState(game::MachineManager::kShotState));
    EXPECT_FALSE(treb->anim->enabled());
    EXPECT_FALSE(pz->anim->enabled());
    // Played by hand, the throw raises its release once, before the stone's reload at 1 s.
    enemy(false, {5, 3});
    int released = 0;
    // No battle is started, so the throw runs only because the animator is switched on and played
    // here. The handler counts releases: zero would mean the stone never leaves, and more than one
    // a repeated throw.
    treb->anim->bindEvent(game::MachineManager::kActionAnim, [&] { ++released; });
    treb->anim->setEnabled(true);
    treb->anim->play(game::MachineManager::kThrowState);
    // Stops just short of the reload, which comes 1 s after the throw begins.
    seconds(0.95);
    EXPECT_EQ(released, 1);
}

// A picture of every machine, Left on the left and Right on the right, with their wheels.
TEST_F(MachineTest, AllMachinesScreenshot) {
    floor();
    constexpr int kW = 1280, kH = 720;
    auto& render = world.system<engine::RenderSystem>();
    render.useOffscreen(kW, kH);
    auto* camGo = engine::GameObject::create("Main Camera");
    camGo->setTag("MainCamera");
    auto* cam = camGo->addComponent<engine::Camera>();
    // Taking the size as half the view's height, 24 units fill 720 pixels, or 30 pixels a unit,
    // and the view is about 42.7 units wide. Centred on -22 it spans roughly -43.3 to -0.7, which
    // holds the Left machines at -40 to -4. Right is the mirror image.
    cam->setOrthographicSize(12);
    cam->setBackground(engine::Color{0.55f, 0.7f, 0.85f, 1});
    std::vector<game::MachineManager*> placed;
    float xs[5] = {-36, -27, -18, -9, 0};
    for (bool left : {true, false})
        for (int k = 0; k < 5; ++k) placed.push_back(machine(kKinds[k], left, left ? xs[k] - 4 : 4 - xs[k], false));
    seconds(1.5);
    auto dir = std::filesystem::current_path() / "screenshots";
    std::filesystem::create_directories(dir);
    for (bool left : {true, false}) {
        camGo->transform().setPosition({left ? -22.f : 22.f, 9});
        frames(1);
        ASSERT_TRUE(render.saveScreenshot((dir / (left ? "machines_left.png" : "machines_right.png")).string()));
        // The side's colour shows on every machine of it.
        engine::Color32 ink = left ? engine::Color32{62, 168, 74} : engine::Color32{204, 54, 48};
        for (auto* m : placed) {
            // The other side's machines are outside this camera position, so their pixels cannot
            // be read from this picture.
            if (m->isLeft != left) continue;
            SCOPED_TRACE(m->gameObject().name());
            engine::Vec2 p = cam->worldToScreen(m->transform().position());
            int own = 0;
            // The window spans 60 pixels to either side of the projected root. Machines stand 9
            // units, about 270 pixels, apart, so a neighbour's colour stays out of the count.
            for (int y = static_cast<int>(p.y) - 60; y < p.y + 100; ++y)
                for (int x = static_cast<int>(p.x) - 60; x < p.x + 60; ++x) {
                    engine::Color32 c = render.pixel(x, y);
                    // Only exact matches count, so blended edge pixels add nothing.
                    own += c.r == ink.r && c.g == ink.g && c.b == ink.b;
                }
            EXPECT_GT(own, 20);
        }
    }
}

TEST(MachineValues, BadValuesKeepTheirDefaultsAndNameFileAndField) {
    std::vector<std::string> errors;
    // The text mixes good and bad entries. A rejected number falls back to its default, a valid
    // neighbour such as farValue is kept, and absent entries are reported as missing. One bad
    // field therefore does not discard the rest of its kind.
    auto v = content::machines::parseMachineValues(
        R"({"kinds": {"Ballista": {"Healthy": -1, "farValue": 20, "time": 0, "speed": 0}},
            "shots": {"Bolt": {"damage_Min": 50, "damage_Max": 10, "force": 1}},
            "str": {"Left": "", "Right": "Player_L"}, "motor": {"speed": 100}})",
        "m.json", errors);
    // Matches part of a message, so the checks fix the file and field path but leave the rest of
    // the wording free.
    auto has = [&](const std::string& s) {
        return std::any_of(errors.begin(), errors.end(), [&](auto& e) { return e.find(s) != std::string::npos; });
    };
    EXPECT_TRUE(has("m.json: kinds.Ballista.Healthy"));
    EXPECT_TRUE(has("m.json: kinds.Ballista.time"));
    EXPECT_TRUE(has("m.json: kinds.Trebuchet: missing"));
    EXPECT_TRUE(has("m.json: shots.Bolt.damage_Max: below"));
    EXPECT_TRUE(has("m.json: str.Left"));
    EXPECT_TRUE(has("m.json: motor.torque: missing"));
    EXPECT_EQ(v.kindOf("Ballista").Healthy, content::machines::KindValues{}.Healthy);
    EXPECT_EQ(v.kindOf("Ballista").farValue, 20);
    // A maximum below the minimum is raised to it: 50 and 10 become 50 and 50, so the range is
    // never reversed.
    EXPECT_EQ(v.shotOf("Bolt").damageMax, 50);
    EXPECT_EQ(v.strLeft, "Player_R");
    // Cleared so that the count below covers only the second parse. An array at the top level is
    // valid JSON of the wrong shape and must give one error, not one for each absent entry.
    errors.clear();
    content::machines::parseMachineValues("[1, 2]", "m.json", errors);
    ASSERT_EQ(errors.size(), 1u);
}

TEST(MachineValues, TheShippedFileIsComplete) {
    std::vector<std::string> errors;
    std::ifstream in(content::dataFolder() + "/machines.json");
    std::stringstream text;
    text << in.rdbuf();
    auto v = content::machines::parseMachineValues(text.str(), "machines.json", errors);
    // Any problem in the shipped file fails here, and the first message names the field. The
    // checks below pin the hunted tags, each the opposite side's, and the motor values that the
    // behaviour tests expect on the wheels.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(v.strLeft, "Player_R");
    EXPECT_EQ(v.strRight, "Player_L");
    EXPECT_EQ(v.motorSpeed, 100);
    EXPECT_EQ(v.motorTorque, 10000);
}
