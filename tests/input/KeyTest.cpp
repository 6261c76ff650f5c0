/*
 * Checks that keys and their names convert both ways, with short aliases and any letter case.
 */
#include <gtest/gtest.h>

#include "engine/input/Key.h"

using engine::Key;

TEST(Key, NamesRoundTripAndIgnoreCase) {
    for (int i = 1; i < engine::kKeyCount; ++i) {
        Key k = static_cast<Key>(i);
        EXPECT_EQ(engine::keyFromName(engine::keyName(k)), k) << engine::keyName(k);
    }
    EXPECT_EQ(engine::keyFromName("space"), Key::Space);
    EXPECT_EQ(engine::keyFromName("g"), Key::G);
    EXPECT_EQ(engine::keyFromName("Enter"), Key::Return);
    EXPECT_EQ(engine::keyFromName("esc"), Key::Escape);
    // The result is empty when no key fits; a longer word that merely starts with a key's name
    // does not count.
    EXPECT_FALSE(engine::keyFromName("None"));
    EXPECT_FALSE(engine::keyFromName(""));
    EXPECT_FALSE(engine::keyFromName("Spacebar"));
}
