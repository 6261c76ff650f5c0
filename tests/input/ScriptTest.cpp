// Parsing play scripts: every command, comments, and the line number of the first bad line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Script.h"

using app::ScriptCommand;
using app::ScriptError;
using Kind = ScriptCommand::Kind;

// Passes script text to app::parseScript and checks what comes back through the two output
// arguments: the commands on success, or the line number and message on failure. Good scripts come
// first, then a table of bad lines, then the largest values that still pass; the last case uses
// app::loadScript, which takes a path instead of text. Each parse starts with a new command list
// and error, so nothing carries over from one case to the next.
TEST(Script, ParsesEveryCommand) {
    const char* text =
        "# a battle\n"
        "\n"
        "wait 0.5\n"
        "tap -4 2.5   # left half\n"
        "press 1 2\n"
        "release 1e1 -2\n"
        "tap-screen 640 360\n"
        "click Btn Battle\n"
        "key space\n"
        "screenshot out/shot 1.png\r\n"
        "   wait 0\n";
    std::vector<ScriptCommand> cmds;
    ScriptError error;
    ASSERT_TRUE(app::parseScript(text, cmds, error)) << error.line << ": " << error.message;
    ASSERT_EQ(cmds.size(), 9u);
    EXPECT_EQ(cmds[0].kind, Kind::Wait);
    EXPECT_FLOAT_EQ(cmds[0].seconds, 0.5f);
    EXPECT_EQ(cmds[0].line, 3);
    EXPECT_EQ(cmds[1].kind, Kind::Tap);
    EXPECT_FLOAT_EQ(cmds[1].point.x, -4);
    EXPECT_FLOAT_EQ(cmds[1].point.y, 2.5f);
    EXPECT_EQ(cmds[2].kind, Kind::Press);
    EXPECT_EQ(cmds[3].kind, Kind::Release);
    // Exponent notation is accepted: `1e1` reads as 10.
    EXPECT_FLOAT_EQ(cmds[3].point.x, 10);
    EXPECT_EQ(cmds[4].kind, Kind::TapScreen);
    EXPECT_EQ(cmds[5].kind, Kind::Click);
    // The name is the rest of the line, with its inner space kept, not just the first word.
    EXPECT_EQ(cmds[5].text, "Btn Battle");
    EXPECT_EQ(cmds[6].kind, Kind::Key);
    EXPECT_EQ(cmds[6].key, engine::Key::Space);
    EXPECT_EQ(cmds[7].kind, Kind::Screenshot);
    // This line ends in \r\n; a carriage return left in place would become part of the file name.
    EXPECT_EQ(cmds[7].text, "out/shot 1.png");
    EXPECT_EQ(cmds[8].line, 11);
}

TEST(Script, ParsesTheCameraCommands) {
    std::vector<ScriptCommand> cmds;
    ScriptError error;
    // `scroll` takes a signed whole number. `drag-screen` takes the start x and y, the end x and
    // y, then the duration in seconds.
    ASSERT_TRUE(app::parseScript("scroll 3\nscroll -2\ndrag-screen 640 360 100.5 -20 0.25\n", cmds, error))
        << error.message;
    ASSERT_EQ(cmds.size(), 3u);
    EXPECT_EQ(cmds[0].kind, Kind::Scroll);
    EXPECT_EQ(cmds[0].steps, 3);
    EXPECT_EQ(cmds[1].steps, -2);
    EXPECT_EQ(cmds[2].kind, Kind::DragScreen);
    EXPECT_EQ(cmds[2].point, engine::Vec2(640, 360));
    EXPECT_EQ(cmds[2].endPoint, engine::Vec2(100.5f, -20));
    EXPECT_FLOAT_EQ(cmds[2].seconds, 0.25f);
}

TEST(Script, EmptyAndCommentOnlyScriptsHaveNoCommands) {
    // Two of these texts end without a newline, and one has a comment behind leading spaces;
    // neither may count as an error.
    for (const char* text : {"", "\n\n", "# nothing\n   # at all", "\t\n"}) {
        std::vector<ScriptCommand> cmds;
        ScriptError error;
        EXPECT_TRUE(app::parseScript(text, cmds, error)) << text;
        EXPECT_TRUE(cmds.empty());
    }
}

