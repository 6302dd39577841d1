/*
 * Feeds FrameRateMeter made-up times in seconds, so the expected figures follow from arithmetic
 * and not from a real clock.
 */
#include "app/window/frame_rate_meter.h"

#include <gtest/gtest.h>

namespace fd::app {
namespace {

TEST(FrameRateMeter, GivesAFigureOncePerSecondOfFramesShown) {
    FrameRateMeter meter;
    EXPECT_EQ(meter.text(), "- fps");
    EXPECT_FALSE(meter.Frame(10.0));  // the first frame starts the count
    int ready = 0;
    for (int i = 1; i <= 40; ++i) {
        ready += meter.Frame(10.0 + i * 0.05) ? 1 : 0;  // 20 frames a second
    }
    // 40 frames 0.05 s apart span 2 s, hence two figures.
    EXPECT_EQ(ready, 2);
    EXPECT_NEAR(meter.framesPerSecond(), 20.0, 1e-6);
    EXPECT_EQ(meter.text(), "20 fps, 50.0 ms");
}

TEST(FrameRateMeter, AClockThatGoesBackStartsAgain) {
    FrameRateMeter meter;
    meter.Frame(5.0);
    EXPECT_FALSE(meter.Frame(4.0));
    EXPECT_FALSE(meter.Frame(4.5));
    EXPECT_TRUE(meter.Frame(5.0));
    // Counting restarts at 4.0, so 4.5 and 5.0 make two frames in one second.
    EXPECT_EQ(meter.text(), "2 fps, 500.0 ms");
}

}  // namespace
}  // namespace fd::app
