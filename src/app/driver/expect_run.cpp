// Expectations on objects, fields, saves and the scene.

#include <cmath>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "app/driver/driver_error.h"
#include "app/driver/driver_platform.h"
#include "app/driver/driver_values.h"
#include "app/driver/object_dump.h"
#include "app/driver/target_resolver.h"
#include "app/driver/verb_run.h"
#include "app/game_host.h"
#include "platform/core/environment.h"
#include "platform/core/object_path.h"
#include "platform/core/prefs.h"
#include "platform/core/process.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_focus.h"

namespace fd::driver {
namespace {

std::string BoolText(bool b) {
    return b ? "true" : "false";
}

// Rounds to three decimals for messages only. The checks compare unrounded values, so a miss under
// a tight tolerance can print two equal vectors. snprintf cuts off very large numbers at the
// buffer's end.
std::string Vec(Vec3 v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.3f, %.3f, %.3f)", static_cast<double>(v.x),
                  static_cast<double>(v.y), static_cast<double>(v.z));
    return buf;
}

// Compares a field's JSON form with a scenario literal.
bool SameValue(const nlohmann::json& actual, const Value& expected) {
    // The kinds must agree: a JSON 1 doesn't match the literal true.
    if (const auto* b = std::get_if<bool>(&expected)) {
        return actual.is_boolean() && actual.get<bool>() == *b;
    }
    if (const auto* i = std::get_if<long long>(&expected)) {
        // Whole numbers compare exactly, without the rounding that a double brings above 2^53.
        if (actual.is_number_integer()) {
            return actual.get<long long>() == *i;
        }
        // A whole literal may also meet a fractional field: 3 accepts 3.00005 but not 3.0002.
        return actual.is_number() &&
               std::fabs(actual.get<double>() - static_cast<double>(*i)) < 1e-4;
    }
    // The slack absorbs float rounding, as 0.1 held in a float widens to about 0.1000000015. It is
    // absolute and doesn't grow with the value.
    if (const auto* d = std::get_if<double>(&expected)) {
        return actual.is_number() && std::fabs(actual.get<double>() - *d) < 1e-4;
    }
    // Text is the remaining kind, and it matches only a JSON string: "5" isn't equal to the number
    // 5.
    const auto& s = std::get<std::string>(expected);
    return actual.is_string() && actual.get<std::string>() == s;
}

// Looks the target up anew on each call, so a check sees the scene as it stands when the verb
// runs.
SceneObject& ObjectOf(VerbRun& run, const Target& target) {
    return TargetResolver(run.process()).Object(target);
}

void CheckFlag(VerbRun& run, bool actual, bool expected, const std::string& subject) {
    run.Check(actual == expected, subject,
              "expected " + BoolText(expected) + ", got " + BoolText(actual));
}

void CheckText(VerbRun& run, const std::string& actual, const std::string& expected,
               const std::string& subject) {
    run.Check(actual == expected, subject,
              "expected " + QuoteText(expected) + ", got " + QuoteText(actual));
}

void CheckNumber(VerbRun& run, float actual, const TargetNumber& expect) {
    // The tolerance is inclusive, and a NaN fails because its comparison is false. The JSON dump
    // in the message keeps enough digits to tell close values apart.
    const double tol = expect.tolerance.value_or(1e-4);
    run.Check(std::fabs(actual - expect.expected) <= tol, expect.target.text,
              "expected " + nlohmann::json(expect.expected).dump() + ", got " +
                  nlohmann::json(actual).dump());
}

}  // namespace

void ExpectActive::Run(VerbRun& run) const {
    CheckFlag(run, ObjectOf(run, target).activeSelf(), expected, target.text);
}

void ExpectVisible::Run(VerbRun& run) const {
    CheckFlag(run, IsVisible(ObjectOf(run, target)), expected, target.text);
}

void ExpectText::Run(VerbRun& run) const {
    CheckText(run, TextOf(ObjectOf(run, target), target.text), text, target.text);
}

void ExpectKinematic::Run(VerbRun& run) const {
    CheckFlag(run, IsKinematic(ObjectOf(run, target), target.text), expected, target.text);
}

// The wanted point is the position of the `at` object if one was given, otherwise the written
// point. The tolerance is a straight-line distance, not a limit per axis: being off by 0.008 on
// both x and y is 0.0113 in all, which fails the default of 0.01.
void ExpectPosition::Run(VerbRun& run) const {
    TargetResolver r(run.process());
    Vec3 actual = r.Object(target).transform().position();
    Vec3 wanted = at ? r.Object(*at).transform().position() : ToVec3(point);
    double tol = tolerance.value_or(0.01);
    run.Check(Vec3::Distance(actual, wanted) <= tol, target.text,
              "expected " + Vec(wanted) + ", got " + Vec(actual));
}

