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

TEST(HeadlessRun, PlacingBothSidesThenBattleIsReported) {
    TempFolder folder;
    {
        // The tutorial is done, so every button is free.
        engine::EngineConfig cfg;
        cfg.dataDir = folder.path();
        engine::World w(cfg);
        game::GameSettings::SetTutorialDone(1);
    }
    std::string out = runGame(folder.path(),
                              "wait 0.1\n"
                              "click Btn_Battle\n"  // refused: both sides are empty
                              "click Android_Xam\n"
                              "tap -3 1\n"
                              "wait 0.2\n"
                              "tap 3 1\n"
                              "wait 0.2\n"
                              "click Btn_Battle\n"
                              "wait 0.1\n");
    size_t left = out.find("count 1 0\n"), right = out.find("count 1 1\n"), battle = out.find("battle\n");
    ASSERT_NE(left, std::string::npos) << out;
    ASSERT_NE(right, std::string::npos) << out;
    ASSERT_NE(battle, std::string::npos) << out;
    EXPECT_LT(left, right);
    EXPECT_LT(right, battle);
    EXPECT_NE(out.find("deselect\n", right), std::string::npos) << out;  // the battle clears the selection
    EXPECT_EQ(out.find("battle\n"), out.rfind("battle\n"));
}
