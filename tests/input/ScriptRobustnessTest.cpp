// Play scripts that are not plain text: folders, huge files, byte-order marks, control bytes and
// very long lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Script.h"
#include "common/RunGame.h"
#include "support/TempFolder.h"

using app::ScriptCommand;
using app::ScriptError;

using namespace std::string_literals;

namespace {

TEST(ScriptRobustness, AByteOrderMarkIsSkippedAndControlBytesAreNamed) {
    struct Case {
        std::string text;
        int badLine;  // 0: the script is good
        const char* mentions;
    };
    const Case cases[] = {
        {"\xEF\xBB\xBFwait 1\ntap 1 2\n", 0, ""},
        {"wait 1\r\ntap 1 2\r\n", 0, ""},
        {"wait 1\nwait\0 1\n"s, 2, "NUL byte"},
        {"wait 1\ntap 1 2\x01\n", 2, "control byte 0x01"},
        {"# fine\n\x1b[2Jwait 1\n", 2, "control byte 0x1B"},
        {"wait 1\rtap 1 2\n", 1, "control byte 0x0D"},
        {"click Btn\x7F\n", 1, "control byte 0x7F"},
        {"\xEF\xBB\xBF\xEF\xBB\xBFwait 1\n", 1, "unknown command"},  // only one mark is skipped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        std::vector<ScriptCommand> cmds;
        ScriptError error;
        bool ok = app::parseScript(c.text, cmds, error);
        EXPECT_EQ(ok, c.badLine == 0) << error.message;
        if (c.badLine == 0) {
            ASSERT_EQ(cmds.size(), 2u);
            EXPECT_EQ(cmds[0].kind, ScriptCommand::Kind::Wait);
        } else {
            EXPECT_EQ(error.line, c.badLine);
            EXPECT_NE(error.message.find(c.mentions), std::string::npos) << error.message;
        }
    }
}

TEST(ScriptRobustness, AnErrorQuotesAtMostEightyCharactersOfTheLine) {
    std::vector<ScriptCommand> cmds;
    ScriptError error;
    ASSERT_FALSE(app::parseScript(std::string(5000, 'x') + " 1 2\n", cmds, error));
    EXPECT_LE(error.message.size(), 120u) << error.message;
    EXPECT_NE(error.message.find(std::string(80, 'x') + "...'"), std::string::npos) << error.message;
    EXPECT_EQ(error.message.find(std::string(81, 'x')), std::string::npos);

    ASSERT_FALSE(app::parseScript("key " + std::string(300, 'k') + "\n", cmds, error));
    EXPECT_NE(error.message.find(std::string(80, 'k') + "...'"), std::string::npos) << error.message;

    EXPECT_EQ(app::echo(std::string(80, 'y')), std::string(80, 'y'));
    std::string wide;
    for (int i = 0; i < 90; ++i) wide += "\xC3\xA9";  // two bytes, one character each
    EXPECT_EQ(app::echo(wide), wide.substr(0, 160) + "...");
}

TEST(ScriptRobustness, StrayContinuationBytesCountTowardTheCap) {
    struct Case {
        std::string text;
        size_t keptBytes;  // of the text, before the "..."
    };
    const std::string stray(1 << 20, '\xAA');
    const Case cases[] = {
        {"X" + stray, 80},                                // one character, then bytes that follow no lead
        {std::string(100, '\x80'), 80},                   // nothing but stray bytes
        {"\xC3\xA9" + std::string(100, '\xA9'), 2 + 79},  // a two-byte character has one continuation
        {std::string(30, 'a') + "\xF0\x9F\x98\x80" + std::string(60, 'b'), 30 + 4 + 49},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text.substr(0, 12)));
        EXPECT_EQ(app::echo(c.text), c.text.substr(0, c.keptBytes) + "...");
    }
    // The message of such a line stays short.
    std::vector<ScriptCommand> cmds;
    ScriptError error;
    ASSERT_FALSE(app::parseScript("X" + stray + "\n", cmds, error));
    EXPECT_LE(error.message.size(), 120u);
}

TEST(ScriptRobustness, AFolderOrAHugeFileIsRefusedWithAClearMessage) {
    TempFolder folder;
    std::vector<ScriptCommand> cmds;
    ScriptError error;
    ASSERT_FALSE(app::loadScript(folder.str(), cmds, error));
    EXPECT_EQ(error.line, 0);
    EXPECT_NE(error.message.find("cannot read the script"), std::string::npos) << error.message;

    auto huge = folder / "huge.script";
    { std::ofstream(huge) << "wait 1\n"; }
    std::filesystem::resize_file(huge, app::kMaxScriptBytes + 1);  // sparse: no 16 MB written
    ASSERT_FALSE(app::loadScript(huge.string(), cmds, error));
    EXPECT_NE(error.message.find("larger than 16 MB"), std::string::npos) << error.message;
}

// The game itself: a folder given as the script used to run as an empty one and exit 0.
TEST(ScriptRobustness, TheGameExitsWithStatusTwoOnAFolderScript) {
    TempFolder folder;
    testutil::GameRun run =
        testutil::runRagfield("--headless --data-dir '" + folder.str() + "' --script '" + folder.str() + "'");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("cannot read the script"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
}

}  // namespace
