#pragma once
// UI pointer events at the input phase of each frame. Two sources:
// - the queue the game driver (or any code) fills between frames: a click, pointer down or
//   pointer up on a given button, delivered at the next frame's input phase; a click is a whole
//   press (pointer-down, pointer-up, then onClick bindings) in that one frame;
// - the device's touches (the mouse is one finger): a finger going down presses the topmost
//   shown button under it, lifting it releases that button, and clicks it when the finger is
//   still over it;
// - keys: a key going down presses the topmost shown button whose shortcut it is, as a finger
//   would, and going up releases and clicks it; a button covered by something drawn over it
//   (a panel, an ad) is not reached by its shortcut.
// - focus (see UiFocus): arrows (or W A S D, or a controller's stick and pad) move it to the
//   nearest control that way, repeating while held, unless a walking stick or pedals steer with
//   them while play runs and no modal is open; Tab and Shift-Tab (a controller's shoulders) step it
//   in reading order; Return and Space press the focused control as a finger would. The first of
//   these keys only shows the focus; a finger going down hides it.
// A press that opens or closes a modal (a full-screen panel or ad that takes presses) is the last
// one its frame and the next give to the UI: fingers and keys going down in them are swallowed,
// so the press never also reaches what the modal covered or uncovered.

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/core/frame_system.h"
#include "platform/core/math.h"
#include "platform/core/object_ref.h"

namespace fd {

class Button;
class Process;
class SceneObject;

/// What a queued pointer action does.
enum class PointerKind { Click, Down, Up };

/// A queued pointer action on a button's object.
struct PointerAction {
    ObjectRef button;
    PointerKind kind = PointerKind::Click;
};

/// Delivers UI pointer events (a frame system; InstallUi adds it).
class UiInput : public FrameSystem {
public:
    /// Queues an action on the Button of `button`'s object for the next frame's input phase.
    void Queue(ObjectRef button, PointerKind kind);
    /// Actions waiting for the next input phase.
    size_t queuedCount() const { return queue_.size(); }

    /// Delivers the queue, then the touches of this frame.
    void Input(Process& process) override;

    /// The button a screen point (pixels, origin lower-left) hits. Of the shown buttons and
    /// visible images with a RectTransform under a canvas whose rect holds the point, the topmost
    /// (highest canvas sortOrder, then last in scene order) is hit; the press goes to its own
    /// button or the nearest above it, so an icon presses its button and a panel's image keeps
    /// presses from the buttons below. nullptr when none.
    static Button* ButtonAt(Process& process, Vec2 screenPoint);
    /// True when a press at the centre of the button's rect reaches it: nothing drawn over it.
    static bool Reachable(Process& process, Button& button);
    /// What a screen point hits: the topmost shown button or visible image (as ButtonAt picks
    /// it), or nullptr.
    static const SceneObject* TopAt(Process& process, Vec2 screenPoint);
    /// The shown full-screen objects that take presses (modal panels, full-screen ads), in
    /// scene order: a press that changes them opened or closed a modal.
    static std::vector<ObjectRef> ModalLayers(Process& process);

private:
    struct Press {
        int fingerId;
        Ref<Button> button;  // empty when the finger went down on no button
    };
    void DeliverQueue(Process& process);
    void DeliverTouches(Process& process);
    void DeliverKeys(Process& process);
    void DeliverFocusKeys(Process& process);
    // The focused control a Return or Space press goes to, or nullptr.
    static Button* FocusedPress(Process& process);
    // Runs a press's effect on `button`; a modal it opens or closes swallows what follows.
    void Deliver(Process& process, Button& button, void (*effect)(Button&));
    bool Swallowing(Process& process) const;

    static constexpr double kNotHeld = std::numeric_limits<double>::infinity();
    std::vector<PointerAction> queue_;
    std::vector<Press> presses_;
    int64_t swallowThrough_ = -1;  // the last frame whose new presses are swallowed
    // When each held direction moves focus again (unscaled time); infinite while not held.
    std::array<double, 4> nextRepeat_{kNotHeld, kNotHeld, kNotHeld, kNotHeld};
};

}  // namespace fd
