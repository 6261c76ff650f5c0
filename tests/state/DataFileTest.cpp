// The game's data files when they cannot be read: the reader names the file and why, and the game
// goes on with its built-in values.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "support/BadFiles.h"
#include "support/TempFolder.h"
#include "content/GameData.h"
#include "content/combat/WeaponTuning.h"
#include "content/fighters/FighterTuning.h"
#include "content/items/ItemValues.h"
#include "content/machines/MachineValues.h"
#include "content/pets/PetValues.h"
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

// Every data file the game reads lazily, at the first placement that needs it, read from `path`.
struct LazyFile {
    const char* name;
    std::function<void(const std::string& path, std::vector<std::string>& errors)> load;
};
const LazyFile kLazyFiles[] = {
    {"weapons.json", [](auto& p, auto& e) { content::loadWeaponTuning(p, e); }},
    {"items.json", [](auto& p, auto& e) { content::items::loadItemValues(p, {}, e); }},
    {"machines.json", [](auto& p, auto& e) { content::machines::loadMachineValues(p, e); }},
    {"pets.json", [](auto& p, auto& e) { content::pets::loadPetValues(p, e); }},
    {"fighters.json", [](auto& p, auto& e) { content::loadFighterTuning(p, e); }},
};

// A folder or a FIFO where a data file belongs is one "cannot be read" error naming the file, at
// once: a FIFO is never waited on (it would hang the game at the first placement).
TEST(DataFile, AFolderOrFifoWhereADataFileBelongsCannotBeReadAndIsNeverWaitedOn) {
    for (const LazyFile& f : kLazyFiles) {
        for (bool fifo : {false, true}) {
            SCOPED_TRACE(std::string(f.name) + (fifo ? " as a FIFO" : " as a folder"));
            TempFolder folder;
            const std::string path = (folder / f.name).string();
            std::optional<FifoGuard> guard;
            if (fifo) {
                ASSERT_TRUE(guard.emplace(path).made());
            } else {
                std::filesystem::create_directory(path);
            }
            std::vector<std::string> errors;
            f.load(path, errors);
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0].rfind(path + ": cannot be read", 0), 0u) << errors[0];
            if (guard) { EXPECT_FALSE(guard->fired()) << "the FIFO was waited on"; }
        }
    }
}

}  // namespace
