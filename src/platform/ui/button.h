#pragma once
// A UI button. Its onClick, onPointerDown and onPointerUp lists of bindings run in order when the
// button is pressed while it is shown (its object active, the button enabled, and no disabled
// canvas above it) and interactable. Presses come from UiInput at the input phase, or from code.

#include <string>
#include <vector>

#include "platform/core/binding.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/reflection.h"

namespace fd {

/// A pressable UI widget with bound calls.
class Button : public Component {
public:
    static constexpr const char* kTypeName = "Button";
    /// Fields: interactable, normalColor, pressedColor, disabledColor, onClick, onPointerDown,
    /// onPointerUp, shortcut, focusFirst.
    static void Describe(TypeBuilder<Button>& t);

    /// False when presses do nothing and the button shows its disabled colour.
    bool interactable() const { return interactable_; }
    /// Switches presses on or off.
    void SetInteractable(bool on) { interactable_ = on; }
    /// The colour of the button's graphic while interactable.
    Color normalColor() const { return normalColor_; }
    /// Sets the colour of the graphic while interactable.
    void SetNormalColor(Color c) { normalColor_ = c; }
    /// What the normal colour is multiplied by while a pointer holds the button down (the
    /// default darkens whatever colour the button has).
    Color pressedColor() const { return pressedColor_; }
    /// The colour of the button's graphic while not interactable.
    Color disabledColor() const { return disabledColor_; }
    /// The keys that press the button like a finger on it: key names as KeyName gives them,
    /// separated by blanks ("E Space", "Escape"); "" for none.
    const std::string& shortcut() const { return shortcut_; }
    /// True when `key` (a key name) is one of the shortcut's keys.
    bool HasShortcut(std::string_view key) const;
    /// Sets the key.
    void SetShortcut(std::string key) { shortcut_ = std::move(key); }
    /// True when keyboard and controller focus starts on this button when its screen or modal
    /// shows (else it starts on the screen's largest control).
    bool focusFirst() const { return focusFirst_; }
    /// Marks the button as where focus starts.
    void SetFocusFirst(bool on) { focusFirst_ = on; }
    /// True between a pointer going down on the button and going up.
    bool held() const { return held_; }
    /// The colour the button's graphic shows now: disabled, else normal (darkened by the
    /// pressed colour while held).
    Color graphicColor() const {
        if (!interactable_) {
            return disabledColor_;
        }
        if (!held_) {
            return normalColor_;
        }
        return {normalColor_.r * pressedColor_.r, normalColor_.g * pressedColor_.g,
                normalColor_.b * pressedColor_.b, normalColor_.a * pressedColor_.a};
    }

    /// Shown: the object is active in the hierarchy, the button enabled, and no disabled canvas
    /// above it (a button under no canvas is shown when active).
    bool IsShown() const;
    /// Shown and interactable: a press would run the bindings.
    bool CanPress() const;

    /// Runs the onClick bindings when the button can be pressed; true when they ran.
    bool Click();
    /// Runs the onPointerDown bindings when the button can be pressed; true when they ran.
    bool PointerDown();
    /// Runs the onPointerUp bindings when the button can be pressed; true when they ran.
    bool PointerUp();
    /// A whole press in one go: checks once, then runs pointer-down, pointer-up and onClick
    /// bindings, even if an earlier one hides the button. True when they ran.
    bool Press();

    /// The calls a click makes.
    const std::vector<Binding>& onClick() const { return onClick_; }
    /// The calls a pointer going down makes.
    const std::vector<Binding>& onPointerDown() const { return onPointerDown_; }
    /// The calls a pointer going up makes.
    const std::vector<Binding>& onPointerUp() const { return onPointerUp_; }
    /// Adds a call to onClick (code-built UI and tests).
    void AddOnClick(Binding b);
    /// Adds a call to onPointerDown.
    void AddOnPointerDown(Binding b);
    /// Adds a call to onPointerUp.
    void AddOnPointerUp(Binding b);

    /// Every problem of the bindings of a live button, each as
    /// "button /Canvas/Pause: onClick[0]: problem"; empty when all resolve.
    std::vector<std::string> CheckBindings() const;
    /// A binding to no method is a scene-data error: "onClick[0]: problem; ...".
    Expected<void> CheckFields() const override;

private:
    void RunList(const std::vector<Binding>& list, const char* name);
    void Add(std::vector<Binding>& list, const char* field, Binding b);

    bool interactable_ = true;
    Color normalColor_{1, 1, 1, 1};
    Color pressedColor_{0.784f, 0.784f, 0.784f, 1};
    Color disabledColor_{0.784f, 0.784f, 0.784f, 0.502f};
    bool held_ = false;
    std::vector<Binding> onClick_;
    std::vector<Binding> onPointerDown_;
    std::vector<Binding> onPointerUp_;
    std::string shortcut_;
    bool focusFirst_ = false;
};

}  // namespace fd
