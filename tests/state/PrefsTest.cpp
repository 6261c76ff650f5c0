/*
 * Checks how preferences are keyed, stored, defaulted and reloaded, then the date, time and colour
 * helpers of the same class. The PrefsTest group runs over the fixture's world and its temporary
 * preference folder, and each test gets its own fixture. The PrefsDates and PrefsColours groups
 * need no world: the current time is passed in as an argument, so their results do not depend on
 * the clock. Tables of cases print the input that failed, since one loop covers many rows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "StateFixture.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "state/GameSettings.h"
#include "state/PrefsUtil.h"

using game::DateTime;
using game::GameSettings;
using game::PrefsUtil;

using PrefsTest = StateTest;

TEST_F(PrefsTest, KeysJoinNameSuffixAndIdentifierAndNeverMeet) {
    // The long form puts a dot before the suffix and an at sign before the identifier, the short
    // form uses a hash. The different separators keep a plain name apart from the same name with a
    // suffix.
    EXPECT_EQ(PrefsUtil::LongKey("sound", "settings"), "sound.settings@org.ragfield.game");
    EXPECT_EQ(PrefsUtil::ShortKey("sound"), "sound#org.ragfield.game");

    // The four writes share a name or a suffix with one another, so a key that lost either part
    // would let a later write replace an earlier one. Without the suffix, for example, the first
    // read would give 2 and not 1.
    PrefsUtil::SetSavedInt("a", 1, "s1");
    PrefsUtil::SetSavedInt("a", 2, "s2");
    PrefsUtil::SetSavedInt("b", 3, "s1");
    PrefsUtil::SetInt("a", 4);
    EXPECT_EQ(PrefsUtil::GetSavedInt("a", 0, "s1"), 1);
    EXPECT_EQ(PrefsUtil::GetSavedInt("a", 0, "s2"), 2);
    EXPECT_EQ(PrefsUtil::GetSavedInt("b", 0, "s1"), 3);
    EXPECT_EQ(PrefsUtil::GetInt("a", 0), 4);
    // Nothing was written under s3, so the default comes back. It is -7 because no stored value
    // could be mistaken for it.
    EXPECT_EQ(PrefsUtil::GetSavedInt("a", -7, "s3"), -7);
}

TEST_F(PrefsTest, FreshInstallDefaults) {
    // With nothing stored these flags are on while the integers are 0, so a missing flag must not
    // be treated like a stored 0, which reads as off.
    EXPECT_TRUE(GameSettings::IsSoundOn());
    EXPECT_TRUE(GameSettings::IsMusicOn());
    EXPECT_TRUE(GameSettings::IsSavedFlagA());
    EXPECT_TRUE(GameSettings::IsSavedFlagB());
    EXPECT_TRUE(GameSettings::IsSavedFlagC());
    EXPECT_EQ(GameSettings::GetTutorialDone(), 0);
    EXPECT_EQ(GameSettings::GetSelectedMap(), 0);
    EXPECT_EQ(GameSettings::GetSavedValueF(), 0);
    EXPECT_EQ(GameSettings::GetSavedText(), GameSettings::kDefaultSavedText);
}

// A stored flag is on only when it equals 1. The values 2 and -1 read as off, although a plain
// conversion to bool would make them true.
TEST_F(PrefsTest, FlagsReadOnOnlyForAStoredOne) {
    struct Case {
        const char* what;
        bool store;
        int value;
        bool on;
    };
    const Case cases[] = {{"absent", false, 0, true},
                          {"1", true, 1, true},
                          {"0", true, 0, false},
                          {"2", true, 2, false},
                          {"-1", true, -1, false}};
    for (const Case& c : cases) {
        // The rows share their keys, so each starts by removing them. The absent row then holds
        // wherever it stands in the table.
        engine::PlayerPrefs::deleteKey(PrefsUtil::LongKey(GameSettings::kSound.name, GameSettings::kSound.suffix));
        engine::PlayerPrefs::deleteKey(PrefsUtil::ShortKey("flag"));
        engine::PlayerPrefs::deleteKey(PrefsUtil::LongKey("flag", "sfx"));
        if (c.store) {
            // The value goes in as an integer because a bool setter could not store 2 or -1. The
            // same number is then read through a game setting, a short key and a long key.
            PrefsUtil::SetSavedInt(GameSettings::kSound.name, c.value, GameSettings::kSound.suffix);
            PrefsUtil::SetInt("flag", c.value);
            PrefsUtil::SetSavedInt("flag", c.value, "sfx");
        }
        EXPECT_EQ(GameSettings::IsSoundOn(), c.on) << c.what;
        EXPECT_EQ(PrefsUtil::GetSavedFlag("flag", true), c.on) << c.what;
        EXPECT_EQ(PrefsUtil::GetSavedBool("flag", true, "sfx"), c.on) << c.what;
    }
    // An absent flag takes the caller's default.
    EXPECT_FALSE(PrefsUtil::GetSavedBool("nothing", false, "sfx"));
    EXPECT_FALSE(PrefsUtil::GetSavedFlag("nothing", false));
}

TEST_F(PrefsTest, WritesAreSavedAndSurviveARestart) {
    GameSettings::SetSound(false);
    GameSettings::SetSelectedMap(7);
    GameSettings::SetTutorialDone(-3);  // integers are stored as they are
    GameSettings::SetSavedText("hello");
    PrefsUtil::SetDouble("ratio", 0.1);
    // The same name is stored under a long and a short key, and each needs its own delete call.
    PrefsUtil::SetSavedString("gone", "x", "s");
    PrefsUtil::SetString("gone", "y");
    PrefsUtil::DeleteSavedKey("gone", "s");
    PrefsUtil::DeleteKey("gone");
    // This drops the world and builds another over the same folder. No separate save call comes
    // before it, so the setters and deletes must be enough by themselves.
    boot();
    EXPECT_FALSE(GameSettings::IsSoundOn());
    EXPECT_EQ(GameSettings::GetSelectedMap(), 7);
    EXPECT_EQ(GameSettings::GetTutorialDone(), -3);
    EXPECT_EQ(GameSettings::GetSavedText(), "hello");
    // The comparison is exact on purpose: 0.1 kept as a float would come back as about
    // 0.1000000015 and fail.
    EXPECT_EQ(PrefsUtil::GetDouble("ratio", 0), 0.1);
    // A delete is saved too: the values stay gone after the restart.
    EXPECT_FALSE(PrefsUtil::HasSavedKey("gone", "s"));
    EXPECT_FALSE(PrefsUtil::HasKey("gone"));
}

TEST_F(PrefsTest, StringsTakeTheSuffixSecond) {
    PrefsUtil::SetSavedString("name", "value", "suffix");
    // The string getter takes the suffix before the default, while the number getters take the
    // default first. Swapped strings would still compile, so the order needs this check.
    EXPECT_EQ(PrefsUtil::GetSavedString("name", "suffix", "default"), "value");
    EXPECT_EQ(PrefsUtil::GetSavedString("name", "other", "default"), "default");
    PrefsUtil::SetSavedFloat("f", 2.5f, "s");
    EXPECT_EQ(PrefsUtil::GetSavedFloat("f", 0, "s"), 2.5f);
    // A value saved as a float can be read as a double under the same key. 2.5 has an exact binary
    // form, so no rounding enters the comparison.
    EXPECT_EQ(PrefsUtil::GetSavedDouble("f", 0, "s"), 2.5);
    EXPECT_EQ(PrefsUtil::GetSavedDouble("missing", 1.25, "s"), 1.25);
}

TEST_F(PrefsTest, MusicChangeTellsItsSubscribers) {
    GameSettings::SetMusic(false);  // no subscriber: stored, nothing else
    EXPECT_FALSE(GameSettings::IsMusicOn());
    int told = 0;
    auto id = GameSettings::OnMusicChanged.add([&] { ++told; });
    GameSettings::SetMusic(true);
    // The handler refers to a local variable while the event is static, so it must be removed
    // before the test returns. Otherwise a later music change would write to a dead variable.
    GameSettings::OnMusicChanged.remove(id);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(GameSettings::IsMusicOn());
}

TEST_F(PrefsTest, ReachabilityFollowsThePlatform) {
    PrefsUtil util;
    for (bool reachable : {true, false}) {
        engine::Application::setReachabilityOverride(reachable);
        EXPECT_EQ(PrefsUtil::IsInternetAvailable(), reachable);
        EXPECT_EQ(util.IsInternetReachable(), reachable);
    }
    // The override is set through a static call and not through this fixture, so it is cleared
    // here to keep it from reaching other tests.
    engine::Application::setReachabilityOverride(std::nullopt);
}

TEST_F(PrefsTest, TextColourIsSetOnlyFromAColourText) {
    auto* label = engine::GameObject::create("label")->addComponent<engine::Text>();
    // White is a known start: the refused text must leave it, and the accepted one must change it
    // to black.
    label->setColor(engine::Color::white());
    EXPECT_FALSE(PrefsUtil::SetTextColor(*label, "#zz"));
    EXPECT_EQ(label->color(), engine::Color::white());
    EXPECT_TRUE(PrefsUtil::SetTextColor(*label, "#000000"));
    EXPECT_EQ(label->color(), engine::Color::black());
}

TEST(PrefsDates, EarlierDayComparesWholeDates) {
    const DateTime today{2024, 2, 10, 12, 0, 0};
    struct Case {
        const char* date;
        bool earlier;
    };
    // Only the date counts, so neither midnight nor 23:59:59 of the same day is earlier than noon.
    // The slash form puts the month first: 02/09/2024 is 9 February and therefore earlier. A text
    // that is no valid date gives false, even 2024-02-09 25:00, whose day alone would be earlier.
    const Case cases[] = {
        {"2024-02-09", true},          {"2024-02-10", false}, {"2024-02-10 23:59:59", false},
        {"2024-03-05", false},  // a smaller day of a later month is not earlier
        {"2024-01-20", true},   // a larger day of an earlier month is
        {"2023-12-31T08:30:00", true}, {"2025-01-01", false}, {"02/09/2024 10:00", true},
        {"2024-02-30", false},         {"not a date", false}, {"", false},
        {"2024-02-09 25:00", false},
    };
    for (const Case& c : cases) EXPECT_EQ(PrefsUtil::IsEarlierDay(c.date, today), c.earlier) << c.date;
}

TEST(PrefsDates, SecondsUntilCountsAheadPlusTwo) {
    const DateTime now{2024, 2, 10, 12, 30, 15};
    // From 12:30:15 to 12:30:25 is 10 seconds, plus 2 gives 12.
    EXPECT_EQ(PrefsUtil::SecondsUntil(12, 30, 25, now), 12);
    EXPECT_EQ(PrefsUtil::SecondsUntil(13, 0, 0, now), 29 * 60 + 45 + 2);
    // The extra 2 is added only to a time still ahead. An equal or past time gives 0 and is not
    // carried over to the next day.
    EXPECT_EQ(PrefsUtil::SecondsUntil(12, 30, 15, now), 0);
    EXPECT_EQ(PrefsUtil::SecondsUntil(8, 0, 0, now), 0);
}

TEST(PrefsDates, AddMinutesCarriesIntoHoursAndDays) {
    struct Case {
        DateTime from;
        float minutes;
        DateTime to;
    };
    // Seconds and fractions of a minute are dropped: 10:50:33 plus 20 gives 11:10:00, and 10:05
    // plus 59.9 gives 11:04. Negative minutes go back, and a NaN leaves the time unchanged.
    const Case cases[] = {
        {{2024, 2, 10, 10, 50, 33}, 20, {2024, 2, 10, 11, 10, 0}},
        {{2024, 2, 10, 10, 0, 0}, 30, {2024, 2, 10, 10, 30, 0}},
        {{2024, 2, 10, 10, 5, 0}, 59.9f, {2024, 2, 10, 11, 4, 0}},
        {{2024, 2, 10, 23, 50, 0}, 15, {2024, 2, 11, 0, 5, 0}},
        {{2024, 2, 29, 23, 59, 0}, 1, {2024, 3, 1, 0, 0, 0}},
        {{2024, 12, 31, 22, 0, 0}, 180, {2025, 1, 1, 1, 0, 0}},
        {{2024, 2, 10, 10, 0, 0}, -90, {2024, 2, 10, 8, 30, 0}},
        {{2024, 2, 10, 10, 7, 0}, NAN, {2024, 2, 10, 10, 7, 0}},
    };
    for (const Case& c : cases) {
        DateTime got = PrefsUtil::AddMinutes(c.from, c.minutes);
        EXPECT_EQ(got, c.to) << c.from.hour << ":" << c.from.minute << " + " << c.minutes << " -> " << got.day << " "
                             << got.hour << ":" << got.minute;
    }
}

TEST(PrefsColours, HtmlColourTexts) {
    struct Case {
        const char* text;
        bool ok;
        engine::Color32 c;
    };
    // Three digits are doubled, so 0f0 becomes 00ff00. Eight digits carry the alpha last, here hex
    // 44, which is 68; without it alpha is 255. Names ignore case, and a text of five digits is
    // refused.
    const Case cases[] = {
        {"#FF0000", true, {255, 0, 0, 255}},
        {"#0f0", true, {0, 255, 0, 255}},
        {"#11223344", true, {17, 34, 51, 68}},
        {"red", true, {255, 0, 0, 255}},
        {"Blue", true, {0, 0, 255, 255}},
        {"#12345", false, {}},
        {"#GG0000", false, {}},
        {"", false, {}},
        {"nocolour", false, {}},
    };
    for (const Case& c : cases) {
        auto parsed = PrefsUtil::ParseHtmlColor(c.text);
        // This must stop the test on a mismatch, because the next line reads the value out of the
        // optional.
        ASSERT_EQ(parsed.has_value(), c.ok) << c.text;
        if (c.ok) { EXPECT_EQ(engine::Color32(*parsed), c.c) << c.text; }
    }
}