// Compares rotations by the angle between them, not by their Euler numbers, since different
// triples can describe one rotation. For the same reason the "got" triple may look unlike the
// wanted one even when they are close.
void ExpectRotation::Run(VerbRun& run) const {
    Quat actual = ObjectOf(run, target).transform().rotation();
    Vec3 wanted = ToVec3(euler);
    double tol = tolerance.value_or(0.5);
    run.Check(Quat::Angle(actual, Quat::FromEuler(wanted)) <= tol, target.text,
              "expected " + Vec(wanted) + ", got " + Vec(actual.ToEuler()));
}

void ExpectAnimBool::Run(VerbRun& run) const {
    bool actual = AnimatorBool(ObjectOf(run, target), parameter, target.text);
    CheckFlag(run, actual, expected, target.text + " " + parameter);
}

void ExpectAnimState::Run(VerbRun& run) const {
    CheckText(run, AnimatorState(ObjectOf(run, target), target.text), state, target.text);
}

// The verb passes itself as the TargetNumber, which carries the expected value, the tolerance and
// the target.
void ExpectSlider::Run(VerbRun& run) const {
    CheckNumber(run, SliderValueOf(ObjectOf(run, target), target.text), *this);
}

void ExpectFill::Run(VerbRun& run) const {
    CheckNumber(run, FillOf(ObjectOf(run, target), target.text), *this);
}

void ExpectInteractable::Run(VerbRun& run) const {
    CheckFlag(run, InteractableOf(ObjectOf(run, target), target.text), expected, target.text);
}

void ExpectFocus::Run(VerbRun& run) const {
    const Button* ring = UiFocus::Of(run.process()).ring();
    const std::string got = ring != nullptr ? ObjectPath(ring->gameObject()) : "no focus shown";
    // Without a target the verb expects that no focus is shown at all, so a null ring is the
    // passing case here and a failing one below.
    if (!target) {
        run.Check(ring == nullptr, "none", "expected no focus shown, got it on " + got);
        return;
    }
    const SceneObject& wanted = ObjectOf(run, *target);
    // Compares addresses, not paths, so two objects that share a path are still told apart. The
    // null test comes first because the ring is dereferenced after it.
    run.Check(ring != nullptr && &ring->gameObject() == &wanted, target->text,
              "expected the focus shown on " + ObjectPath(wanted) + ", got " + got);
}

void ExpectField::Run(VerbRun& run) const {
    auto access = TargetResolver(run.process()).Field(field);
    const FieldInfo& f = *access.field;
    // The whole field is turned into JSON first, and an index then picks one entry from that copy.
    nlohmann::json actual = f.write(access.value);
    if (field.index) {
        size_t i = static_cast<size_t>(*field.index);
        // A missing entry throws instead of counting as a failed check. With three entries, index
        // 2 is the last that works and index 3 throws, as does any index on a field that isn't a
        // list.
        if (!actual.is_array() || i >= actual.size()) {
            throw DriverError(field.text + ": " + f.qualifiedName + " has no entry " +
                              std::to_string(i));
        }
        // The JSON assignment takes its argument by value, so the entry is copied out before the
        // array that holds it is replaced.
        actual = actual[i];
    }
    run.Check(SameValue(actual, expected), field.text,
              "expected " + FormatValue(expected) + ", got " + JsonText(actual));
}

void ExpectPref::Run(VerbRun& run) const {
    int actual = run.env().prefs().GetInt(key);
    run.Check(actual == expected, key,
              "expected " + std::to_string(expected) + ", got " + std::to_string(actual));
}

void ExpectPrefString::Run(VerbRun& run) const {
    CheckText(run, run.env().prefs().GetString(key), expected, key);
}

void ExpectScene::Run(VerbRun& run) const {
    // The scene check has no target to name, so its subject is empty.
    CheckText(run, run.process().scenes().activeScene().name(), scene, "");
}

void ExpectTimescale::Run(VerbRun& run) const {
    float actual = run.process().time().timeScale();
    // Much tighter than the 1e-4 used for other numbers, yet wide enough for a float's 0.1, which
    // is off by about 1.5e-9.
    run.Check(
        std::fabs(actual - expected) <= 1e-6, "",
        "expected " + nlohmann::json(expected).dump() + ", got " + nlohmann::json(actual).dump());
}

void ExpectEnabled::Run(VerbRun& run) const {
    bool actual = ComponentEnabled(run.process(), ObjectOf(run, target), component, target.text);
    CheckFlag(run, actual, expected, target.text + " " + component);
}

}  // namespace fd::driver
