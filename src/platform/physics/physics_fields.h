#pragma once
// Field types of the physics components whose scene data must not be negative (sizes, radii,
// masses). The check sits in the codec so a bad value is reported against its field
// (`BoxCollider.size: must not be negative`), like any other bad field.

#include <string>

#include "platform/core/field_codec.h"
#include "platform/core/math.h"

namespace fd {

/// A float or vector read from scene data that may not be negative.
template <class V>
struct NonNegative {
    V value{};
};

template <>
struct FieldCodec<NonNegative<float>> {
    static std::string TypeName() { return "float, not negative"; }
    static void Read(NonNegative<float>& v, const nlohmann::json& j, FieldReadContext& ctx);
    static nlohmann::json Write(const NonNegative<float>& v);
};

template <>
struct FieldCodec<NonNegative<Vec3>> {
    static std::string TypeName() { return "vector3, not negative"; }
    static void Read(NonNegative<Vec3>& v, const nlohmann::json& j, FieldReadContext& ctx);
    static nlohmann::json Write(const NonNegative<Vec3>& v);
};

}  // namespace fd
