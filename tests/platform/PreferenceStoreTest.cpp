/*
 * Drives PreferenceStore through its file: setters change values in memory, save() writes them,
 * and a new store on the same path loads them in its constructor. Damage is made by rewriting the
 * file between two stores, and the store's reports are read from captured stderr. After an earlier
 * save a damaged file is restored from the last saved values; with nothing to restore from, it is
 * set aside and the store starts empty.
 */
#include "engine/platform/PreferenceStore.h"

#include <climits>
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "support/TempFolder.h"

using engine::PreferenceStore;

class PreferenceStoreTest : public ::testing::Test {
protected:
    TempFolder folder;
    // Built from `folder`, so it must stay declared after it. The file itself does not exist until
    // a test saves or writes it.
    std::filesystem::path file = folder / "prefs.json";

    // Saves a store with known values, as a previous run would have.
    void saveKnownValues() {
        PreferenceStore s(file);
        s.setInt("sound", 0);
        s.setFloat("volume", 0.25f);
        s.setString("name", "Bambo");
        // A failed ASSERT leaves only this helper, not the test that called it, so the test would
        // run on without the known values.
        ASSERT_TRUE(s.save());
    }
    static void expectKnownValues(const PreferenceStore& s) {
        // The default 1 differs from the saved 0, so a lost key cannot pass for a saved one.
        EXPECT_EQ(s.getInt("sound", 1), 0);
        EXPECT_FLOAT_EQ(s.getFloat("volume"), 0.25f);
        EXPECT_EQ(s.getString("name"), "Bambo");
    }
};

TEST_F(PreferenceStoreTest, ValuesSurviveASaveAndAReload) {
    {
        PreferenceStore s(file);
        EXPECT_FALSE(s.hasKey("a"));
        EXPECT_EQ(s.getInt("a", 7), 7);
        s.setInt("min", INT_MIN);
        s.setInt("max", INT_MAX);
        s.setFloat("real", -1.5e-7f);
        s.setFloat("big", 3.0e38f);
        s.setString("text", "héllo \"quoted\"\n");
        s.setString("", "empty key");
        s.setInt("gone", 3);
        s.deleteKey("gone");
        // A change makes the store dirty and a successful save clears it; loading a good file
        // leaves it clear, as the last check shows.
        EXPECT_TRUE(s.dirty());
        ASSERT_TRUE(s.save());
        EXPECT_FALSE(s.dirty());
    }
    PreferenceStore s(file);
    EXPECT_EQ(s.getInt("min"), INT_MIN);
    EXPECT_EQ(s.getInt("max"), INT_MAX);
    // Compared exactly, with no tolerance: the file must carry enough digits to give back the same
    // float.
    EXPECT_EQ(s.getFloat("real"), -1.5e-7f);
    EXPECT_EQ(s.getFloat("big"), 3.0e38f);
    EXPECT_EQ(s.getString("text"), "héllo \"quoted\"\n");
    EXPECT_EQ(s.getString(""), "empty key");
    EXPECT_FALSE(s.hasKey("gone"));
    EXPECT_FALSE(s.dirty());
}

TEST_F(PreferenceStoreTest, AKeyHoldsOneKindAtATime) {
    PreferenceStore s(file);
    s.setInt("k", 5);
    EXPECT_EQ(s.getFloat("k", -1), -1);
    EXPECT_EQ(s.getString("k", "def"), "def");
    // A new kind replaces the old one: the int 5 is gone, so getInt returns its default of -1.
    s.setString("k", "now a text");
    EXPECT_EQ(s.getInt("k", -1), -1);
    EXPECT_EQ(s.getString("k"), "now a text");
    ASSERT_TRUE(s.save());
    EXPECT_EQ(PreferenceStore(file).getString("k"), "now a text");
}

