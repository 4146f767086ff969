// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/keystate.h"

#include <gtest/gtest.h>

namespace {

// Exercises KeyState's two answers: isDown gives the present state, while query also reports a
// press made since the last query and uses it up.
TEST(KeyState, DownNowOrPressedSinceTheLastQuery)
{
    KeyState k;
    EXPECT_FALSE(k.query(vk::Right));

    k.press(vk::Right);
    EXPECT_TRUE(k.isDown(vk::Right));
    EXPECT_TRUE(k.query(vk::Right));
    EXPECT_TRUE(k.query(vk::Right));  // still held

    k.release(vk::Right);
    EXPECT_FALSE(k.isDown(vk::Right));
    // The queries made during the hold have used up the press, so the release leaves nothing to
    // report.
    EXPECT_FALSE(k.query(vk::Right));

    // A tap between two queries is seen once.
    k.press(vk::Left);
    k.release(vk::Left);
    EXPECT_FALSE(k.isDown(vk::Left));
    EXPECT_TRUE(k.query(vk::Left));
    EXPECT_FALSE(k.query(vk::Left));

    // Keys are independent.
    k.press(vk::Up);
    EXPECT_FALSE(k.query(vk::Down));
    EXPECT_TRUE(k.query(vk::Up));
}

TEST(KeyState, CodesOutsideTheTableAreIgnored)
{
    KeyState k;
    for (int code : {-1, 256, 100000}) {
        k.press(code);
        EXPECT_FALSE(k.isDown(code));
        EXPECT_FALSE(k.query(code));
        k.release(code);
    }
    // 255 is the highest code the table takes; 256 above is the first one ignored.
    k.press(255);
    EXPECT_TRUE(k.query(255));
}

}  // namespace
