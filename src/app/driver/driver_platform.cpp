/*
 * Connects scenario commands to UI widgets, the wall clock, component flags and reference fields.
 * Reads look a component up on the object and throw DriverError naming the target as written when
 * it is absent. Writes check their arguments first, so a refused clock advance or a bad list index
 * changes nothing.
 */
#include "app/driver/driver_platform.h"

#include "app/driver/driver_error.h"
#include "platform/core/process.h"
#include "platform/device/wall_clock.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/drawn_color.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace fd::driver {

namespace {

// Gives the component as a reference, so callers can use it without a null check. The name in
// `what` is only for the message and has to be kept in step with T by hand.
template <class T>
T& Need(const SceneObject& object, const std::string& written, const char* what) {
    T* c = object.GetComponent<T>();
    if (c == nullptr) {
        throw DriverError("target " + written + ": \"" + object.name() + "\" has no " + what +
                          " component");
    }
    return *c;
}

}  // namespace

void QueuePointer(Process& process, SceneObject& object, PointerKind kind,
                  const std::string& written) {
    // Called only for its check; the button itself is not used, since the action is queued for the
    // object.
    Need<Button>(object, written, "Button");
    UiInput* input = process.FindSystem<UiInput>();
    if (input == nullptr) {
        throw DriverError("the UI input system is not installed");
    }
    input->Queue(object.Self(), kind);
}

bool IsVisible(const SceneObject& object) {
    // The qualifier selects the platform's function. Inside this namespace the plain name would
    // also find this wrapper.
    return fd::IsVisible(object);
}

std::string TextOf(const SceneObject& object, const std::string& written) {
    return Need<Text>(object, written, "Text").text();
}

float SliderValueOf(const SceneObject& object, const std::string& written) {
    return Need<Slider>(object, written, "Slider").value();
}

float FillOf(const SceneObject& object, const std::string& written) {
    return Need<Image>(object, written, "Image").fillAmount();
}

bool InteractableOf(const SceneObject& object, const std::string& written) {
    return Need<Button>(object, written, "Button").interactable();
}

void SetClock(Environment& env, const CivilTime& time) {
    WallClock::Of(env).Set(time);
}

void AdvanceClock(Environment& env, double seconds) {
    // The wall clock holds the years 1 to 9999; past them its dates mean nothing.
    WallClock& clock = WallClock::Of(env);
    // The target time is worked out and tested before the clock moves, so a refused advance leaves
    // it as it was. From the last second of 9999, advancing by 1 throws; a negative amount is held
    // to the start of year 1 in the same way.
    const double to = static_cast<double>(clock.NowSeconds()) + seconds;
    if (to < static_cast<double>(fd::CivilTime{1, 1, 1, 0, 0, 0}.ToSeconds()) ||
        to > static_cast<double>(fd::CivilTime{9999, 12, 31, 23, 59, 59}.ToSeconds())) {
        throw DriverError("clock advance: the clock would leave the years 1 to 9999");
    }
    clock.Advance(seconds);
}

bool ComponentEnabled(Process& process, const SceneObject& object, const std::string& type,
                      const std::string& written) {
    // Asking the type registry first separates a misspelt type from a real one that this object
    // lacks. Each case has its own message.
    if (process.types().Find(type) == nullptr) {
        throw DriverError("expect enabled: no component type \"" + type + "\"");
    }
    for (const auto& c : object.components()) {
        // The first component whose type name matches decides the answer, even if the object has a
        // second one with another flag.
        if (c->Type().name == type) {
            return c->enabled();
        }
    }
    throw DriverError("target " + written + ": \"" + object.name() + "\" has no " + type +
                      " component");
}

Color DrawnColorOf(const SceneObject& object, const std::string& written) {
    // Image comes first, so an object with both reports its Image colour.
    if (const Image* image = object.GetComponent<Image>()) {
        return DrawnColor(*image);
    }
    if (const Text* text = object.GetComponent<Text>()) {
        return DrawnColor(*text);
    }
    throw DriverError("target " + written + ": \"" + object.name() +
                      "\" has no Image or Text component");
}

void SetReference(const FieldInfo& field, void* value, std::optional<int> index,
                  SceneObject* object, const std::string& written) {
    // An empty assignObject marks a field that holds a plain value rather than a reference.
    if (!field.assignObject) {
        throw DriverError(written + ": " + field.qualifiedName + " (" + field.typeName +
                          ") is not a reference field; set it to a value");
    }
    // Stays 0 for a field that is not a list.
    size_t entry = 0;
    if (field.listSize) {
        if (!index) {
            throw DriverError(written + ": " + field.qualifiedName + " is a list: write " +
                              field.qualifiedName + "[i]");
        }
        // A negative index turns into a huge unsigned number, so the one comparison below rejects
        // it too. With 3 entries, 2 passes while 3 and -1 throw.
        entry = static_cast<size_t>(*index);
        if (entry >= field.listSize(value)) {
            throw DriverError(written + ": " + field.qualifiedName + " has " +
                              std::to_string(field.listSize(value)) + " entries");
        }
    } else if (index) {
        throw DriverError(written + ": " + field.qualifiedName + " is not a list");
    }
    // Reached only once the field kind and index have passed. The field itself may still refuse
    // the object, and its reason is added to the message.
    if (auto assigned = field.assignObject(value, entry, object); !assigned) {
        throw DriverError(written + ": " + field.qualifiedName + " (" + field.typeName +
                          ") cannot refer to that object: " + assigned.error());
    }
}

void NotAvailableYet(const std::string& what, const std::string& why) {
    throw DriverError(what + " is not available yet (" + why + ")");
}

}  // namespace fd::driver
