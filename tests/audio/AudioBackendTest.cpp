/*
 * Runs the same clips through the null and the SDL back end and expects the same playing time in
 * frames from both. SDL's own "dummy" driver stands in for a sound card, and a driver name that
 * does not exist provokes the fall back to silence. The driver is chosen through an environment
 * variable, so it must be set before the windowed world is built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "content/audio/SoundRecipes.h"
#include "engine/audio/Synth.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {
// Sets SDL's audio driver for one test and puts the old value back.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        // Copied at once, because setenv may invalidate the pointer getenv returned.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (old_) setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
        else unsetenv("SDL_AUDIODRIVER");
    }

private:
    // Empty means the variable was not set at all, and the destructor then removes it again.
    std::optional<std::string> old_;
};

engine::EngineConfig windowed() {
    engine::EngineConfig c;
    c.headless = false;
    return c;
}

// Plays a one-shot and counts the frames it reports playing.
int framesPlaying(engine::World& world, std::shared_ptr<engine::AudioClip> clip) {
    auto* s = engine::GameObject::create("speaker")->addComponent<engine::AudioSource>();
    s->playOneShot(clip);
    int n = 0;
    // The cap of 600 frames, ten seconds, ends the loop for a source that never falls silent.
    while (s->isPlaying() && n < 600) {
        world.runFrame(1.0f / 60.0f);
        ++n;
    }
    return n;
}
}  // namespace

TEST(AudioBackend, DeviceAndNullBackEndsReportPlayingAlike) {
    content::registerSoundRecipes();
    auto clip = engine::Synth::make("fanfare");
    int headless = 0;
    {
        engine::World world;
        EXPECT_STREQ(world.system<engine::AudioSystem>().backendName(), "null");
        headless = framesPlaying(world, clip);
    }
    // Declared before the world, so the world is destroyed first, while the variable still holds.
    AudioDriver driver("dummy");
    engine::World world(windowed());
    EXPECT_STREQ(world.system<engine::AudioSystem>().backendName(), "sdl");
    EXPECT_EQ(framesPlaying(world, clip), headless);
    // A part of a frame counts as a whole one. The small subtraction absorbs rounding: a product a
    // hair above 6 would otherwise round up to 7.
    EXPECT_EQ(headless, static_cast<int>(std::ceil(clip->length() * 60 - 1e-4)));
}

TEST(AudioBackend, MissingDeviceLogsOneLineAndFallsBackToSilence) {
    content::registerSoundRecipes();
    AudioDriver driver("no-such-driver");
    // Capturing starts before the world is built, so that lines logged during its construction are
    // caught.
    testing::internal::CaptureStderr();
    engine::World world(windowed());
    auto& audio = world.system<engine::AudioSystem>();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_STREQ(audio.backendName(), "null");
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("no sound device"), std::string::npos);
    EXPECT_EQ(framesPlaying(world, engine::Synth::make("click")), 3);
}

// Headless, nothing hears a sound: its clip is never made, yet it plays as long on the game's clock.
// A sound device makes it the first time it plays it.
TEST(AudioBackend, AClipIsMadeOnlyWhenADevicePlaysIt) {
    int made = 0;
    // The length is given apart from the recipe, so the clip can be timed without running it.
    engine::Synth::registerRecipe("test_hum", 0.1, [&made] {
        ++made;
        engine::synth::Buffer b(0.1);
        engine::synth::tone(b, 0, 0.1, 220, 220, 1.0f, 0, 1e9);
        return b;
    });
    auto clip = engine::Synth::make("test_hum");
    ASSERT_NE(clip, nullptr);
    {
        engine::World world;
        EXPECT_EQ(framesPlaying(world, clip), 6);
        EXPECT_EQ(framesPlaying(world, clip), 6);
    }
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(clip->made());
    AudioDriver driver("dummy");
    engine::World world(windowed());
    EXPECT_EQ(framesPlaying(world, clip), 6);
    // The count also shows that the two headless plays left nothing made.
    EXPECT_EQ(made, 1);
}
