#include "engine/audio/Synth.h"

#include "content/audio/SoundRecipes.h"
#include "content/items/ItemSounds.h"
#include "content/machines/MachineSounds.h"
#include "content/pets/PetSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Random.h"

using engine::Synth;

namespace {
float peak(const std::vector<float>& s) {
    float m = 0;
    for (float v : s) m = std::max(m, std::fabs(v));
    return m;
}
bool loops(const std::string& name) { return name.rfind("walk_", 0) == 0 || name == "fire"; }

// The game's recipes, as the game registers them at start-up.
class GameSounds : public ::testing::Test {
protected:
    static void SetUpTestSuite() { content::registerSoundRecipes(); }
};
}  // namespace

TEST_F(GameSounds, EveryNamedEffectIsAShortAudibleMonoClip) {
    const auto& names = Synth::names();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    for (const char* wanted :
         {"click", "drop", "fanfare", "hit_ragdoll", "hit_android", "hit_bambo", "walk_ragdoll", "walk_android",
          "walk_bambo", "item_use", "sword_swing", "gun_shot", "explosion", "arrow", "fire", "machine"})
        EXPECT_TRUE(Synth::has(wanted)) << wanted;
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        auto clip = Synth::make(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name(), name);
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_EQ(clip->frequency(), Synth::kSampleRate);
        EXPECT_GT(clip->length(), 0.02);
        EXPECT_LT(clip->length(), 1.5);
        const auto& s = clip->samples();
        EXPECT_GT(peak(s), 0.3f);
        EXPECT_LE(peak(s), 1.0f);
        for (float v : s) ASSERT_TRUE(std::isfinite(v));
        if (loops(name)) {
            // The seam of a loop jumps no more than the sound does from one sample to the next.
            float step = 0;
            for (size_t k = 1; k < s.size(); ++k) step = std::max(step, std::fabs(s[k] - s[k - 1]));
            EXPECT_LE(std::fabs(s.front() - s.back()), step);
        } else {
            // A one-shot starts and ends in silence, so it never pops.
            EXPECT_LT(std::fabs(s.front()), 0.01f);
            EXPECT_LT(std::fabs(s.back()), 0.01f);
        }
    }
}

// Each effect's length is known before its samples are made (playback clocks run on it): what its
// recipe makes must be as long as the length it was registered with.
TEST_F(GameSounds, EveryEffectIsAsLongAsItWasRegistered) {
    for (const auto& name : Synth::names()) {
        SCOPED_TRACE(name);
        auto clip = Synth::make(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(Synth::render(name).size(), clip->frames());
    }
}

TEST_F(GameSounds, EffectsDifferFromEachOther) {
    const auto& names = Synth::names();
    for (size_t i = 0; i < names.size(); ++i)
        for (size_t j = i + 1; j < names.size(); ++j) {
            const auto& a = Synth::make(names[i])->samples();
            const auto& b = Synth::make(names[j])->samples();
            if (a.size() != b.size()) continue;
            double diff = 0;
            for (size_t k = 0; k < a.size(); ++k) diff += std::fabs(a[k] - b[k]);
            EXPECT_GT(diff / a.size(), 0.01) << names[i] << " vs " << names[j];
        }
}

TEST_F(GameSounds, SameNameGivesTheSameClipAndLeavesTheGameRandomAlone) {
    engine::Random::seed(7);
    const int expected = engine::Random::range(0, 1000000);
    engine::Random::seed(7);
    auto a = Synth::make("explosion");
    auto b = Synth::make("explosion");
    EXPECT_EQ(a, b);
    Synth::make("fire");
    EXPECT_EQ(engine::Random::range(0, 1000000), expected);
}

TEST(Synth, UnknownNameIsAnError) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(Synth::make("kazoo"), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no sound effect named 'kazoo'"), std::string::npos);
    EXPECT_FALSE(Synth::has("kazoo"));
}

TEST(Synth, RegisteredRecipeIsMadeOnceAndAOneShotIsFadedAtBothEnds) {
    using namespace engine::synth;
    int made = 0;
    auto beep = [&made](double hz) {
        return [&made, hz] {
            ++made;
            Buffer b(0.1);
            tone(b, 0, 0.1, hz, hz, 1.0f, 0, 1e9, Shape::Square);
            normalize(b, 0.5f);
            return b;
        };
    };
    Synth::registerRecipe("test_beep", beep(440));
    EXPECT_TRUE(Synth::has("test_beep"));
    EXPECT_EQ(Synth::names().back(), "test_beep");
    auto a = Synth::make("test_beep");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Synth::make("test_beep"), a);
    EXPECT_EQ(made, 1) << "made at the first use, shared afterwards";
    EXPECT_EQ(a->frequency(), Synth::kSampleRate);
    EXPECT_NEAR(a->length(), 0.1, 1e-3);
    EXPECT_LT(std::fabs(a->samples().front()), 0.01f);
    EXPECT_LT(std::fabs(a->samples().back()), 0.01f);

    // Registered again: the new recipe replaces the old, keeping its place in the list.
    const size_t count = Synth::names().size();
    Synth::registerRecipe("test_beep", beep(660));
    EXPECT_EQ(Synth::names().size(), count);
    auto b = Synth::make("test_beep");
    EXPECT_NE(b, a);
    EXPECT_EQ(made, 2);

    // A loop is kept as made: the one-shot made by the same recipe differs only by its fades.
    Synth::registerRecipe("test_hum", beep(220), true);
    Synth::registerRecipe("test_hum_once", beep(220));
    auto hum = Synth::make("test_hum"), once = Synth::make("test_hum_once");
    ASSERT_TRUE(hum && once);
    ASSERT_EQ(hum->samples().size(), once->samples().size());
    const size_t n = hum->samples().size();
    EXPECT_EQ(hum->samples()[n / 2], once->samples()[n / 2]);
    float diff = 0;
    for (size_t k = n - 400; k < n; ++k) diff = std::max(diff, std::fabs(hum->samples()[k] - once->samples()[k]));
    EXPECT_GT(diff, 0.1f) << "the loop's end is not faded";
}

// The weapons', machines' and pets' own effects, registered beside the game's.
TEST(Synth, ItemMachineAndPetEffectsAreAsLongAsTheyWereRegistered) {
    content::items::registerItemSounds();
    content::machines::registerMachineSounds();
    content::pets::registerPetSounds();
    for (const auto& name : Synth::names()) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Synth::render(name).size(), Synth::make(name)->frames());
    }
}
