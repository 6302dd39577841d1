// The window's game clock: 60 game frames per second of real time whatever the drawing rate, a
// stall capped, and times that are not times ignored.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/window/game_frame_clock.h"

namespace fd::app {

namespace {

// Game frames run in `seconds` of real time drawn at `drawRate` frames per second.
int FramesOver(double seconds, double drawRate) {
    GameFrameClock clock;
    int frames = 0;
    const int draws = static_cast<int>(std::lround(seconds * drawRate));
    for (int i = 0; i < draws; ++i) {
        frames += clock.Advance(1.0 / drawRate);
    }
    return frames;
}

TEST(GameFrameClock, SixtyGameFramesPerSecondAtEveryDrawingRate) {
    struct Case {
        double drawRate;
        int perDraw;  // game frames per drawn frame, where it is whole
    };
    for (Case c : {Case{20, 3}, Case{30, 2}, Case{60, 1}, Case{144, 0}, Case{45, 0}, Case{10, 6}}) {
        SCOPED_TRACE(c.drawRate);
        EXPECT_EQ(FramesOver(10, c.drawRate), 600);
        if (c.perDraw > 0) {
            GameFrameClock clock;
            EXPECT_EQ(clock.Advance(1.0 / c.drawRate), c.perDraw);
        }
    }
}

TEST(GameFrameClock, AStallRunsAtMostATenthOfASecondAndIsForgotten) {
    GameFrameClock clock;
    EXPECT_EQ(clock.Advance(3.0), GameFrameClock::kMaxFramesPerDraw);
    EXPECT_EQ(clock.Advance(1.0 / 60.0), 1) << "nothing of the stall is owed afterwards";
}

TEST(GameFrameClock, TimesThatAreNotTimesAddNothing) {
    GameFrameClock clock;
    for (double bad : {-1.0, std::numeric_limits<double>::quiet_NaN(),
                       std::numeric_limits<double>::infinity(), 0.0}) {
        EXPECT_EQ(clock.Advance(bad), 0) << bad;
    }
    EXPECT_EQ(clock.Advance(1.0 / 60.0), 1);
}

}  // namespace

}  // namespace fd::app
