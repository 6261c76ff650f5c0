// Settings come back from the backup whenever the main file is missing or bad, and nothing but a
// good load ever replaces a good backup.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempFolder.h"
#include "engine/platform/PreferenceStore.h"

using engine::PreferenceStore;

namespace {

class PrefsRecoveryTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::filesystem::path file = folder / "prefs.json";
    std::filesystem::path backup = folder / "prefs.json.bak";

    void saveKnownValues() {
        PreferenceStore s(file);
        s.setInt("sound", 0);
        s.setString("name", "Bambo");
        ASSERT_TRUE(s.save());
    }
    static void expectKnownValues(const PreferenceStore& s) {
        EXPECT_EQ(s.getInt("sound", 1), 0);
        EXPECT_EQ(s.getString("name"), "Bambo");
    }
};

// A run killed between removing the main file and writing it, or a main file that could not be
// written back on a full disk: the next start used to ignore the backup and then overwrite it.
TEST_F(PrefsRecoveryTest, AMissingMainFileIsRestoredFromTheBackupAndSaid) {
    saveKnownValues();
    std::filesystem::remove(file);
    testing::internal::CaptureStderr();
    {
        PreferenceStore s(file);
        std::string err = testing::internal::GetCapturedStderr();
        expectKnownValues(s);
        EXPECT_NE(err.find("restored the last saved settings from " + backup.string()), std::string::npos) << err;
        EXPECT_NE(err.find("was missing"), std::string::npos) << err;
    }
    // Written back at once, and the backup still holds the good values.
    ASSERT_TRUE(std::filesystem::exists(file));
    expectKnownValues(PreferenceStore(file));
    std::filesystem::remove(file);
    expectKnownValues(PreferenceStore(file));
}

TEST_F(PrefsRecoveryTest, AFirstStartWithNeitherFileIsQuiet) {
    testing::internal::CaptureStderr();
    PreferenceStore s(file);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(s.hasKey("sound"));
}

// A backup the store cannot read may be good: defaults are never saved over it.
TEST_F(PrefsRecoveryTest, AnUnreadableBackupIsNeverReplacedByDefaults) {
    saveKnownValues();
    std::filesystem::remove(file);
    std::filesystem::rename(backup, folder / "kept");
    std::filesystem::create_directory(backup);  // unreadable as a file
    {
        testing::internal::CaptureStderr();
        PreferenceStore s(file);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("it is kept"), std::string::npos) << err;
        EXPECT_FALSE(s.hasKey("sound"));
        s.setInt("sound", 1);
        ASSERT_TRUE(s.save());
    }
    EXPECT_TRUE(std::filesystem::is_directory(backup));
    EXPECT_EQ(PreferenceStore(file).getInt("sound"), 1);
}

// A corrupt backup holds nothing worth keeping: the next good save replaces it.
TEST_F(PrefsRecoveryTest, ACorruptBackupIsReplacedByTheNextSave) {
    TempFolder::write(backup, "{\"format\": 1, \"ints\": {");
    {
        testing::internal::CaptureStderr();
        PreferenceStore s(file);
        testing::internal::GetCapturedStderr();
        s.setInt("sound", 0);
        ASSERT_TRUE(s.save());
    }
    std::filesystem::remove(file);
    EXPECT_EQ(PreferenceStore(file).getInt("sound", 1), 0);
}

TEST_F(PrefsRecoveryTest, TemporaryFilesOfAKilledSaveAreRemovedAtTheNextStart) {
    saveKnownValues();
    for (const char* name : {"prefs.json.tmp.AbC123", "prefs.json.tmp.zz9", "prefs.json.bak.tmp.Qw3rty"})
        TempFolder::write(folder / name, "{\"fo");
    TempFolder::write(folder / "other.tmp.AbC123", "x");  // not ours
    PreferenceStore s(file);
    expectKnownValues(s);
    EXPECT_EQ(folder.countStartingWith("prefs.json.tmp."), 0);
    EXPECT_EQ(folder.countStartingWith("prefs.json.bak.tmp."), 0) << "the backup's save leaves them too";
    EXPECT_TRUE(std::filesystem::exists(folder / "other.tmp.AbC123"));
}

}  // namespace
