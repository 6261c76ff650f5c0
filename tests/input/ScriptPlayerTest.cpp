// Playing scripts in a world: timing of waits and taps, keys, clicks, and when the run is over.
#include "InputFixture.h"

#include "ScriptFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "render/PngFile.h"

using namespace engine;

// The probe must log the press and the release at exact frames, which shows that waits are counted
// in game time and not by the clock.
TEST_F(InputTest, WaitsAndTapsKeepGameTime) {
    InputProbe* p = probe();
    auto* player = playScript(world, "wait 1\ntap 0 0\n");
    runToEnd(world, player);
    // The wait starts in frame 1 and ends in frame 61; the press lands on the next frame and the
    // release 0.1 s (6 frames) after it.
    EXPECT_EQ(p->log, (std::vector<std::string>{"62 down", "68 up"}));
    EXPECT_EQ(player->exitStatus(), 0);
}

TEST_F(InputTest, KeyIsPressedOneFrameAndReleasedTheNext) {
    InputProbe* p = probe();
    auto* player = playScript(world, "key g\n");
    runToEnd(world, player);
    // The player queues the key while frame 1 runs, so the game first sees it in frame 2.
    EXPECT_EQ(p->log, (std::vector<std::string>{"2 G down", "3 G up"}));
}

// Records the wheel and the held pointer frame by frame.
struct WheelAndDragProbe : engine::Component {
    std::vector<std::string> log;
    void update() override {
        using engine::Input;
        std::string f = std::to_string(engine::Time::frameCount()) + " ";
        if (Input::mouseScrollDelta().y != 0)
            log.push_back(f + "wheel " + std::to_string(int(Input::mouseScrollDelta().y)));
        if (Input::getMouseButtonDown(0)) log.push_back(f + "down " + std::to_string(int(Input::mousePosition().x)));
        // The frame of a press and the frame of a release each log one entry of their own; "held"
        // is left for the frames between them.
        if (Input::getMouseButtonUp(0)) log.push_back(f + "up " + std::to_string(int(Input::mousePosition().x)));
        else if (Input::getMouseButton(0) && !Input::getMouseButtonDown(0))
            log.push_back(f + "held " + std::to_string(int(Input::mousePosition().x)));
    }
};

TEST_F(InputTest, ScrollTurnsTheWheelOneStepAFrame) {
    auto* p = GameObject::create("probe")->addComponent<WheelAndDragProbe>();
    auto* player = playScript(world, "scroll -3\nscroll 1\n");
    runToEnd(world, player);
    // A scroll of -3 is split into single steps over frames 2 to 4. The next line has to wait for
    // the last of them, so its step comes in frame 5.
    EXPECT_EQ(p->log, (std::vector<std::string>{"2 wheel -1", "3 wheel -1", "4 wheel -1", "5 wheel 1"}));
}

TEST_F(InputTest, DragScreenMovesEvenlyWhileHeldAndReleasesAtTheEnd) {
    auto* p = GameObject::create("probe")->addComponent<WheelAndDragProbe>();
    // Three frames of movement at 60 per second, then the release a frame later.
    auto* player = playScript(world, "drag-screen 100 300 160 300 0.05\n");
    runToEnd(world, player);
    // 0.05 s is 3 frames, and 60 pixels over 3 frames make 20 a frame: 120, 140, 160. The release
    // repeats the end point rather than moving further.
    EXPECT_EQ(p->log, (std::vector<std::string>{"2 down 100", "3 held 120", "4 held 140", "5 held 160", "6 up 160"}));
}

TEST_F(InputTest, ScriptEndsOnceItsInputIsApplied) {
    struct Case {
        const char* text;
        // The number of frames until the player reports that it is finished, counting the frame in
        // which the last input is applied. A tap takes 8: sent in frame 1, pressed in 2 and
        // released 6 frames later.
        int frames;
    };
    const Case cases[] = {
        {"", 0},          {"# only a comment", 0},       {"wait 0.5", 31},  // the wait starts in the first frame
        {"press 1 1", 2}, {"press 1 1\nrelease 1 1", 3},  // the release waits for the frame after the press
        {"tap 1 1", 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh world for each case keeps input and frame counts from carrying over to the next.
        World w;
        w.system<InputSystem>();
        auto* player = playScript(w, c.text);
        EXPECT_EQ(runToEnd(w, player), c.frames);
        // A player that finished with input still queued would let a run end before the game had
        // seen its last line.
        EXPECT_FALSE(w.findSystem<InputSystem>()->hasPendingInput());
    }
}

TEST_F(InputTest, ClickPressesTheNamedButtonOrFails) {
    int clicks = 0;
    Button* b = makeButton("Btn_Battle");
    b->onClick.add([&] { ++clicks; });
    auto* player =
        playScript(world, "click Btn_Battle\nwait 0.1\nclick Btn_Battle\nclick Btn_Missing\nclick Btn_Battle\n");
    runToEnd(world, player);
    // The clicks come from the first and third lines. The missing button stops the script, so the
    // valid click after it must not add a third.
    EXPECT_EQ(clicks, 2);  // nothing runs after the bad click
    EXPECT_TRUE(player->failed());
    EXPECT_EQ(player->exitStatus(), 2);
    // A failed script also asks the world to quit, so the run does not go on without its player.
    EXPECT_TRUE(world.quitRequested());
}

TEST_F(InputTest, TapOnAButtonClicksIt) {
    int clicks = 0;
    Button* b = makeButton("Btn_Sound");
    b->onClick.add([&] { ++clicks; });
    // The first tap hits the centre of the button; the second lands far outside it and must not
    // click.
    auto* player = playScript(world, "tap-screen 640 360\ntap-screen 100 100\n");
    runToEnd(world, player);
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, ScreenshotShowsWhatTheLinesBeforeItDid) {
    // An offscreen target gives the screenshot pixels to read without a window; 64x36 keeps the
    // 16:9 shape of the screen.
    world.system<RenderSystem>().useOffscreen(64, 36);
    auto* camGo = GameObject::create("Main Camera");
    camGo->setTag("MainCamera");
    auto* cam = camGo->addComponent<Camera>();
    // The background starts blue and only the click turns it red, so a red picture shows that the
    // click took effect before the screenshot was taken.
    cam->setBackground(Color(0, 0, 1, 1));
    makeButton("Btn_Paint")->onClick.add([cam] { cam->setBackground(Color(1, 0, 0, 1)); });
    InputProbe* p = probe();

    std::string path = tempPngPath("input_click");
    auto* player = playScript(
        world, "wait 0.1\nclick Btn_Paint\nscreenshot " + path + "\nscreenshot /nonexistent-dir/x.png\nkey g\n");
    runToEnd(world, player);
    PngFile png(path);
    // The file is deleted before the assertion, which would leave the test early; the pixels were
    // already read when png was built.
    std::remove(path.c_str());
    ASSERT_TRUE(png.ok);
    // The corner pixel lies clear of the button in the middle, so it shows the plain background.
    EXPECT_EQ(png.at(0, 0), (Color32{255, 0, 0, 255})) << "the click's change is in the picture";
    // A picture that cannot be saved gives 1, apart from the 2 of a script error, and the key line
    // after it is never sent.
    EXPECT_EQ(player->exitStatus(), 1) << "a screenshot that cannot be saved ends the run";
    EXPECT_TRUE(p->log.empty()) << "nothing runs after it";
}
