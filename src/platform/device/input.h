#pragma once
// The touch and key model. Front ends feed events as they arrive (FeedKey, FeedTouch, the mouse as
// one finger); at the input phase of each frame the fed events become that frame's state, which
// gameplay code reads with GetKey, GetKeyDown, touchCount and GetTouch.
//
// Screen positions are pixels with the origin at the lower-left corner and y up, as UI layout
// uses; a front end whose events count from the top flips y.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/frame_system.h"
#include "platform/core/math.h"

namespace fd {

class Process;

/// The keys the game and its desktop controls use.
enum class Key {
    W,
    A,
    S,
    D,
    Q,
    E,
    R,
    F,
    P,
    Space,
    Escape,
    Return,
    Tab,
    Backspace,
    LeftShift,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    LeftShoulder,  // a game controller's shoulder buttons: they step focus back and on
    RightShoulder,
    kCount  // not a key: how many there are
};

/// The name of a key ("W", "Space", "UpArrow", ...).
std::string_view KeyName(Key key);
/// The key of a name as KeyName gives it, or nullopt.
std::optional<Key> ParseKey(std::string_view name);

/// Where a finger is in its touch.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// What a front end saw a finger do.
enum class TouchEvent { Down, Move, Up, Cancel };

/// One finger on the screen this frame.
struct Touch {
    int fingerId = 0;
    Vec2 position;       // pixels, origin lower-left
    Vec2 deltaPosition;  // moved since the last frame
    TouchPhase phase = TouchPhase::Began;
    /// The UI owns this finger from its down to its up (it pressed a button, or a modal opening
    /// or closing swallowed it): gameplay controls under it leave it alone.
    bool claimed = false;
};

/// Touches and keys (a process service).
class Input {
public:
    /// The finger id the mouse's left button plays.
    static constexpr int kMouseFingerId = -1;

    /// The input of a process, created on first use.
    static Input& Of(Process& process);

    /// A key went down or up (front ends).
    void FeedKey(Key key, bool down);
    /// A finger went down, moved, lifted or was cancelled (front ends).
    void FeedTouch(int fingerId, TouchEvent event, Vec2 position);
    /// The mouse's left button went down or up at `position`: a touch of kMouseFingerId.
    void FeedMouseButton(bool down, Vec2 position);
    /// The mouse moved; while its button is held that finger moves too.
    void FeedMouseMove(Vec2 position);

    /// Turns the events fed since the last frame into this frame's state; later calls for the
    /// same frame do nothing. A finger that lifts in the frame it went down is reported Began in
    /// that frame and Ended in the next, so both are seen.
    void BeginFrame(int64_t frame);

    /// True while the key is held.
    bool GetKey(Key key) const { return held_[Index(key)]; }
    /// True in the frame the key went down.
    bool GetKeyDown(Key key) const { return pressed_[Index(key)]; }
    /// True in the frame the key went up.
    bool GetKeyUp(Key key) const { return released_[Index(key)]; }
    /// True while any key is held or any finger touches.
    bool anyKey() const;

    /// Fingers on the screen this frame (lifted ones included in the frame they lift).
    int touchCount() const { return static_cast<int>(touches_.size()); }
    /// Touch `index` of this frame; past the end throws MissingReference (out of range).
    const Touch& GetTouch(int index) const;
    /// Every touch of this frame, in the order the fingers went down.
    const std::vector<Touch>& touches() const { return touches_; }
    /// Marks a finger of this frame as the UI's until it lifts (see Touch::claimed).
    void ClaimTouch(int fingerId);
    /// The last mouse position (pixels, origin lower-left).
    Vec2 mousePosition() const { return mousePosition_; }

    /// A gameplay control (the walking stick, the pedals) read the direction keys in `frame`:
    /// they steer there, so they do not also move the UI's focus.
    void NoteSteering(int64_t frame) { steeringFrame_ = frame; }
    /// True when the direction keys steered in `frame` or the one before it (controls read
    /// them after the UI's input phase).
    bool Steering(int64_t frame) const {
        return steeringFrame_ >= 0 && steeringFrame_ >= frame - 1;
    }

private:
    struct Event {
        enum class Kind { Key, Touch, MouseMove } kind = Kind::Key;
        Key key = Key::W;
        bool down = false;
        int fingerId = 0;
        TouchEvent touch = TouchEvent::Down;
        Vec2 position;
    };
    static size_t Index(Key key) { return static_cast<size_t>(key); }
    Touch* FindTouch(int fingerId);
    // False when the event must wait for the next frame.
    bool ApplyTouch(const Event& e);

    static constexpr size_t kKeys = static_cast<size_t>(Key::kCount);
    std::vector<Event> pending_;
    std::array<bool, kKeys> held_{};
    std::array<bool, kKeys> pressed_{};
    std::array<bool, kKeys> released_{};
    std::vector<Touch> touches_;
    Vec2 mousePosition_;
    bool mouseFedDown_ = false;  // the button as fed, ahead of the frame state
    int64_t frame_ = -1;
    int64_t steeringFrame_ = -1;
};

/// Advances the input state at the input phase of every frame.
class InputSystem : public FrameSystem {
public:
    /// Runs Input::BeginFrame for the frame being run.
    void Input(Process& process) override;
};

}  // namespace fd
