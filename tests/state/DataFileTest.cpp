// The game's data files when they cannot be read: the reader names the file and why, and the game
// goes on with its built-in values.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "support/TempFolder.h"
#include "content/GameData.h"
#include "content/fighters/FighterTuning.h"
#include "state/JsonFile.h"
#include "state/TextManager.h"

namespace {

// A file the process cannot read: as root a mode of 000 still reads, but the memory file of the
// process fails at its first byte.
std::string unreadableFile(const TempFolder& folder) {
    auto path = folder / "locked.json";
    TempFolder::write(path, "{}");
    std::filesystem::permissions(path, std::filesystem::perms::none);
    if (::access(path.c_str(), R_OK) != 0) return path.string();
    return "/proc/self/mem";
}

TEST(DataFile, AFolderOrAnUnreadableFileIsReportedByPath) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "texts.json");
    for (const std::string& path :
         {(folder / "texts.json").string(), unreadableFile(folder), (folder / "missing.json").string()}) {
        SCOPED_TRACE(path);
        nlohmann::json doc;
        std::string error;
        EXPECT_FALSE(game::readJsonObject(path, doc, error));
        EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
    }
}

TEST(DataFile, TheGameDataKeepsItsFallbacksWhenEveryFileIsAFolder) {
    TempFolder folder;
    for (const char* name : {"texts.json", "settings.json", "fighters.json"})
        std::filesystem::create_directory(folder / name);
    EXPECT_NO_THROW(content::loadGameData(folder.str()));
    // A text shows its field's name.
    EXPECT_EQ(content::gameData().texts.text.character, "character");
    EXPECT_FALSE(content::gameData().root.isShowAds);
    content::loadGameData(content::dataFolder());

    std::vector<std::string> errors;
    content::FighterTuning t;
    EXPECT_NO_THROW(t = content::loadFighterTuning((folder / "fighters.json").string(), errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind((folder / "fighters.json").string() + ": ", 0), 0u) << errors[0];
    EXPECT_EQ(t.kinds[0].pieces[0].healthy, content::defaultFighterTuning().kinds[0].pieces[0].healthy);

    errors.clear();
    t = content::loadFighterTuning(unreadableFile(folder), errors);
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
