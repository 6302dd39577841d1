/*
 * Runs a button's three binding lists when it is pressed, and reports bindings that do not
 * resolve. Click, PointerDown, PointerUp and Press first ask CanPress, then hand lists to RunList,
 * which makes the calls in order; true means the lists were run, whatever their calls did.
 * PointerDown and PointerUp also keep the held flag, which graphicColor reads to darken the
 * button. CheckFields and CheckBindings go over the same lists without running them.
 */
#include "platform/ui/button.h"

#include <sstream>

#include "platform/core/process.h"
#include "platform/core/type_builder.h"
#include "platform/device/input.h"
#include "platform/ui/canvas.h"

namespace fd {

void Button::Describe(TypeBuilder<Button>& t) {
    t.Field("interactable", &Button::interactable_)
        .Field("normalColor", &Button::normalColor_)
        .Field("pressedColor", &Button::pressedColor_)
        .Field("disabledColor", &Button::disabledColor_)
        .Field("onClick", &Button::onClick_)
        .Field("onPointerDown", &Button::onPointerDown_)
        .Field("onPointerUp", &Button::onPointerUp_)
        .Field("shortcut", &Button::shortcut_)
        .Field("focusFirst", &Button::focusFirst_);
}

// Compares whole blank-separated words, case included: with "E Space", "Space" matches but "Spa"
// and "e" do not. An empty shortcut matches nothing.
bool Button::HasShortcut(std::string_view key) const {
    std::istringstream keys(shortcut_);
    for (std::string k; keys >> k;) {
        if (k == key) {
            return true;
        }
    }
    return false;
}

bool Button::IsShown() const {
    // The canvas test is separate because disabling a Canvas component leaves the objects below it
    // active.
    return enabled() && gameObject().activeInHierarchy() && OnShownCanvas(gameObject());
}

bool Button::CanPress() const {
    return interactable_ && IsShown();
}

void Button::RunList(const std::vector<Binding>& list, const char* name) {
    // A copy: a bound call may add bindings to this very list.
    std::vector<Binding> calls = list;
    // The process and the label are taken before the first call, so the loop reads only locals,
    // whatever a binding does to the button.
    Process& p = process();
    const std::string where = "button " + ObjectPath(gameObject()) + ": " + name + "[";
    for (size_t i = 0; i < calls.size(); ++i) {
        RunBinding(p, calls[i], where + std::to_string(i) + "]");
    }
}

bool Button::Click() {
    if (!CanPress()) {
        return false;
    }
    RunList(onClick_, "onClick");
    return true;
}

bool Button::PointerDown() {
    if (!CanPress()) {
        return false;
    }
    // Set before the bindings run, so a call that asks for held() or the graphic's colour already
    // sees the button down.
    held_ = true;
    RunList(onPointerDown_, "onPointerDown");
    return true;
}

bool Button::PointerUp() {
    // Cleared before the CanPress test: a button hidden or switched off while held would otherwise
    // stay held and come back darkened.
    held_ = false;
    if (!CanPress()) {
        return false;
    }
    RunList(onPointerUp_, "onPointerUp");
    return true;
}

bool Button::Press() {
    if (!CanPress()) {
        return false;
    }
    // Goes to the lists directly, as PointerDown, PointerUp and Click would each test CanPress
    // again. The held flag is left as it was.
    RunList(onPointerDown_, "onPointerDown");
    RunList(onPointerUp_, "onPointerUp");
    RunList(onClick_, "onClick");
    return true;
}

void Button::Add(std::vector<Binding>& list, const char* field, Binding b) {
    // Labelled like bindings read from scene data, so a missing target names the list.
    if (b.target.Label() == nullptr) {
        // `field` has to be a name given in Describe; when the lookup finds none, the binding is
        // added without a label.
        if (const FieldInfo* f = Type().FindField(field)) {
            b.target.SetLabel(f->qualifiedName.c_str());
        }
    }
    list.push_back(std::move(b));
}

void Button::AddOnClick(Binding b) {
    Add(onClick_, "onClick", std::move(b));
}
void Button::AddOnPointerDown(Binding b) {
    Add(onPointerDown_, "onPointerDown", std::move(b));
}
void Button::AddOnPointerUp(Binding b) {
    Add(onPointerUp_, "onPointerUp", std::move(b));
}

// Gathers the problems of all three lists and the shortcut into one message joined by "; ", so one
// load shows them together.
Expected<void> Button::CheckFields() const {
    std::string out;
    auto check = [&](const std::vector<Binding>& list, const char* name) {
        for (size_t i = 0; i < list.size(); ++i) {
            // A binding written with a null target is left empty on purpose.
            if (list[i].target.IsNull()) {
                continue;
            }
            if (auto bound = CheckBinding(list[i]); !bound) {
                out += (out.empty() ? "" : "; ") + std::string(name) + "[" + std::to_string(i) +
                       "]: " + bound.error();
            }
        }
    };
    check(onClick_, "onClick");
    check(onPointerDown_, "onPointerDown");
    check(onPointerUp_, "onPointerUp");
    std::istringstream keys(shortcut_);
    for (std::string key; keys >> key;) {
        // Each word is parsed by itself, so one bad name among good ones is reported alone.
        if (!ParseKey(key)) {
            out += (out.empty() ? "" : "; ") + std::string("shortcut: no key named \"") + key +
                   "\" (key names such as E, Space, Escape, Return, separated by blanks)";
        }
    }
    if (!out.empty()) {
        return Fail(out);
    }
    return Ok();
}

// Null targets are not skipped here as they are in CheckFields: each binding goes to CheckBinding,
// and each failure becomes an entry of its own.
std::vector<std::string> Button::CheckBindings() const {
    std::vector<std::string> problems;
    const std::string where = "button " + ObjectPath(gameObject()) + ": ";
    auto check = [&](const std::vector<Binding>& list, const char* name) {
        for (size_t i = 0; i < list.size(); ++i) {
            if (auto bound = CheckBinding(list[i]); !bound) {
                problems.push_back(where + name + "[" + std::to_string(i) + "]: " + bound.error());
            }
        }
    };
    check(onClick_, "onClick");
    check(onPointerDown_, "onPointerDown");
    check(onPointerUp_, "onPointerUp");
    return problems;
}

}  // namespace fd
