/*
 * Carries out the parsed input verbs on the running process. Each one resolves its targets when it
 * runs, then hands objects, positions or keys to the platform functions. Drag and pinch go through
 * PlayGesture, the one place here that runs frames; the other verbs leave it to the caller to
 * advance the game.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/driver/driver_error.h"
#include "app/driver/driver_platform.h"
#include "app/driver/driver_values.h"
#include "app/driver/target_resolver.h"
#include "app/driver/verb_run.h"
#include "app/game_host.h"
#include "platform/core/process.h"

namespace fd::driver {
namespace {

// Gestures: seconds of a drag without SECONDS and of a pinch; the first finger id (a pinch's
// second finger is the next one), above what `touch` lines may use; half the pinch's span.
constexpr double kGestureSeconds = 0.25;
constexpr int kDragFinger = 1001;
constexpr float kPinchHalfSpan = 100;

/// One finger of a gesture: from where to where, in layout units.
struct Stroke {
    int finger;
    Vec2 from;
    Vec2 to;
};

// Fingers down in one frame, moving over `seconds` of frames (at least one), up in another.
void PlayGesture(VerbRun& run, Process& p, const char* verb, const std::vector<Stroke>& strokes,
                 double seconds) {
    app::GameHost& host = run.host();
    // Rounds up to whole frames: 0.25 s at 0.02 s a frame is 12.5, so 13 steps. The small
    // subtraction keeps a quotient that lands a hair above a whole number from costing an extra
    // frame.
    const double frames = std::ceil(seconds / host.frameTime() - 1e-9);
    // Must come before the cast, since converting a double that doesn't fit an int is undefined.
    // Written as a negation so that NaN is refused too.
    if (!(frames <= std::numeric_limits<int>::max())) {
        throw DriverError(std::string(verb) + ": " + nlohmann::json(seconds).dump() +
                          " s is more frames than a run can hold");
    }
    // A drag of zero seconds still gets one Move, so the finger arrives before it lifts.
    const int steps = std::max(1, static_cast<int>(frames));
    // All fingers go down before the frame runs, so a pinch begins with both in the same frame.
    for (const Stroke& s : strokes) {
        FeedTouch(p, TouchEvent::Down, s.finger, s.from);
    }
    host.RunFrames(1);
    for (int i = 1; i <= steps; ++i) {
        // Counting from 1 makes the last t exactly 1. Four steps give 0.25, 0.5, 0.75 and 1, and
        // with the Down and Up frames the gesture takes six frames.
        float t = static_cast<float>(i) / static_cast<float>(steps);
        for (const Stroke& s : strokes) {
            FeedTouch(p, TouchEvent::Move, s.finger, s.from + (s.to - s.from) * t);
        }
        host.RunFrames(1);
    }
    for (const Stroke& s : strokes) {
        FeedTouch(p, TouchEvent::Up, s.finger, s.to);
    }
    host.RunFrames(1);
}

void Pointer(VerbRun& run, const Target& target, PointerKind kind) {
    Process& p = run.process();
    SceneObject& o = TargetResolver(p).Object(target);
    QueuePointer(p, o, kind, target.text);
}

void Trigger(VerbRun& run, const Target& trigger, const Target& body, bool enter) {
    Process& p = run.process();
    TargetResolver r(p);
    // Both objects are resolved before either is acted on.
    SceneObject& triggerObject = r.Object(trigger);
    SceneObject& bodyObject = r.Object(body);
    if (enter) {
        EnterTrigger(p, triggerObject, bodyObject);
    } else {
        ExitTrigger(p, triggerObject, bodyObject);
    }
}

// The narrowing to float costs little: at the coordinate limit of 1000000, neighbouring floats are
// 1/16 of a unit apart.
void FeedTouchLine(VerbRun& run, const Touch& touch, TouchEvent event) {
    FeedTouch(run.process(), event, touch.finger,
              {static_cast<float>(touch.x), static_cast<float>(touch.y)});
}

}  // namespace

void Click::Run(VerbRun& run) const {
    Pointer(run, target, PointerKind::Click);
}

void Down::Run(VerbRun& run) const {
    Pointer(run, target, PointerKind::Down);
}

void Up::Run(VerbRun& run) const {
    Pointer(run, target, PointerKind::Up);
}

void Enter::Run(VerbRun& run) const {
    Trigger(run, trigger, body, true);
}

void Exit::Run(VerbRun& run) const {
    Trigger(run, trigger, body, false);
}

void Place::Run(VerbRun& run) const {
    Process& p = run.process();
    TargetResolver r(p);
    SceneObject& bodyObject = r.Object(body);
    // An `at` object takes precedence over the written point, and its position is read before the
    // body is moved.
    Vec3 to = at ? r.Object(*at).transform().position() : ToVec3(point);
    PlaceBody(p, bodyObject, to);
}

void Activate::Run(VerbRun& run) const {
    TargetResolver(run.process()).Object(target).SetActive(active);
}

void TouchDown::Run(VerbRun& run) const {
    FeedTouchLine(run, *this, TouchEvent::Down);
}

void TouchMove::Run(VerbRun& run) const {
    FeedTouchLine(run, *this, TouchEvent::Move);
}

void TouchUp::Run(VerbRun& run) const {
    FeedTouchLine(run, *this, TouchEvent::Up);
}

void Drag::Run(VerbRun& run) const {
    Process& p = run.process();
    // The path is fixed from the target's centre at the start, so a target that follows the finger
    // doesn't bend it.
    Vec2 from = LayoutCenter(p, TargetResolver(p).Object(target), target.text);
    Vec2 by{static_cast<float>(dx), static_cast<float>(dy)};
    PlayGesture(run, p, "drag", {{kDragFinger, from, from + by}},
                seconds.value_or(kGestureSeconds));
}

void Pinch::Run(VerbRun& run) const {
    Process& p = run.process();
    Vec2 center = LayoutCenter(p, TargetResolver(p).Object(target), target.text);
    Vec2 half{kPinchHalfSpan, 0};
    // The fingers lie on a horizontal line, 100 units either side of the centre. A factor of 2
    // ends at 200 either side, so the span grows from 200 to 400; a factor of 0.5 ends at 50.
    Vec2 to = half * static_cast<float>(factor);
    PlayGesture(
        run, p, "pinch",
        {{kDragFinger, center - half, center - to}, {kDragFinger + 1, center + half, center + to}},
        kGestureSeconds);
}

void KeyDown::Run(VerbRun& run) const {
    FeedKey(run.process(), key, true);
}

void KeyUp::Run(VerbRun& run) const {
    FeedKey(run.process(), key, false);
}

// Feeds both events without running a frame between them.
void KeyPress::Run(VerbRun& run) const {
    FeedKey(run.process(), key, true);
    FeedKey(run.process(), key, false);
}

}  // namespace fd::driver
