#pragma once
// Which control has keyboard and controller focus. Only buttons a press would reach can take it:
// shown, interactable, on screen, and not covered by anything drawn over their centre, so an open
// modal (a full-screen layer that takes presses) keeps focus among its own controls; a button
// spanning the whole screen (a full-screen ad) only when nothing else can. Each layer
// remembers its focused control: opening a modal moves focus into it, closing it gives focus
// back to the control that had it before.
//
// Focus starts hidden, as touch players never need it; a navigation key or the controller shows
// it, a finger or the mouse going down hides it again. UiInput moves it and presses the focused
// control; the UI builder draws a ring around it while it shows.

#include <optional>
#include <vector>

#include "platform/core/object_ref.h"
#include "platform/ui/focus_navigation.h"

namespace fd {

class Button;
class Process;

/// A control that can take focus, with its rect in screen pixels (y up).
struct FocusTarget {
    Button* button = nullptr;
    Rect rect;
};

/// Keyboard and controller focus (a process service).
class UiFocus {
public:
    /// The focus of a process, created on first use (hidden, on nothing).
    static UiFocus& Of(Process& process);

    /// The controls that can take focus now, in scene order.
    static std::vector<FocusTarget> Targets(Process& process);

    /// True while the focus is shown.
    bool shown() const { return shown_; }
    /// The focused control, shown or not; nullptr when there is none.
    Button* focused() const;
    /// The control the ring goes around: the focused one while shown, else nullptr.
    Button* ring() const { return shown_ ? focused() : nullptr; }

    /// Shows the focus, on the control it had or the one it starts on (see StartingControl).
    void Show(Process& process);
    /// Hides the focus, keeping which control has it.
    void Hide() { shown_ = false; }
    /// Keeps focus on a control that can take it and follows modals opening and closing.
    void Refresh(Process& process);
    /// Moves focus to the nearest control that way; false when none lies that way.
    bool Move(Process& process, FocusDirection direction);
    /// Moves focus to the next (or previous) control in reading order, wrapping round.
    bool Step(Process& process, bool backwards);
    /// Gives focus to `button` (which must be able to take it); false when it cannot.
    bool Focus(Process& process, Button& button);

private:
    struct Memory {
        ObjectRef layer;  // empty for the screen beneath every modal
        Ref<Button> button;
    };
    static constexpr size_t kHistory = 32;
    // Refresh, giving the controls that can take focus now.
    std::vector<FocusTarget> Settle(Process& process);
    // Gives focus to `button` and remembers it, last, in the history.
    void Place(Button* button);
    // The control of the current layer that had focus last, of those still shown, when it can
    // take focus now; else nullptr.
    Button* Recalled(const std::vector<FocusTarget>& targets) const;

    Ref<Button> focused_;
    ObjectRef layer_;  // the modal on top when focus was last settled
    std::vector<ObjectRef> openLayers_;
    bool shown_ = false;
    bool started_ = false;  // the focus is where the layer starts, not where the player put it
    // Where focus has been, oldest first: screens that replace each other within a layer (the
    // shop over the main panel) and modals closing give it back from here.
    std::vector<Memory> history_;
};

}  // namespace fd
