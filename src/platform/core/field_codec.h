#pragma once
// What a header needs to name a field type: FieldCodec and EnumNames to specialise, the driver's
// scalar values, the loader's context. No JSON parser here (only its forward declaration): the
// codecs of the basic types are in basic_codecs.h, included where types describe themselves.

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object_ref.h"

namespace fd {

class SceneObject;
class Component;

/// A value as the game driver writes it: true/false, a whole number, a decimal or a text.
using ScalarValue = std::variant<bool, long long, double, std::string>;

/// Thrown by codecs for data of the wrong shape; the loader adds file, object and field.
struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What a codec needs from the scene loader: references are resolved after every object exists.
class FieldReadContext {
public:
    virtual ~FieldReadContext() = default;
    /// Resolve `id` ("#name") into `dst` once every object is built.
    virtual void DeferObject(ObjectRef& dst, const std::string& id) = 0;
    /// Resolve `id` into `dst`: `pick` finds the component on the object (nullptr if it has none).
    virtual void DeferComponent(HandleBase& dst, const std::string& id,
                                std::function<Component*(SceneObject&)> pick,
                                const std::string& typeName) = 0;
    /// The label ("Type.field") to give handles read for the current field.
    virtual const char* Label() const = 0;
};

/// Names the values of an enum for scene data; specialise with a static `values` array of
/// {value, "Name"} pairs.
template <class E>
struct EnumNames;

template <class T>
struct FieldCodec;

}  // namespace fd
