#pragma once
// The autoplay bot's finger: it presses and holds buttons with a touch at the button's centre,
// the way a player's finger reaches the UI (Input -> UiInput at the next frames' input phase).
// A button that no touch can reach there (covered by another, or laid out outside a canvas)
// is pressed through the UI input's queue instead, which runs the same bindings.
//
// A tap goes down and up before one frame: the button sees its pointer-down in that frame and
// its pointer-up and click in the next. A hold stays down until Release.

#include <cstdint>

#include "platform/core/math.h"
#include "platform/core/object_ref.h"

namespace fd {
class Process;
class SceneObject;
}  // namespace fd

namespace fd::autoplay {

/// How a press reaches a button.
enum class PressPath { Touch, Queue };

/// Presses buttons for the bot in one process.
class Hands {
public:
    explicit Hands(Process& process) : process_(process) {}

    /// A whole press of `button`.
    PressPath Tap(SceneObject& button);
    /// Puts a finger down on `button` and keeps it there.
    PressPath Hold(SceneObject& button);
    /// Lifts the held finger (a no-op when nothing is held).
    void Release();

    /// True while a finger is held down.
    bool holding() const { return holding_; }
    /// The button being held (empty once it is gone).
    const ObjectRef& held() const { return held_; }
    /// Frames the current hold has lasted; call Count once per frame while holding.
    int64_t holdFrames() const { return holdFrames_; }
    void Count() { ++holdFrames_; }

    /// Where a touch presses `button` (pixels, origin lower-left), or false when a touch there
    /// would not reach it.
    static bool TouchPoint(Process& process, SceneObject& button, Vec2& point);

private:
    static constexpr int kTapFinger = 11;
    static constexpr int kHoldFinger = 12;

    Process& process_;
    bool holding_ = false;
    ObjectRef held_;
    PressPath holdPath_ = PressPath::Touch;
    Vec2 holdPoint_;
    int64_t holdFrames_ = 0;
};

}  // namespace fd::autoplay
