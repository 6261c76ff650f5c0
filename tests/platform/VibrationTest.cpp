#include "engine/platform/Vibration.h"

#include <gtest/gtest.h>

using engine::Vibration;

TEST(Vibration, RecordsEachRequestAndItsLength) {
    Vibration::resetRecord();
    EXPECT_EQ(Vibration::requestCount(), 0);
    Vibration::vibrate(6);
    EXPECT_EQ(Vibration::lastRequestMs(), 6);
    Vibration::vibrate(250);
    Vibration::vibrate(-5);
    EXPECT_EQ(Vibration::requestCount(), 3);
    EXPECT_EQ(Vibration::lastRequestMs(), 0);
    Vibration::resetRecord();
    EXPECT_EQ(Vibration::requestCount(), 0);
    EXPECT_EQ(Vibration::lastRequestMs(), 0);
}
