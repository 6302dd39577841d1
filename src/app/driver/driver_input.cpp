/*
 * Turns gestures written in 1280x720 layout units into input in screen pixels, and finds where a
 * UI object's centre lies in those units. LayoutCenter divides by the same scale that FeedTouch
 * multiplies by, so a touch fed at a centre it returned lands on the object's pixels. Faults in
 * what the scenario names are thrown as DriverError.
 */
#include <algorithm>

#include "app/driver/driver_error.h"
#include "app/driver/driver_platform.h"
#include "platform/core/process.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace fd::driver {

namespace {

constexpr Vec2 kLayoutSize{1280, 720};

// Pixels per layout unit on the process's screen, as a canvas of the reference size scales.
float LayoutScale(Process& process) {
    const Screen& screen = Screen::Of(process);
    // The smaller ratio makes the whole layout fit: 1920x720 gives min(1.5, 1) = 1, and 2560x1440
    // gives 2.
    return std::min(static_cast<float>(screen.width()) / kLayoutSize.x,
                    static_cast<float>(screen.height()) / kLayoutSize.y);
}

}  // namespace

void FeedTouch(Process& process, TouchEvent event, int fingerId, Vec2 layoutPoint) {
    Input::Of(process).FeedTouch(fingerId, event, layoutPoint * LayoutScale(process));
}

void FeedKey(Process& process, const std::string& keyName, bool down) {
    std::optional<Key> key = ParseKey(keyName);
    // An unknown name stops here, before any input is fed.
    if (!key) {
        throw DriverError("no key named \"" + keyName + "\"");
    }
    Input::Of(process).FeedKey(*key, down);
}

Vec2 LayoutCenter(Process& process, const SceneObject& object, const std::string& written) {
    const Canvas* canvas = NearestCanvas(object);
    if (canvas == nullptr || object.GetComponent<RectTransform>() == nullptr) {
        throw DriverError("target " + written + ": \"" + object.name() +
                          "\" is not on screen: a gesture needs a RectTransform under a Canvas");
    }
    const Screen& screen = Screen::Of(process);
    const Rect rect = ComputeRectIn(object, canvas->BoxOn(screen));
    const float pixels = canvas->ScaleFor(screen.width(), screen.height());
    // The rect is in the canvas's own units, so it goes to pixels first and then to layout units.
    // With a canvas scale of 3 and a layout scale of 2, a centre at x = 100 becomes 150.
    return rect.center() * (pixels / LayoutScale(process));
}

}  // namespace fd::driver
