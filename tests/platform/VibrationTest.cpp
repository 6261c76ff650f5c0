/*
 * Checks that vibration requests are recorded even without a device, and that SDL's controller
 * subsystem starts only once video is up.
 */
#include "engine/platform/Vibration.h"

#include <SDL.h>
#include <gtest/gtest.h>

using engine::Vibration;

TEST(Vibration, RecordsEachRequestAndItsLength) {
    Vibration::resetRecord();
    EXPECT_EQ(Vibration::requestCount(), 0);
    Vibration::vibrate(6);
    EXPECT_EQ(Vibration::lastRequestMs(), 6);
    Vibration::vibrate(250);
    // A negative length still counts as a request but is recorded as 0, hence three requests and a
    // last length of 0.
    Vibration::vibrate(-5);
    EXPECT_EQ(Vibration::requestCount(), 3);
    EXPECT_EQ(Vibration::lastRequestMs(), 0);
    Vibration::resetRecord();
    EXPECT_EQ(Vibration::requestCount(), 0);
    EXPECT_EQ(Vibration::lastRequestMs(), 0);
}

TEST(Vibration, OnlyAWindowRunReachesForControllers) {
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    Vibration::vibrate(6);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);  // headless: no device subsystem for a buzz

    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    Vibration::vibrate(6);
    EXPECT_NE(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
    EXPECT_EQ(Vibration::lastRequestMs(), 6);
    // Shuts down both subsystems, so a later test finds video uninitialised again.
    SDL_Quit();
}