TEST_F(PreferenceStoreTest, ValuesThatCannotBeWrittenNeverSpoilTheFile) {
    PreferenceStore s(file);
    s.setFloat("r", 2.0f);
    testing::internal::CaptureStderr();
    // JSON has no number for NaN or infinity, so setFloat refuses both with an error and the
    // earlier 2.0 stays.
    s.setFloat("r", NAN);
    s.setFloat("r", INFINITY);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot be saved"), std::string::npos);
    EXPECT_EQ(s.getFloat("r"), 2.0f);
    // JSON text must be valid Unicode, and these two bytes are not. The save must still succeed,
    // but only the key's presence is checked, since the text may not come back byte for byte.
    s.setString("bad", std::string("\xff\xfe", 2));  // not UTF-8
    ASSERT_TRUE(s.save());
    PreferenceStore again(file);
    EXPECT_EQ(again.getFloat("r"), 2.0f);
    EXPECT_TRUE(again.hasKey("bad"));
}

TEST_F(PreferenceStoreTest, SaveCreatesTheFolderAndLeavesNoTemporaryFile) {
    PreferenceStore s(folder / "a" / "b" / "prefs.json");
    s.setInt("x", 1);
    ASSERT_TRUE(s.save());
    EXPECT_EQ(PreferenceStore(folder / "a" / "b" / "prefs.json").getInt("x"), 1);
    // Searches for .tmp anywhere in the name, because a suffix may follow it, as in
    // prefs.json.tmp.AbC123.
    for (auto& e : std::filesystem::directory_iterator(folder / "a" / "b"))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

TEST_F(PreferenceStoreTest, LeftoverTemporaryFileFromACrashedSaveIsIgnored) {
    saveKnownValues();
    // A save that died while writing leaves half a temporary file beside the real one.
    std::string whole = TempFolder::read(file);
    TempFolder::write(folder / "prefs.json.tmp.AbC123", whole.substr(0, whole.size() / 2));
    PreferenceStore s(file);
    expectKnownValues(s);
    s.setInt("sound", 1);
    ASSERT_TRUE(s.save());
    EXPECT_EQ(PreferenceStore(file).getInt("sound"), 1);
}

TEST_F(PreferenceStoreTest, TruncatedMainFileFallsBackToTheLastSavedValues) {
    saveKnownValues();
    std::string whole = TempFolder::read(file);
    // Keeps nothing, then half, then all but the last 3 bytes. The last is nearly whole, so only
    // its missing end gives it away.
    for (size_t keep : {size_t{0}, whole.size() / 2, whole.size() - 3}) {
        SCOPED_TRACE(keep);
        TempFolder::write(file, whole.substr(0, keep));
        // Capture must start before the store is built, because the constructor does the loading
        // and reporting.
        testing::internal::CaptureStderr();
        PreferenceStore s(file);
        std::string err = testing::internal::GetCapturedStderr();
        expectKnownValues(s);
        EXPECT_NE(err.find("restored the last saved settings"), std::string::npos) << err;
        // The damaged file is kept for a look, and the next save writes a whole one again.
        ASSERT_TRUE(s.save());
        expectKnownValues(PreferenceStore(file));
    }
    // One copy for each of the three truncations: they need different names, or a later one would
    // replace an earlier one.
    EXPECT_EQ(folder.countStartingWith("prefs.json.corrupt-"), 3);
}

TEST_F(PreferenceStoreTest, ARestoreFromTheBackupOutlivesARunThatNeverSaves) {
    saveKnownValues();
    TempFolder::write(file, "{\"format\": 1, \"ints\": {");
    testing::internal::CaptureStderr();
    { PreferenceStore restored(file); }  // the run crashes before it saves anything
    testing::internal::GetCapturedStderr();
    // The restoring store never called save(), so this load works only if the restore itself left
    // good values on disk.
    expectKnownValues(PreferenceStore(file));
}

TEST_F(PreferenceStoreTest, CorruptFileIsSetAsideAndDefaultsAreUsed) {
    struct Case {
        const char* why;
        std::string bytes;
    };
    // The junk has an explicit length of 10 (3 bytes and 7 letters) because a plain C string would
    // end at its leading zero byte. 4294967296 is 2^32, which would wrap to 0 in 32 bits, so it
    // must be refused, not cut down. 1e300 fits a double but not a float, whose largest value is
    // about 3.4e38.
    const Case cases[] = {
        {"not JSON", "{\"format\": 1, \"ints\": {\"a\": 1"},
        {"binary junk", std::string("\x00\x01\x02garbage", 10)},
        {"an array", "[1, 2, 3]"},
        {"no format", "{\"ints\": {\"a\": 1}}"},
        {"section of the wrong kind", "{\"format\": 1, \"ints\": [1]}"},
        {"integer out of range", "{\"format\": 1, \"ints\": {\"a\": 4294967296}}"},
        {"text where a number belongs", "{\"format\": 1, \"ints\": {\"a\": \"1\"}}"},
        {"real out of range", "{\"format\": 1, \"floats\": {\"a\": 1e300}}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new folder for each case, so no backup from an earlier save can be restored and the
        // count of set-aside files starts at zero.
        TempFolder fresh;
        const auto path = fresh / "prefs.json";
        TempFolder::write(path, c.bytes);
        testing::internal::CaptureStderr();
        PreferenceStore s(path);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(s.hasKey("a"));
        EXPECT_NE(err.find("[error] preferences file"), std::string::npos) << err;
        EXPECT_NE(err.find("starting from default settings"), std::string::npos) << err;
        EXPECT_FALSE(std::filesystem::exists(path));
        ASSERT_EQ(fresh.countStartingWith("prefs.json.corrupt-"), 1);
        // Runs before the save below, so the set-aside copy must be the folder's only content:
        // another file with different bytes would fail here too.
        for (auto& e : std::filesystem::directory_iterator(fresh.path))
            EXPECT_EQ(TempFolder::read(e.path()), c.bytes);  // set aside untouched
        s.setInt("a", 2);
        ASSERT_TRUE(s.save());
        EXPECT_EQ(PreferenceStore(path).getInt("a"), 2);
    }
}

TEST_F(PreferenceStoreTest, MissingFileStartsEmptyWithoutAnError) {
    testing::internal::CaptureStderr();
    PreferenceStore s(file);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(s.dirty());
    // With nothing to restore, opening a store writes nothing; the file first appears on a save.
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(PreferenceStoreTest, FailedSaveIsReportedAndKeepsTheValues) {
    struct Case {
        const char* what;
        std::function<void()> block;  // run after the store has loaded
        std::filesystem::path file;
    };
    const Case cases[] = {
        // A file where the folder should be, there from the start.
        {"path through a file", [] {}, folder / "blocker" / "prefs.json"},
        // The folder turns into a file after the store loaded: the write itself fails.
        {"folder gone", [&] { TempFolder::write(folder / "later", "x"); }, folder / "later" / "prefs.json"},
        {"memory only", [] {}, std::filesystem::path{}},
    };
    TempFolder::write(folder / "blocker", "x");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PreferenceStore s(c.file);
        // Must come after the store is built, so that the load still finds a usable path and
        // save() is the one to fail.
        c.block();
        s.setInt("x", 1);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(s.save());
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(err.find("not saved") != std::string::npos) << err;
        // The store must stay dirty after a failure, so that the change still counts as unsaved
        // and can be tried again.
        EXPECT_TRUE(s.dirty());
        EXPECT_EQ(s.getInt("x"), 1);
    }
}

// A file over the size a load reads is set aside unread, so a save never writes one: the last
// good file stays.
TEST_F(PreferenceStoreTest, ASaveTooLargeToReadBackIsRefusedAndTheFileKept) {
    saveKnownValues();
    {
        PreferenceStore s(file);
        // The value alone fills the limit, so the key and the JSON around it are sure to push the
        // file over.
        s.setString("huge", std::string(PreferenceStore::kMaxFileBytes, 'x'));
        testing::internal::CaptureStderr();
        EXPECT_FALSE(s.save());
        EXPECT_NE(testing::internal::GetCapturedStderr().find("over the limit"), std::string::npos);
        EXPECT_TRUE(s.dirty());
    }
    PreferenceStore again(file);
    expectKnownValues(again);
    EXPECT_FALSE(again.hasKey("huge"));
}
