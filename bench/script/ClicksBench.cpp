// Cost of many picker clicks inside one frame, as a script with no waits between its clicks runs
// them: every click replaces the selection marker and the name label, and what it replaces goes
// only at the frame's end. The cost of a click must not grow with the clicks before it.
//   bench_script [--smoke]
// Prints milliseconds for a short and a long frame of clicks, then last
// "long/short clicks per-click ratio: R" (1 when a click costs the same however many came first).
#include <chrono>
#include <cstdio>
#include <cstring>

#include "bench/common/TenVersusTen.h"
#include "engine/core/Log.h"
#include "engine/ui/UISystem.h"

namespace {
using Clock = std::chrono::steady_clock;

// Milliseconds for `cycles` rounds of the picker's six clicks in one frame, the frame's end included.
double oneFrameOfClicks(int cycles) {
    bench::TenVersusTen screen(false);
    const char* cycle[] = {"Ragdoll_Xam", "Item_Stabbing", "Stab_Sword", "Item_Ranger", "Rang_Pistol", "Item_People"};
    auto t0 = Clock::now();
    {
        engine::World::CallbackScope frame(*screen.world);
        for (int i = 0; i < cycles; ++i)
            for (const char* name : cycle)
                if (!engine::UISystem::clickByName(name)) std::fprintf(stderr, "no button %s\n", name);
    }
    screen.world->runFrame(bench::kFrame);
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}
}  // namespace

int main(int argc, char** argv) {
    bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
    const int shortRun = smoke ? 20 : 100, longRun = smoke ? 80 : 800;
    engine::log::setVerbose(false);
    engine::events::setPrint(false);
    double shortMs = oneFrameOfClicks(shortRun);
    double longMs = oneFrameOfClicks(longRun);
    std::printf("%d clicks in one frame: %.1f ms\n", shortRun * 6, shortMs);
    std::printf("%d clicks in one frame: %.1f ms\n", longRun * 6, longMs);
    std::printf("long/short clicks per-click ratio: %.2f\n", (longMs / longRun) / (shortMs / shortRun));
    return 0;
}
