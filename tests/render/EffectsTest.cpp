/*
 * Covers particle effects from preset to cleanup: a spawned one-shot burst ends by itself, while
 * an emitter with a rate goes on until it is deactivated. Frames and world time advance the
 * particles, and unknown preset names must fail visibly.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/core/Random.h"
#include "engine/render/Effects.h"

using namespace engine;

namespace {
// A game registers its presets at start-up; this one bursts and falls like blood.
ParticleSettings drops() {
    ParticleSettings s;
    s.count = 14;
    s.lifetime = 0.6f;
    s.speed = 3;
    s.spread = 360;
    s.rate = 5;  // a one-shot effect ignores it
    s.gravity = 9.8f;
    s.size = 0.08f;
    return s;
}
}  // namespace

TEST_F(RenderTest, EffectBurstsFallsAndDestroysItself) {
    Random::seed(7);
    int expected = Random::range(0, 1000000);
    // Seeding again replays the same sequence, so the draw at the end equals the expected number
    // only if nothing in between used this generator.
    Random::seed(7);

    Effects::registerPreset("Drops", drops());
    GameObject* go = Effects::spawn("Drops", {1, 2});
    Ref<GameObject> ref(go);
    auto* e = go->getComponent<ParticleEmitter>();
    ASSERT_TRUE(e);
    EXPECT_EQ(go->name(), "Drops");
    // Spawn clears the preset's rate of 5; continued emission would keep the effect from running
    // out.
    EXPECT_FLOAT_EQ(e->settings().rate, 0);
    frames(1);
    EXPECT_EQ(static_cast<int>(e->particles().size()), Effects::preset("Drops").count);
    float startY = 2;
    frames(10);
    float meanY = 0;
    for (auto& p : e->particles()) meanY += p.position.y;
    meanY /= static_cast<float>(e->particles().size());
    EXPECT_LT(meanY, startY) << "gravity pulls the burst down";

    // 0.6 s of lifetime plus 0.2 s of margin outlasts the last particle.
    world.advance(Effects::preset("Drops").lifetime + 0.2);
    EXPECT_FALSE(ref) << "the effect object is gone with its particles";
    EXPECT_EQ(Random::range(0, 1000000), expected) << "effects draw from their own random source";
}

TEST_F(RenderTest, EmitterWithARateKeepsEmittingAndDisablingClears) {
    auto* e = GameObject::create("Fire")->addComponent<ParticleEmitter>();
    ParticleSettings s;
    s.count = 0;
    s.rate = 60;
    s.lifetime = 10;
    e->setSettings(s);
    frames(30);
    // At 60 a second, 30 frames emit about 30 particles, and the 10 s lifetime keeps them from
    // expiring meanwhile.
    EXPECT_NEAR(static_cast<int>(e->particles().size()), 30, 1);
    e->gameObject().setActive(false);
    EXPECT_TRUE(e->particles().empty());
}

TEST_F(RenderTest, UnknownPresetIsAnError) {
    // Capturing has to start before the spawn, which writes the message checked below.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Effects::spawn("Confetti", {0, 0}), nullptr);
    EXPECT_EQ(Effects::preset("Confetti").count, ParticleSettings{}.count);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no effect preset named 'Confetti'"), std::string::npos);
    EXPECT_FALSE(Effects::hasPreset("Confetti"));
}