TEST(Script, BadLineIsReportedWithItsNumber) {
    struct Case {
        const char* text;
        int line;
        const char* message;  // part of the message
    };
    // A number must fill its whole word, so `2s` fails as `soon` does. Command names are
    // case-sensitive, hence `Tap`. A trailing comment is no argument, so `click   # the button`
    // fails like a bare `click`.
    const Case cases[] = {
        {"jump 1 2", 1, "unknown command 'jump'"},
        {"wait 1\n\n# ok\nTap 1 2", 4, "unknown command 'Tap'"},
        {"wait", 1, "wait needs"},
        {"wait soon", 1, "wait needs"},
        {"wait -1", 1, "wait needs"},
        {"wait 1 2", 1, "wait needs"},
        {"wait nan", 1, "wait needs"},
        {"wait 2s", 1, "wait needs"},
        {"tap 1", 1, "tap needs two numbers"},
        {"tap 1 2 3", 1, "tap needs two numbers"},
        {"press x 2", 1, "press needs two numbers"},
        {"release 1 inf", 1, "release needs two numbers"},
        {"wait 1\ntap-screen 10", 2, "tap-screen needs two numbers"},
        {"click", 1, "click needs"},
        {"click   # the button", 1, "click needs"},
        {"key", 1, "key needs"},
        {"key Left Right", 1, "key needs"},
        {"key Hyper", 1, "unknown key 'Hyper'"},
        {"screenshot", 1, "screenshot needs"},
        {"scroll", 1, "scroll needs"},
        {"scroll 0", 1, "scroll needs"},
        {"scroll 1.5", 1, "scroll needs"},
        {"scroll up", 1, "scroll needs"},
        {"scroll 1e9", 1, "scroll needs"},
        {"drag-screen 1 2 3 4", 1, "drag-screen needs"},
        {"drag-screen 1 2 3 4 -1", 1, "drag-screen needs"},
        {"drag-screen 1 2 3 x 1", 1, "drag-screen needs"},
        // A wait or drag that could never end, and points that overflow once placed on screen.
        {"wait 3e38", 1, "wait needs"},
        {"wait 86401", 1, "wait needs"},
        {"drag-screen 1 2 3 4 1e30", 1, "drag-screen needs"},
        {"press 1e38 0", 1, "press needs two numbers"},
        {"tap 5 -2000000", 1, "tap needs two numbers"},
        {"tap-screen 3e9 0", 1, "tap-screen needs two numbers"},
        {"drag-screen 0 0 1e7 0 1", 1, "drag-screen needs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<ScriptCommand> cmds;
        ScriptError error;
        EXPECT_FALSE(app::parseScript(c.text, cmds, error));
        EXPECT_EQ(error.line, c.line);
        EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
        // In rows such as `wait 1` followed by `tap-screen 10`, a good command precedes the bad
        // line; it must not be left in the list.
        EXPECT_TRUE(cmds.empty());
    }
}

// The bounds are inclusive: 86400 seconds and coordinates of 1e6 either way pass, while the table
// of bad lines has 86401 and -2000000 refused.
TEST(Script, TheLimitsThemselvesAreAccepted) {
    std::vector<ScriptCommand> cmds;
    ScriptError error;
    ASSERT_TRUE(app::parseScript("wait 86400\ntap -1e6 1e6\ndrag-screen -1e6 0 0 1e6 86400\n", cmds, error))
        << error.message;
    ASSERT_EQ(cmds.size(), 3u);
    EXPECT_FLOAT_EQ(cmds[0].seconds, 86400);
    EXPECT_EQ(cmds[1].point, engine::Vec2(-1e6f, 1e6f));
}

TEST(Script, BadLineLateInTheFileFailsTheWholeScript) {
    std::string text;
    for (int i = 1; i < 30; ++i) text += "tap 1 1\n";
    text += "tap 1\n";
    std::vector<ScriptCommand> cmds;
    ScriptError error;
    EXPECT_FALSE(app::parseScript(text, cmds, error));
    EXPECT_EQ(error.line, 30);
    EXPECT_TRUE(cmds.empty());
}

TEST(Script, MissingFileIsAnError) {
    std::vector<ScriptCommand> cmds;
    ScriptError error;
    EXPECT_FALSE(app::loadScript(::testing::TempDir() + "/no-such-script.txt", cmds, error));
    // Script lines count from 1, so 0 marks a failure that belongs to no line.
    EXPECT_EQ(error.line, 0);
    EXPECT_FALSE(error.message.empty());
}
