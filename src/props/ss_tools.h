#pragma once
// Toasts: a short text shown near the top or bottom of the screen for one to three seconds.
// The template is the "Message" prefab: a canvas whose first child is the panel, with the text
// two levels below the panel. Each toast is its own copy on its own timer.

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/reflection.h"

namespace fd {
class Process;
class RectTransform;
class SceneObject;
}  // namespace fd

namespace fd::game {

/// Class-level toast operations; no instances.
class SSTools {
public:
    static constexpr const char* kTypeName = "SSTools";
    /// Class-level method: ShowMessage (text, position number, time number).
    static void Describe(TypeBuilder<SSTools>& t);

    /// Where the toast stands.
    enum class Position { top = 0, bottom = 1 };
    /// How long it stays.
    enum class Time { threeSecond = 0, twoSecond = 1, oneSecond = 2 };

    /// The template's name among the packaged prefabs.
    static constexpr const char* kTemplate = "Message";

    /// Shows `msg` at `position` for `time`; returns the copy.
    static ObjectRef ShowMessage(Process& process, const std::string& msg, Position position,
                                 Time time);
    /// Anchors the panel at the top or bottom centre, 100 units in from the edge.
    static void SetPosition(RectTransform& rect, Position position);
    /// Destroys `clone` once `time` has passed.
    static void RemoveClone(SceneObject& clone, Time time);
    /// The seconds a toast of `time` stays (3 for any unknown value).
    static double Seconds(Time time);
};

/// Destroys its object when its delayed call comes; the toasts' timer.
class ToastTimer : public Behaviour {
public:
    static constexpr const char* kTypeName = "ToastTimer";
    /// Method: Remove.
    static void Describe(TypeBuilder<ToastTimer>& t);

    /// Destroys the toast.
    void Remove();
};

}  // namespace fd::game
