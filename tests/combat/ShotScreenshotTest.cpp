/*
 * Sets up eight kinds of gun per side, lets them fire for 1.75 simulated seconds and counts
 * coloured pixels in the offscreen picture. The guns stand at x = -8 and 8 and only the middle
 * strip is counted, so their own pictures add nothing. The counts are totals per side, so they do
 * not show that each kind is visible.
 */
#include <cstdlib>

#include "CombatFixture.h"
#include "content/combat/GunKit.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

using K = game::ItemTypeRanged;

// Guns of both sides fire at each other: the picture shows projectiles in flight in their side's
// colours (green from the left, red from the right). RAGFIELD_SHOT_PNG names a file to keep it.
TEST_F(CombatTest, ProjectilesInFlightShowTheirSidesColours) {
    constexpr int kW = 640, kH = 360;
    auto& render = world.system<engine::RenderSystem>();
    render.useOffscreen(kW, kH);
    auto* camGo = engine::GameObject::create("Main Camera");
    camGo->setTag("MainCamera");
    camGo->transform().setPosition({0, 4.5f});
    auto* cam = camGo->addComponent<engine::Camera>();
    cam->setOrthographicSize(5);
    cam->setBackground({0.12f, 0.14f, 0.2f, 1});
    ground();
    for (auto [t, who] : {std::pair{game::tag::FighterLeft, "L"}, std::pair{game::tag::FighterRight, "R"}})
        engine::GameObject::create(std::string("Fighter") + who)->setTag(std::string(t));

    const K kinds[] = {K::Piston, K::Rocket, K::Bow, K::Magic, K::Machine, K::Javalin, K::Stone, K::Sniper};
    int row = 0;
    for (K kind : kinds) {
        for (bool left : {true, false}) {
            auto* item = engine::GameObject::create("Item");
            item->setLayer(left ? game::layer::WeaponLeft : game::layer::WeaponRight);
            // Right guns sit half a unit higher than the left ones of the same row, so facing guns
            // do not line up: row 2 has the left one at y = 2.8 and the right one at 3.3.
            item->transform().setPosition({left ? -8.f : 8.f, 0.8f + 1.0f * row + (left ? 0 : 0.5f)});
            if (!left) item->transform().setLocalScale({-1, 1});
            // Kinematic bodies are not pulled down by gravity, so the guns keep their rows.
            item->addComponent<engine::Rigidbody2D>()->setBodyType(engine::BodyType::Kinematic);
            auto* sr = item->addComponent<engine::SpriteRenderer>();
            sr->setSprite(engine::Sprite::create(engine::Texture2D::create(40, 10, {90, 90, 100}), 50));
            content::GunParts parts = content::addGun(*item, kind, left);
            // These fields are set by hand before Battle() is called, since no fighter picks the
            // item up here.
            parts.gun->RangGun->direction = 1;
            parts.gun->RangGun->isPicked = true;
            parts.gun->time = 0.45f;
            parts.gun->Battle();
        }
        ++row;
    }
    seconds(1.75);
    frames(1);

    int green = 0, red = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            engine::Color32 c = render.pixel(x, y);
            // Only the middle of the field: away from the guns themselves.
            if (x < kW / 5 || x > kW * 4 / 5) continue;
            // The grey guns pass neither test: {90, 90, 100} has g below 150 and r below 170.
            if (c.g > 150 && c.r < 120 && c.b < 140) ++green;
            if (c.r > 170 && c.g < 110 && c.b < 110) ++red;
        }
    EXPECT_GT(green, 30) << "Left projectiles in flight";
    EXPECT_GT(red, 30) << "Right projectiles in flight";
    if (const char* keep = std::getenv("RAGFIELD_SHOT_PNG")) { EXPECT_TRUE(render.saveScreenshot(keep)); }
}
