#include "app/Runner.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "content/AppRoot.h"
#include "content/Content.h"
#include "content/screens/StartScenes.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "state/HitReport.h"

namespace app {

namespace {
constexpr float kHeadlessFrame = 1.0f / 60.0f;
// Longest frame a window run may take, so that walking and bleeding keep their pace on a slow machine.
constexpr float kMaxWindowFrame = 1.0f / 30.0f;
// Frames of a headless run that neither --frames nor a script bounds.
constexpr long kDefaultHeadlessFrames = 600;

engine::EngineConfig configFrom(const Options& o) {
    engine::EngineConfig c;
    c.headless = o.headless || !o.screenshot.empty();
    c.dataDir = o.dataDir;
    c.debugKeys = o.debugKeys;
    c.seed = o.seed;
    c.seedGiven = o.seedGiven;
    c.windowWidth = o.width;
    c.windowHeight = o.height;
    c.title = "Ragfield";
    return c;
}

class Clock {
public:
    // Seconds since the last call: fixed when headless, measured and capped in a window.
    float next(bool headless) {
        if (headless) return kHeadlessFrame;
        auto now = std::chrono::steady_clock::now();
        float dt = std::chrono::duration<float>(now - last_).count();
        last_ = now;
        return std::clamp(dt, 0.0001f, kMaxWindowFrame);
    }

private:
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

int play(engine::World& world, const Options& o, ScriptPlayer* player) {
    bool headless = world.config().headless;
    Clock clock;
    long frame = 0;
    // A script runs to its last line; --frames may ask for more frames, never for fewer.
    auto more = [&] {
        if (world.quitRequested()) return false;
        if (player && !player->finished()) return true;
        if (o.frames >= 0) return frame < o.frames;
        if (player) return false;
        return !headless || frame < kDefaultHeadlessFrames;
    };
    while (more()) {
        world.runFrame(clock.next(headless));
        ++frame;
    }
    if (player && player->failed()) return player->exitStatus();
    if (!o.screenshot.empty() && !world.system<engine::RenderSystem>().saveScreenshot(o.screenshot)) return 1;
    return 0;
}

content::AdsMode adsModeFrom(const Options& o) {
    if (o.ads == "fill") return content::AdsMode::Fill;
    if (o.ads == "nofill") return content::AdsMode::NoFill;
    if (o.ads == "off") return content::AdsMode::Off;
    return content::AdsMode::Settings;
}

bool takesScreenshots(const std::vector<ScriptCommand>& commands) {
    return std::any_of(commands.begin(), commands.end(),
                       [](const ScriptCommand& c) { return c.kind == ScriptCommand::Kind::Screenshot; });
}

int boot(const Options& o, std::vector<ScriptCommand> commands) {
    engine::World world(configFrom(o));
    auto& render = world.system<engine::RenderSystem>();
    auto& input = world.system<engine::InputSystem>();
    const auto& cfg = world.config();
    // Headless frames are drawn only when a picture of them is wanted; the UI draws with them.
    if (!o.screenshot.empty() || (cfg.headless && takesScreenshots(commands))) {
        render.useOffscreen(cfg.windowWidth, cfg.windowHeight);
        render.setDrawOnDemand(true);
    } else if (!cfg.headless) {
        if (!render.openWindow(cfg.title, cfg.windowWidth, cfg.windowHeight)) return 1;
        input.useSdl(true);
        // Open the sound device now, not at the first click.
        world.system<engine::AudioSystem>();
    }
    content::registerAll(world);
    content::setAdsMode(adsModeFrom(o));
    std::string scene = o.scene.empty() ? content::firstScene() : o.scene;
    if (!world.hasScene(scene)) {
        std::fprintf(stderr, "ragfield: the scene '%s' is not built yet\n%s", scene.c_str(), usage());
        return 2;
    }
    // The loading scene builds the once-per-run objects; a scene started without it gets them here,
    // with the ads switched on as the loading screen would have done.
    if (scene != content::kLoadingScene) {
        content::buildAppRoot();
        content::switchOnAds();
    }
    world.loadSceneNow(scene);
    ScriptPlayer* player = nullptr;
    if (!o.script.empty()) player = ScriptPlayer::create(world, std::move(commands), o.script);
    return play(world, o, player);
}
}  // namespace

int run(const Options& o) {
    engine::log::setVerbose(o.verbose);
    game::hits::setEnabled(o.hits);
    content::identifyGame();  // before anything reads or writes the data folder
    engine::Random::seed(o.seed);
    // The whole script is checked before anything starts.
    std::vector<ScriptCommand> commands;
    if (!o.script.empty()) {
        ScriptError error;
        if (!loadScript(o.script, commands, error)) {
            std::fprintf(stderr, "%s\n", errorLine(o.script, error.line, error.message).c_str());
            return 2;
        }
    }
    int status = boot(o, std::move(commands));
    // The world (and with it the window) is gone; let SDL go too.
    if (SDL_WasInit(0)) SDL_Quit();
    return status;
}

}  // namespace app
