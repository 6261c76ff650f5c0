// The one way the game opens its data and record files: only a regular file is read, nothing is
// ever waited on, and nothing larger than the limit is read into memory.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "support/BadFiles.h"
#include "support/TempFolder.h"
#include "engine/platform/RegularFile.h"

namespace {

// Each case puts one kind of thing at the path and reads it with a limit of 64 bytes. The limit is
// inclusive: 64 bytes come back whole, 65 are refused rather than cut short.
TEST(RegularFile, OnlyARegularFileWithinTheLimitIsRead) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        // An empty file is a success with an empty text; only nullopt means refusal.
        std::optional<std::string> text;  // none: refused
        const char* why = "";             // in the error
    };
    const Case cases[] = {
        {"a file", [](auto& p) { TempFolder::write(p, "{\"a\": 1}"); }, "{\"a\": 1}"},
        {"an empty file", [](auto& p) { TempFolder::write(p, ""); }, ""},
        {"a file of exactly the limit", [](auto& p) { TempFolder::write(p, std::string(64, 'x')); },
         std::string(64, 'x')},
        {"a link to a file",
         [](auto& p) {
             TempFolder::write(p.string() + ".real", "linked");
             // A link is judged by what it leads to: this one is read, while the one to /dev/zero
             // is refused.
             std::filesystem::create_symlink(p.string() + ".real", p);
         },
         "linked"},
        {"a file over the limit", [](auto& p) { TempFolder::write(p, std::string(65, 'x')); }, std::nullopt,
         "larger than 64 bytes"},
        {"a folder", [](auto& p) { std::filesystem::create_directory(p); }, std::nullopt, "not a regular file"},
        {"a device", [](auto& p) { std::filesystem::create_symlink("/dev/zero", p); }, std::nullopt,
         "not a regular file"},
        {"nothing", [](auto&) {}, std::nullopt, "No such file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so `make` finds nothing at the path.
        TempFolder folder;
        const auto path = folder / "data.json";
        c.make(path);
        std::string error;
        auto text = engine::regularFile::read(path, error, 64);
        EXPECT_EQ(text, c.text);
        if (!c.text) { EXPECT_NE(error.find(c.why), std::string::npos) << error; }
    }
}

// A plain open of a FIFO for reading or writing alone blocks until the other end is opened, so a
// wrong open could hang the test.
TEST(RegularFile, AFifoIsRefusedAtOnceForReadingAndForWriting) {
    TempFolder folder;
    FifoGuard fifo(folder / "data.json");
    ASSERT_TRUE(fifo.made());
    // O_CREAT changes nothing here, since the path already exists. On Linux O_RDWR opens a FIFO
    // without waiting, so that case shows the refusal goes by file type.
    for (int flags : {O_RDONLY, O_WRONLY | O_APPEND | O_CREAT, O_RDWR | O_APPEND | O_CREAT}) {
        SCOPED_TRACE(flags);
        std::string error;
        EXPECT_EQ(engine::regularFile::open(folder / "data.json", flags, error), -1);
        EXPECT_EQ(error, "not a regular file");
    }
    EXPECT_FALSE(fifo.fired()) << "the FIFO was waited on";
}

}  // namespace
