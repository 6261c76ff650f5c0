// The built executable, run as a player would: exit status and messages.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The status of -1 stands for a run that gave no normal exit, so it can never match an expected
// status by accident.
struct RunResult {
    int status = -1;
    std::string out, err;
};

// Tests run side by side in separate processes: every file is the test's own.
std::string tempPath(const std::string& name) {
    // There is no current test outside a running one, and the pointer is then null; the name falls
    // back to "none".
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string test = info ? info->name() : "none";
    // The test name separates tests and the process id separates processes. Within one test the
    // same name gives the same path again, so a second run there overwrites the output files of
    // the first.
    return ::testing::TempDir() + "/ragfield_input_" + test + "_" + std::to_string(getpid()) + "_" + name;
}

std::string slurp(const std::string& path) {
    // A file that cannot be opened yields an empty string rather than an error, so a lost output
    // file shows up as a failed text search in the test.
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The arguments are pasted into a shell command as they are, so callers put single quotes around
// the paths they pass. The two variables in front of the command apply to this one run and select
// SDL's dummy drivers, which need no display or sound device.
RunResult ragfield(const std::string& args) {
    std::string outFile = tempPath("stdout.txt"), errFile = tempPath("stderr.txt");
    // Saved settings go to a folder of the test's own, never the user's.
    std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + RAGFIELD_BINARY +
                      "' --data-dir '" + tempPath("data") + "' " + args + " >'" + outFile + "' 2>'" + errFile + "'";
    // system() waits for the command to end, so both output files are complete when they are read
    // below. Its result is an encoded wait status, not the exit code: on Linux an exit with 2
    // arrives as 512, hence the macros.
    int raw = std::system(cmd.c_str());
    RunResult r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = slurp(outFile);
    r.err = slurp(errFile);
    return r;
}

std::string writeScript(const std::string& name, const std::string& text) {
    std::string path = tempPath(name);
    // The stream is a temporary that is destroyed at the end of this statement, which flushes and
    // closes the file before any program is started on it.
    std::ofstream(path) << text;
    return path;
}

}  // namespace

TEST(Binary, ExitStatus) {
    std::string good = writeScript("good.txt", "# fine\nwait 0.2\ntap 0 0\nkey Space\n");
    std::string bad = writeScript("bad.txt", "wait 0.1\ntap 1 1\n# next one is wrong\nhop 2 2\nwait 1\n");
    std::string noButton = writeScript("nobutton.txt", "wait 0.1\nclick NoSuchButton\n");
    struct Case {
        std::string args;
        int status;
        std::string errPart;
    };
    // An empty errPart means that only the status is checked. Status 2 covers bad options, a
    // script that cannot be found or parsed, and a click on a button that is not there. The path
    // of missing.txt is built but never written.
    const Case cases[] = {
        {"--help", 0, ""},
        {"--bogus", 2, "unknown option '--bogus'"},
        {"--frames", 2, "needs a value"},
        {"--headless --frames many", 2, "--frames"},
        {"--headless --frames 600", 0, ""},
        {"--headless --size 960x", 2, "--size needs WIDTHxHEIGHT"},
        {"--headless --size 20x720", 2, "--size needs WIDTHxHEIGHT"},
        {"--headless --size 960x720 --frames 1", 0, ""},
        {"--headless --script '" + good + "'", 0, ""},
        {"--headless --script '" + bad + "'", 2, "bad.txt:4: unknown command 'hop'"},
        {"--headless --script '" + tempPath("missing.txt") + "'", 2, "missing.txt"},
        {"--headless --script '" + noButton + "'", 2, "nobutton.txt:2: no button named 'NoSuchButton'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        RunResult r = ragfield(c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        if (!c.errPart.empty()) { EXPECT_NE(r.err.find(c.errPart), std::string::npos) << r.err; }
    }
}

TEST(Binary, BadScriptStopsBeforeTheGameStarts) {
    std::string bad = writeScript("late.txt", "wait 0.1\ntap 1 1\nwait 1\nkey NoKey\n");
    RunResult r = ragfield("--headless --script '" + bad + "'");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("late.txt:4:"), std::string::npos) << r.err;
    EXPECT_EQ(r.out.find("scene"), std::string::npos) << r.out;  // no scene was ever loaded
}

TEST(Binary, ScreenshotWritesAPng) {
    std::string png = tempPath("shot.png");
    // A picture left at this path by an earlier run would let the test pass without a new one
    // being written.
    std::remove(png.c_str());
    RunResult r = ragfield("--screenshot '" + png + "' --frames 3");
    ASSERT_EQ(r.status, 0) << r.err;
    std::ifstream in(png, std::ios::binary);
    char magic[8] = {};
    in.read(magic, 8);
    // A PNG file starts with the byte 0x89 followed by the letters PNG, so the comparison skips
    // the first byte.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

TEST(Binary, ThePictureHasTheSizeAsked) {
    std::string png = tempPath("tablet.png");
    std::remove(png.c_str());
    RunResult r = ragfield("--size 960x720 --screenshot '" + png + "' --frames 2");
    ASSERT_EQ(r.status, 0) << r.err;
    std::ifstream in(png, std::ios::binary);
    unsigned char head[24] = {};
    // The signature takes 8 bytes and the chunk's length and type 4 each, so the width starts at
    // byte 16 and the height at 20. For 960 the last two bytes are 3 and 192: 3 * 256 + 192. A
    // short file leaves zeros here and fails the checks.
    in.read(reinterpret_cast<char*>(head), sizeof head);
    // The IHDR chunk's width and height, big-endian, right after the signature and chunk header.
    auto word = [&](int at) { return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]; };
    EXPECT_EQ(word(16), 960);
    EXPECT_EQ(word(20), 720);
}

TEST(Binary, ScriptRunsToItsEndWhateverTheFrames) {
    // 0.5 s is 30 frames, far more than --frames asks for; the last line still runs (and fails).
    std::string script = writeScript("long.txt", "wait 0.5\nclick NoSuchButton\n");
    RunResult r = ragfield("--headless --frames 2 --script '" + script + "'");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("long.txt:2: no button named 'NoSuchButton'"), std::string::npos) << r.err;
}

TEST(Binary, ErrorsFoundWhilePlayingReadAsThoseFoundWhenChecking) {
    // One a check finds (a bad line) and one only the run can find (a button that is not shown).
    struct Case {
        std::string name, text, line;
    } cases[] = {
        {"checked.txt", "wait 0.1\nhop 2 2\n", ":2: unknown command 'hop'"},
        {"played.txt", "wait 0.1\n\nclick NoSuchButton\n", ":3: no button named 'NoSuchButton' is shown"},
    };
    for (const Case& c : cases) {
        std::string path = writeScript(c.name, c.text);
        RunResult r = ragfield("--headless --script '" + path + "'");
        EXPECT_EQ(r.status, 2);
        // The text runs from the program's prefix to the line break, so both kinds of error must
        // match in full, with the path exactly as it was passed.
        EXPECT_NE(r.err.find("ragfield: " + path + c.line + "\n"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("[error]"), std::string::npos) << r.err;
    }
}
