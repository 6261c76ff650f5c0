#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "StateFixture.h"

namespace {
// Runs the game headless with a script; returns its standard output.
std::string runGame(const std::string& folder, const std::string& script) {
    std::string scriptPath = folder + "/play.txt";
    std::ofstream(scriptPath) << script;
    std::string cmd = std::string("'") + RAGFIELD_BINARY + "' --headless --data-dir '" + folder + "' --script '" +
                      scriptPath + "' 2>/dev/null";
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        pclose(p);
    }
    return out;
}
}  // namespace

TEST(HeadlessRun, OpensOnTheBattleSceneAndReportsSelections) {
    TempFolder folder;
    std::string out = runGame(folder.path(),
                              "wait 0.1\n"
                              "click Ragdoll_Xam\n"
                              "wait 0.1\n");
    EXPECT_NE(out.find("scene Battle\n"), std::string::npos) << out;
    EXPECT_NE(out.find("select isRagdoll_Xam\n"), std::string::npos) << out;
    // During the tutorial the Ragdoll button switches itself off once pressed.
    out = runGame(folder.path(), "wait 0.1\nclick Ragdoll_Xam\nwait 0.1\nclick Ragdoll_Xam\nwait 0.1\n");
    EXPECT_EQ(out.find("deselect"), std::string::npos) << out;
}
