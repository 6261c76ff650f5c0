// Playing scripts in a world: timing of waits and taps, keys, clicks, and when the run is over.
#include "InputFixture.h"

#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

app::ScriptPlayer* play(World& world, const std::string& text) {
    std::vector<app::ScriptCommand> cmds;
    app::ScriptError error;
    EXPECT_TRUE(app::parseScript(text, cmds, error)) << error.message;
    return app::ScriptPlayer::create(world, std::move(cmds), "test.txt");
}

// Frames until the player is done (bounded), and how many that took.
int runToEnd(World& world, app::ScriptPlayer* p, int limit = 1000) {
    int n = 0;
    while (!p->finished() && n < limit) {
        world.runFrame(1.0f / 60.0f);
        ++n;
    }
    return n;
}

// A button of 200x100 canvas units at the middle of the screen (640, 360 on 1280x720).
Button* makeButton(const std::string& name) {
    auto* canvasGo = GameObject::create("Canvas");
    canvasGo->addComponent<Canvas>();
    auto* go = GameObject::create(name, &canvasGo->transform());
    auto* rt = go->addComponent<RectTransform>();
    rt->setSizeDelta({200, 100});
    go->addComponent<Image>();
    return go->addComponent<Button>();
}

}  // namespace

TEST_F(InputTest, WaitsAndTapsKeepGameTime) {
    InputProbe* p = probe();
    auto* player = play(world, "wait 1\ntap 0 0\n");
    runToEnd(world, player);
    // The wait starts in frame 1 and ends in frame 61; the press lands on the next frame and the
    // release 0.1 s (6 frames) after it.
    EXPECT_EQ(p->log, (std::vector<std::string>{"62 down", "68 up"}));
    EXPECT_EQ(player->exitStatus(), 0);
}

TEST_F(InputTest, KeyIsPressedOneFrameAndReleasedTheNext) {
    InputProbe* p = probe();
    auto* player = play(world, "key g\n");
    runToEnd(world, player);
    EXPECT_EQ(p->log, (std::vector<std::string>{"2 G down", "3 G up"}));
}

TEST_F(InputTest, ScriptEndsOnceItsInputIsApplied) {
    struct Case {
        const char* text;
        int frames;
    };
    const Case cases[] = {
        {"", 0},
        {"# only a comment", 0},
        {"wait 0.5", 31},  // the wait starts in the first frame
        {"press 1 1", 2},
        {"press 1 1\nrelease 1 1", 3},  // the release waits for the frame after the press
        {"tap 1 1", 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        World w;
        w.system<InputSystem>();
        auto* player = play(w, c.text);
        EXPECT_EQ(runToEnd(w, player), c.frames);
        EXPECT_FALSE(w.findSystem<InputSystem>()->hasPendingInput());
    }
}

TEST_F(InputTest, ClickPressesTheNamedButtonOrFails) {
    int clicks = 0;
    Button* b = makeButton("Btn_Battle");
    b->onClick.add([&] { ++clicks; });
    auto* player = play(world, "click Btn_Battle\nwait 0.1\nclick Btn_Battle\nclick Btn_Missing\nclick Btn_Battle\n");
    runToEnd(world, player);
    EXPECT_EQ(clicks, 2);  // nothing runs after the bad click
    EXPECT_TRUE(player->failed());
    EXPECT_EQ(player->exitStatus(), 2);
    EXPECT_TRUE(world.quitRequested());
}

TEST_F(InputTest, TapOnAButtonClicksIt) {
    int clicks = 0;
    Button* b = makeButton("Btn_Sound");
    b->onClick.add([&] { ++clicks; });
    auto* player = play(world, "tap-screen 640 360\ntap-screen 100 100\n");
    runToEnd(world, player);
    EXPECT_EQ(clicks, 1);
}
