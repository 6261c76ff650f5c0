#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/core/Random.h"
#include "engine/render/Effects.h"

using namespace engine;

TEST_F(RenderTest, EffectBurstsFallsAndDestroysItself) {
    Random::seed(7);
    int expected = Random::range(0, 1000000);
    Random::seed(7);

    GameObject* go = Effects::spawn(EffectPreset::Blood, {1, 2});
    Ref<GameObject> ref(go);
    auto* e = go->getComponent<ParticleEmitter>();
    ASSERT_TRUE(e);
    EXPECT_FLOAT_EQ(e->settings().rate, 0);
    frames(1);
    EXPECT_EQ(static_cast<int>(e->particles().size()), Effects::preset(EffectPreset::Blood).count);
    float startY = 2;
    frames(10);
    float meanY = 0;
    for (auto& p : e->particles()) meanY += p.position.y;
    meanY /= static_cast<float>(e->particles().size());
    EXPECT_LT(meanY, startY) << "gravity pulls the burst down";

    world.advance(Effects::preset(EffectPreset::Blood).lifetime + 0.2);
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
    EXPECT_NEAR(static_cast<int>(e->particles().size()), 30, 1);
    e->gameObject().setActive(false);
    EXPECT_TRUE(e->particles().empty());
}
