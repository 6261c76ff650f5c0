/*
 * Checks wounds end to end, from a stab to the pixels on the screen. The scene is rendered
 * offscreen and scanned for the three wound colours before the hit, to prove they are absent, and
 * again after it. The second scan also counts matches that fall outside the hit piece's screen
 * box.
 */
#include <algorithm>
#include <cmath>

#include "WoundCanvasFixture.h"
#include "WoundFighterFixture.h"
#include "content/fighters/FighterTuning.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr int kView = 240;

struct Box {
    float x0, y0, x1, y1;
    // Allows one pixel of slack on each side for rounding at the sprite's edges.
    bool contains(int x, int y) const { return x >= x0 - 1 && x <= x1 + 1 && y >= y0 - 1 && y <= y1 + 1; }
};

// Where a sprite lands on the screen: the bounding box of its four corners.
Box screenBox(const engine::SpriteRenderer& r, const engine::Camera& cam) {
    engine::Vec2 corners[4];
    r.localCorners(corners);
    // Starts inside out, so the first corner replaces all four bounds.
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (auto& c : corners) {
        engine::Vec2 p = cam.worldToScreen(r.transform().transformPoint(c));
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

}  // namespace

// A wounded fighter drawn offscreen: the wound colours show, and only inside the hit piece.
TEST_F(WoundFighterTest, AWoundedFighterShowsItsWoundInsideThePiece) {
    auto& render = world.system<engine::RenderSystem>();
    render.useOffscreen(kView, kView);
    auto* camGo = engine::GameObject::create("Main Camera");
    camGo->setTag("MainCamera");
    camGo->transform().setPosition({0, 5});
    auto* cam = camGo->addComponent<engine::Camera>();
    cam->setOrthographicSize(6);
    cam->setBackground(engine::Color::black());

    auto* cc = place(Kind::Ragdoll, true, 0);
    frames(2);

    const auto& tuning = content::fighterTuning();
    // With a null outside it only counts and never touches strays; with a box, strays must be a
    // valid pointer already set to 0, since it is only added to.
    auto woundPixels = [&](const Box* outside, int* strays) {
        int n = 0;
        for (int y = 0; y < kView; ++y)
            for (int x = 0; x < kView; ++x) {
                engine::Color32 c = render.pixel(x, y);
                if (c == engine::Color32(tuning.red1a) || c == engine::Color32(tuning.red2a) ||
                    c == engine::Color32(tuning.red3a)) {
                    ++n;
                    if (outside && !outside->contains(x, y)) ++*strays;
                }
            }
        return n;
    };
    // Without this zero, pixels found later couldn't be put down to the stab.
    ASSERT_EQ(woundPixels(nullptr, nullptr), 0) << "the fighter's own art uses no wound colour";

    game::Blance* body2 = piece(cc, game::BodyPart::Body2);
    body2->TakeDamage_Stab(damageTo(body2, 1000), 0);  // its wound band
    // The hit must be drawn before the pixels are read, and the box is taken after this frame so
    // that it matches the pose on screen.
    frames(1);

    Box box = screenBox(*body2->getComponent<engine::SpriteRenderer>(), *cam);
    int strays = 0;
    int shown = woundPixels(&box, &strays);
    EXPECT_GT(shown, 40) << "the wound is visible";
    EXPECT_EQ(strays, 0) << "every wound pixel lies on the hit piece";
}
