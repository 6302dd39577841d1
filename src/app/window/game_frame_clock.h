#pragma once
// The window's game frames on a clock of their own: whatever the display draws, the game runs 60
// frames per second of game time, several per drawn frame when drawing is slower, none when it
// is faster and no frame is due yet. A stall (a drag of the window, a slow load) runs at most
// kMaxFramesPerDraw frames and forgets the rest, so the game never races to catch up.

namespace fd::app {

class GameFrameClock {
public:
    /// Real time of one game frame.
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    /// Game frames at most per drawn frame (0.1 s of game time).
    static constexpr int kMaxFramesPerDraw = 6;

    /// Adds `realSeconds` since the last drawn frame; the game frames now due.
    int Advance(double realSeconds);

private:
    double owed_ = 0;  // real time not yet played, less than one frame after each Advance
};

}  // namespace fd::app
