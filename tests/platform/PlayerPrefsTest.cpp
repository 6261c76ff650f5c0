/*
 * Runs the static PlayerPrefs calls against worlds that keep their data in a temporary folder, and
 * checks how the data folder is chosen. The calls work on the current World, so a second World on
 * the same folder stands for the next run of the game. The folder rules are tried by changing
 * environment variables, which are restored after each case.
 */
#include "engine/platform/PlayerPrefs.h"

#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/PreferenceSystem.h"
#include "support/TempFolder.h"

using engine::PlayerPrefs;

namespace {
// A chosen dataDir wins over the environment, which keeps these tests out of the user's own data
// folder.
engine::EngineConfig inFolder(const std::filesystem::path& p) {
    engine::EngineConfig c;
    c.dataDir = p.string();
    return c;
}

// Sets (or clears) an environment variable for one scope.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : name_(name) {
        // Copied at once, because setenv and unsetenv may invalidate the pointer from getenv.
        // `old_` stays nullopt if the variable was unset, so the destructor can tell that from one
        // set to an empty text.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~EnvVar() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the string literals used
    // here do.
    const char* name_;
    std::optional<std::string> old_;
};
}  // namespace

TEST(PlayerPrefs, SettingsPersistAcrossRunsInTheDataFolder) {
    TempFolder folder;
    {
        engine::World run(inFolder(folder.path));
        EXPECT_FALSE(PlayerPrefs::hasKey("map"));
        PlayerPrefs::setInt("map", 2);
        PlayerPrefs::setFloat("speed", 1.5f);
        PlayerPrefs::setString("who", "Android");
        EXPECT_TRUE(PlayerPrefs::save());
        PlayerPrefs::deleteKey("who");  // not saved: the end of the run saves it
    }
    EXPECT_TRUE(std::filesystem::exists(folder / engine::PreferenceStore::kFileName));
    engine::World next(inFolder(folder.path));
    EXPECT_EQ(PlayerPrefs::getInt("map"), 2);
    EXPECT_EQ(PlayerPrefs::getFloat("speed"), 1.5f);
    EXPECT_FALSE(PlayerPrefs::hasKey("who"));
    EXPECT_EQ(PlayerPrefs::getString("who", "none"), "none");
}

TEST(PlayerPrefs, TheStoreIsReadOnFirstUseNotWhenTheWorldStarts) {
    TempFolder folder;
    engine::World world(inFolder(folder.path));
    EXPECT_EQ(world.findSystem<engine::PreferenceSystem>(), nullptr);
    {
        // Written after the world started but before the first PlayerPrefs call. A store loaded
        // with the world would have missed this value.
        engine::PreferenceStore earlier(folder / engine::PreferenceStore::kFileName);
        earlier.setInt("tutorial", 1);
        ASSERT_TRUE(earlier.save());
    }
    EXPECT_EQ(PlayerPrefs::getInt("tutorial"), 1);
    EXPECT_NE(world.findSystem<engine::PreferenceSystem>(), nullptr);
}

TEST(PlayerPrefs, WithoutAWorldValuesStayInMemoryWithAnError) {
    // A world left alive by another test would take the value, so the test stops here if there is
    // one.
    ASSERT_EQ(engine::World::current(), nullptr);
    testing::internal::CaptureStderr();
    PlayerPrefs::setInt("x", 4);
    EXPECT_EQ(PlayerPrefs::getInt("x"), 4);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no world"), std::string::npos);
}

TEST(DataFolder, FollowsTheBaseDirectoryRules) {
    const std::string id = engine::Application::identifier();
    struct Case {
        const char* xdg;
        const char* home;
        std::string want;
    };
    const Case cases[] = {
        {"/xdg/data", "/home/p", "/xdg/data/" + id},
        {nullptr, "/home/p", "/home/p/.local/share/" + id},
        {"", "/home/p", "/home/p/.local/share/" + id},
        {"relative/data", "/home/p", "/home/p/.local/share/" + id},  // relative values are ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
        // Both guards end with the loop pass, so each case starts from the original environment.
        EnvVar xdg("XDG_DATA_HOME", c.xdg);
        EnvVar home("HOME", c.home);
        EXPECT_EQ(engine::dataFolder::user(id).string(), c.want);
        EXPECT_EQ(engine::dataFolder::of(engine::EngineConfig{}).string(), c.want);
        EXPECT_EQ(engine::dataFolder::of(inFolder("/chosen")).string(), "/chosen");
    }
}
