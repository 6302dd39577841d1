/*
 * Converts editor-set fields between JSON, driver values and C++ types. Each codec's Read checks
 * the JSON kind and range before it stores a value and throws FieldError otherwise; Write produces
 * the dump form, and Assign, where a codec has one, takes a ScalarValue. References cannot be
 * resolved while reading, so their Read only clears the handle, labels it and hands it to the
 * FieldReadContext with its id. The list codec calls the codec of its entry type, so lists of
 * lists and lists of references work by the same steps.
 */
#pragma once
// How each basic kind of editor-set field is read from scene data, written out for dumps, and
// assigned from the game driver. One FieldCodec specialisation per C++ type; lists compose.

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/core/field_codec.h"
#include "platform/core/math.h"
#include "platform/core/object_ref.h"

namespace fd {

namespace detail {
std::string JsonKind(const nlohmann::json& j);
[[noreturn]] void WrongType(const std::string& expected, const nlohmann::json& j);
[[noreturn]] void WrongScalar(const std::string& expected);
// The id comes back without its "#", and callers take an empty one as "leave the handle unset".
std::string ExpectReferenceId(const nlohmann::json& j);  // "" for null
// A float as dumps show it: six decimals, no negative zero.
double FloatOut(double v);
// Whether `d` fits T without becoming infinite (a double always does).
template <class T>
bool FitsFloat(double d) {
    // The test is made on the double, before narrowing: 1e39 exceeds the float maximum of about
    // 3.4e38 and is refused. A NaN is refused for float too, because its comparison is false.
    return !std::is_same_v<T, float> || std::fabs(d) <= std::numeric_limits<float>::max();
}
// A JSON number as T; one beyond a float's range is bad data, not an infinity.
template <class T>
T NumberAs(const nlohmann::json& j, const std::string& expected) {
    // Read as a double even when T is float, so that a value too large for a float is still finite
    // here and can be reported.
    const double d = j.get<double>();
    if (!FitsFloat<T>(d)) {
        WrongType(expected + " within a float's range", j);
    }
    return static_cast<T>(d);
}
// Whether a whole number fits an integer field of type T.
template <class T>
bool FitsWhole(long long n) {
    // The limits of a signed T are widened to long long, so nothing narrows before the comparison.
    // For an unsigned T the sign is tested first, because the cast would turn -1 into a huge
    // positive number. With an 8-bit unsigned T, 255 fits, while 256 and -1 do not.
    if constexpr (std::is_signed_v<T>) {
        return n >= static_cast<long long>(std::numeric_limits<T>::min()) &&
               n <= static_cast<long long>(std::numeric_limits<T>::max());
    } else {
        return n >= 0 && static_cast<unsigned long long>(n) <= std::numeric_limits<T>::max();
    }
}
// Overload for JSON numbers stored as unsigned. 18446744073709551615 has to be compared in this
// form, since as a long long it would turn into -1 and seem to fit a signed field.
template <class T>
bool FitsWhole(unsigned long long n) {
    return n <= static_cast<unsigned long long>(std::numeric_limits<T>::max());
}
// Kept dependent so SceneObject need only be complete where a Ref<T> field is registered.
template <class T, class O>
Component* PickAs(O& object) {
    return object.template GetComponent<T>();
}
}  // namespace detail

// Takes only a real boolean: the numbers 0 and 1 and the text "true" are refused, both from scene
// data and from the driver.
template <>
struct FieldCodec<bool> {
    static std::string TypeName() { return "bool"; }
    static void Read(bool& v, const nlohmann::json& j, FieldReadContext&) {
        if (!j.is_boolean()) {
            detail::WrongType("true or false", j);
        }
        v = j.get<bool>();
    }
    static nlohmann::json Write(const bool& v) { return v; }
    static void Assign(bool& v, const ScalarValue& s) {
        if (!std::holds_alternative<bool>(s)) {
            detail::WrongScalar("true or false");
        }
        v = std::get<bool>(s);
    }
};

// Serves the integer types of every width; bool counts as integral in C++ and is excluded because
// it has its own codec above.
template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct FieldCodec<T> {
    static std::string TypeName() { return "int"; }
    static void Read(T& v, const nlohmann::json& j, FieldReadContext&) {
        // True for signed and unsigned JSON integers alike, but not for 3.0, which the parser
        // stores as a float. The storage form then picks the FitsWhole overload.
        if (!j.is_number_integer()) {
            detail::WrongType("a whole number", j);
        }
        // Out of range would wrap silently.
        bool fits = j.is_number_unsigned() ? detail::FitsWhole<T>(j.get<unsigned long long>())
                                           : detail::FitsWhole<T>(j.get<long long>());
        if (!fits) {
            detail::WrongType(RangeText(), j);
        }
        v = j.get<T>();
    }
    static nlohmann::json Write(const T& v) { return v; }
    static void Assign(T& v, const ScalarValue& s) {
        if (!std::holds_alternative<long long>(s)) {
            detail::WrongScalar("a whole number");
        }
        // Checked before the cast below, which would otherwise change the value: 300 cast to an
        // 8-bit unsigned field would become 44.
        if (!detail::FitsWhole<T>(std::get<long long>(s))) {
            detail::WrongScalar(RangeText());
        }
        v = static_cast<T>(std::get<long long>(s));
    }

private:
    // Builds the expected part of the range error from T's limits, so an 8-bit unsigned field
    // reports "a whole number from 0 to 255".
    static std::string RangeText() {
        return "a whole number from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
               std::to_string(std::numeric_limits<T>::max());
    }
};

template <class T>
requires std::is_floating_point_v<T>
struct FieldCodec<T> {
    static std::string TypeName() { return std::is_same_v<T, float> ? "float" : "double"; }
    static void Read(T& v, const nlohmann::json& j, FieldReadContext&) {
        // Whole numbers are accepted as well, so a scene may say 3 for 3.0.
        if (!j.is_number()) {
            detail::WrongType("a number", j);
        }
        v = detail::NumberAs<T>(j, "a number");
    }
    // Rounded for reading, so a dump is not an exact copy: 0.0000001 is written as 0.
    static nlohmann::json Write(const T& v) { return detail::FloatOut(static_cast<double>(v)); }
    // Tries a double first, then a whole number. Only the double needs a range test, because the
    // largest long long, about 9.2e18, is far inside a float's range; a large one may still lose
    // precision. Booleans and texts are refused.
    static void Assign(T& v, const ScalarValue& s) {
        if (const auto* d = std::get_if<double>(&s)) {
            if (!detail::FitsFloat<T>(*d)) {
                detail::WrongScalar("a number within a float's range");
            }
            v = static_cast<T>(*d);
        } else if (const auto* i = std::get_if<long long>(&s)) {
            v = static_cast<T>(*i);
        } else {
            detail::WrongScalar("a number");
        }
    }
};

template <>
struct FieldCodec<std::string> {
    static std::string TypeName() { return "string"; }
    static void Read(std::string& v, const nlohmann::json& j, FieldReadContext&) {
        if (!j.is_string()) {
            detail::WrongType("a text", j);
        }
        v = j.get<std::string>();
    }
    static nlohmann::json Write(const std::string& v) { return v; }
    static void Assign(std::string& v, const ScalarValue& s) {
        if (!std::holds_alternative<std::string>(s)) {
            detail::WrongScalar("a text");
        }
        v = std::get<std::string>(s);
    }
};

// Works for an enum that has an EnumNames<E>::values table of value and name pairs. Reading,
// writing and the error text all go through that table, so a value missing from it can be neither
// read nor assigned.
template <class E>
requires std::is_enum_v<E>
struct FieldCodec<E> {
    static std::string TypeName() { return "enum"; }
    static void Read(E& v, const nlohmann::json& j, FieldReadContext&) {
        if (j.is_string()) {
            // Names must match exactly, including case. FromName and FromNumber change v only on a
            // match, so a refused value leaves the field as it was.
            if (!FromName(j.get<std::string>(), v)) {
                throw FieldError("unknown value \"" + j.get<std::string>() + "\" (one of " +
                                 Choices() + ")");
            }
        } else if (j.is_number_integer()) {
            if (!FromNumber(j.get<long long>(), v)) {
                throw FieldError("unknown value " + j.dump() + " (one of " + Choices() + ")");
            }
        } else {
            detail::WrongType("one of " + Choices(), j);
        }
    }
    // Gives the first name listed for the value. A value outside the table is still dumped, as its
    // number, though Read would refuse that number.
    static nlohmann::json Write(const E& v) {
        for (const auto& [value, name] : EnumNames<E>::values) {
            if (value == v) {
                return name;
            }
        }
        return static_cast<int>(v);
    }
    static void Assign(E& v, const ScalarValue& s) {
        // A text that is no listed name and a number that is not listed both fall through to the
        // same error at the end.
        if (const auto* t = std::get_if<std::string>(&s); t != nullptr && FromName(*t, v)) {
            return;
        }
        if (const auto* i = std::get_if<long long>(&s); i != nullptr && FromNumber(*i, v)) {
            return;
        }
        detail::WrongScalar("one of " + Choices());
    }

private:
    // A number names a value only when the enum lists one with that number.
    static bool FromNumber(long long number, E& v) {
        for (const auto& [value, name] : EnumNames<E>::values) {
            if (static_cast<long long>(value) == number) {
                v = value;
                return true;
            }
        }
        return false;
    }
    static bool FromName(const std::string& text, E& v) {
        for (const auto& [value, name] : EnumNames<E>::values) {
            if (text == name) {
                v = value;
                return true;
            }
        }
        return false;
    }
    // Joins the names in table order. The separator goes in front of each name after the first, so
    // Low and High give "Low, High".
    static std::string Choices() {
        std::string out;
        for (const auto& [value, name] : EnumNames<E>::values) {
            out += (out.empty() ? "" : ", ") + std::string(name);
        }
        return out;
    }
};

namespace detail {
// Fills out with exactly N numbers or throws; a longer list is refused, not cut. Entries are
// stored as they are checked, so out may be partly written when a later one fails. Callers
// therefore pass a local array and copy it to the field afterwards, which keeps the field whole.
template <size_t N>
void ReadFloats(float* out, const nlohmann::json& j, const char* what) {
    if (!j.is_array() || j.size() != N) {
        WrongType(std::string(what), j);
    }
    for (size_t i = 0; i < N; ++i) {
        if (!j[i].is_number()) {
            WrongType(std::string(what), j);
        }
        out[i] = NumberAs<float>(j[i], std::string(what) + " of numbers");
    }
}
}  // namespace detail

// Has no Assign, so this type does not satisfy AssignableField; the same holds for the vector,
// colour, reference and list codecs below.
template <>
struct FieldCodec<Vec2> {
    static std::string TypeName() { return "vector2"; }
    static void Read(Vec2& v, const nlohmann::json& j, FieldReadContext&) {
        float f[2];
        detail::ReadFloats<2>(f, j, "[x, y]");
        v = {f[0], f[1]};
    }
    static nlohmann::json Write(const Vec2& v) {
        // Braces around plain numbers make a JSON array, the same shape that Read takes.
        return {detail::FloatOut(v.x), detail::FloatOut(v.y)};
    }
};

template <>
struct FieldCodec<Vec3> {
    static std::string TypeName() { return "vector3"; }
    static void Read(Vec3& v, const nlohmann::json& j, FieldReadContext&) {
        float f[3];
        detail::ReadFloats<3>(f, j, "[x, y, z]");
        v = {f[0], f[1], f[2]};
    }
    static nlohmann::json Write(const Vec3& v) {
        return {detail::FloatOut(v.x), detail::FloatOut(v.y), detail::FloatOut(v.z)};
    }
};

template <>
struct FieldCodec<Color> {
    static std::string TypeName() { return "colour"; }
    static void Read(Color& v, const nlohmann::json& j, FieldReadContext&);
    // All four entries are written, even when the scene gave three and alpha was filled in as 1.
    static nlohmann::json Write(const Color& v) {
        return {detail::FloatOut(v.r), detail::FloatOut(v.g), detail::FloatOut(v.b),
                detail::FloatOut(v.a)};
    }
};

template <>
struct FieldCodec<ObjectRef> {
    static std::string TypeName() { return "object reference"; }
    static void Read(ObjectRef& v, const nlohmann::json& j, FieldReadContext& ctx) {
        // The id is checked before the handle is touched, so bad data throws with the old
        // reference still in place.
        std::string id = detail::ExpectReferenceId(j);
        // Reset comes first so that null really clears the field, and the label is set even then,
        // so that an empty handle still carries its field's name. The context is given v itself to
        // fill in later, so the field must stay at its address until the deferred references are
        // resolved.
        v.Reset();
        v.SetLabel(ctx.Label());
        if (!id.empty()) {
            ctx.DeferObject(v, id);
        }
    }
    static nlohmann::json Write(const ObjectRef& v);
    static void Label(ObjectRef& v, const char* label) { v.SetLabel(label); }
};

// Scene data names an object, not a component, so a typed reference uses the same "#id" form as
// ObjectRef.
template <class T>
struct FieldCodec<Ref<T>> {
    static std::string TypeName() { return std::string("reference to ") + T::kTypeName; }
    static void Read(Ref<T>& v, const nlohmann::json& j, FieldReadContext& ctx) {
        std::string id = detail::ExpectReferenceId(j);
        v.Reset();
        v.SetLabel(ctx.Label());
        if (!id.empty()) {
            // The function passed here picks the T from the object once the id is resolved. It
            // returns a plain Component*, which lets the context handle every T in one way.
            ctx.DeferComponent(
                v, id, [](SceneObject& o) -> Component* { return detail::PickAs<T>(o); },
                T::kTypeName);
        }
    }
    static nlohmann::json Write(const Ref<T>& v) {
        // Writes the path of the component's object, or null when the handle is not valid. The
        // component type is not part of the output.
        return v.IsValid() ? FieldCodec<ObjectRef>::Write(v->gameObject().Self()) : nullptr;
    }
    static void Label(Ref<T>& v, const char* label) { v.SetLabel(label); }
};

/// Types whose handles carry the field's label.
template <class T>
concept LabelledHandle = requires(T& v, const char* l) {
    FieldCodec<T>::Label(v, l);
};

// T must be a type whose entries are real references: std::vector<bool> hands out proxies, which
// do not bind to the bool& that Read takes.
template <class T>
struct FieldCodec<std::vector<T>> {
    static std::string TypeName() { return "list of " + FieldCodec<T>::TypeName(); }
    static void Read(std::vector<T>& v, const nlohmann::json& j, FieldReadContext& ctx) {
        if (!j.is_array()) {
            detail::WrongType("a list", j);
        }
        // Sized first: deferred references point into the list and must not move.
        v.clear();
        // Any earlier contents are gone from here on. If an entry then fails, the list keeps its
        // new size, with the entries before the bad one read and those after it at their defaults.
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            try {
                FieldCodec<T>::Read(v[i], j[i], ctx);
            } catch (const FieldError& e) {
                // Each list level adds its own index, so a fault in a nested list reads "entry 2:
                // entry 0: expected a number, ...".
                throw FieldError("entry " + std::to_string(i) + ": " + e.what());
            }
        }
    }
    static nlohmann::json Write(const std::vector<T>& v) {
        // Starts as an array so that an empty list is written as [] and not as null.
        nlohmann::json out = nlohmann::json::array();
        for (const T& e : v) {
            out.push_back(FieldCodec<T>::Write(e));
        }
        return out;
    }
    // Exists only when the entries can be labelled, which makes the list itself a LabelledHandle
    // and lets lists nest. All entries share the one label.
    static void Label(std::vector<T>& v, const char* label) requires LabelledHandle<T> {
        for (T& e : v) {
            FieldCodec<T>::Label(e, label);
        }
    }
};

// Lets calling code ask at compile time whether a field can be set from a driver value.
template <class T>
concept AssignableField = requires(T& v, const ScalarValue& s) {
    FieldCodec<T>::Assign(v, s);
};

}  // namespace fd
