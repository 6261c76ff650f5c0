// Cost of a picture of a 10 v 10 bare-handed battle frame: each frame is simulated (headless, not
// drawn), then drawn by SDL's offscreen renderer, read back and saved as a PNG.
//   bench_render [--smoke | --frames N]
// Prints milliseconds for both, then last "screenshot/sim ratio: R".
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/common/TenVersusTen.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"

namespace {
using Clock = std::chrono::steady_clock;

double millisSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}
}  // namespace

int main(int argc, char** argv) {
    bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
    int frames = smoke ? 5 : 120;
    // Two runs of different lengths under callgrind give a picture's instructions apart from setup.
    if (argc > 2 && std::strcmp(argv[1], "--frames") == 0) frames = std::max(1, std::atoi(argv[2]));
    engine::log::setVerbose(false);
    engine::events::setPrint(false);

    // The simulation alone, then the same frames again (same seed) each with a picture, so that
    // neither pass pollutes the other's caches.
    double simMs = 0, shotMs = 0;
    {
        bench::TenVersusTen battle;
        for (int f = 0; f < frames; ++f) {
            auto t0 = Clock::now();
            battle.world->runFrame(bench::kFrame);
            simMs += millisSince(t0);
        }
    }
    bench::TenVersusTen battle;
    auto& render = battle.world->system<engine::RenderSystem>();
    const auto& cfg = battle.world->config();
    render.useOffscreen(cfg.windowWidth, cfg.windowHeight);
    render.setDrawOnDemand(true);
    const std::string path = (battle.folder / "frame.png").string();
    // The first picture opens the device and uploads every texture: not what a picture costs.
    if (!render.saveScreenshot(path)) return 1;
    for (int f = 0; f < frames; ++f) {
        battle.world->runFrame(bench::kFrame);
        auto t0 = Clock::now();
        if (!render.saveScreenshot(path)) return 1;
        shotMs += millisSince(t0);
    }
    std::printf("%d v %d bare-handed, %d frames of %dx%d by SDL's %s renderer\n", bench::kPerSide, bench::kPerSide,
                frames, render.viewWidth(), render.viewHeight(), render.rendererName().c_str());
    std::printf("simulated frame: %.3f ms\n", simMs / frames);
    std::printf("screenshot:      %.3f ms (draw, read back, PNG)\n", shotMs / frames);
    std::printf("screenshot/sim ratio: %.1f\n", shotMs / simMs);
    return 0;
}
