#include "app/Runner.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>

#include "content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace app {

namespace {
constexpr float kHeadlessFrame = 1.0f / 60.0f;
// Longest frame a window run may take, so that walking and bleeding keep their pace on a slow machine.
constexpr float kMaxWindowFrame = 1.0f / 30.0f;

engine::EngineConfig configFrom(const Options& o) {
    engine::EngineConfig c;
    c.headless = o.headless || !o.screenshot.empty();
    c.dataDir = o.dataDir;
    c.debugKeys = o.debugKeys;
    c.seed = o.seed;
    return c;
}

int runHeadless(engine::World& world, const Options& o) {
    long frames = o.frames < 0 ? 600 : o.frames;
    for (long i = 0; i < frames && !world.quitRequested(); ++i) world.runFrame(kHeadlessFrame);
    return 0;
}

int runWindow(engine::World& world, const Options& o) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        engine::log::error(std::string("cannot open a window: ") + SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Ragfield", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          world.config().windowWidth, world.config().windowHeight,
                                          SDL_WINDOW_RESIZABLE);
    if (!window) {
        engine::log::error(std::string("cannot open a window: ") + SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    auto last = std::chrono::steady_clock::now();
    long frame = 0;
    while (!world.quitRequested() && (o.frames < 0 || frame < o.frames)) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) world.requestQuit();
        auto now = std::chrono::steady_clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        world.runFrame(std::clamp(dt, 0.0001f, kMaxWindowFrame));
        SDL_SetRenderDrawColor(renderer, 40, 44, 52, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        ++frame;
    }
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
}  // namespace

int run(const Options& o) {
    engine::log::setVerbose(o.verbose);
    engine::Random::seed(o.seed);
    engine::World world(configFrom(o));
    content::registerAll(world);
    world.loadSceneNow(content::firstScene());
    if (world.config().headless) return runHeadless(world, o);
    return runWindow(world, o);
}

}  // namespace app
