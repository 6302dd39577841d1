/*
 * Leaves parsing and writing to the plain float and vector codecs and adds a sign check on
 * reading.
 */
#include "platform/physics/physics_fields.h"

#include "platform/core/basic_codecs.h"

namespace fd {

nlohmann::json FieldCodec<NonNegative<float>>::Write(const NonNegative<float>& v) {
    return FieldCodec<float>::Write(v.value);
}

nlohmann::json FieldCodec<NonNegative<Vec3>>::Write(const NonNegative<Vec3>& v) {
    return FieldCodec<Vec3>::Write(v.value);
}

void FieldCodec<NonNegative<float>>::Read(NonNegative<float>& v, const nlohmann::json& j,
                                          FieldReadContext& ctx) {
    float f = 0;
    FieldCodec<float>::Read(f, j, ctx);
    // Zero is accepted. The target is assigned only after the check, so a refused value leaves it
    // unchanged.
    if (f < 0) {
        throw FieldError("must not be negative, got " + j.dump());
    }
    v.value = f;
}

void FieldCodec<NonNegative<Vec3>>::Read(NonNegative<Vec3>& v, const nlohmann::json& j,
                                         FieldReadContext& ctx) {
    Vec3 r;
    FieldCodec<Vec3>::Read(r, j, ctx);
    // One negative component is enough to refuse the vector, as in [1, -2, 3].
    if (r.x < 0 || r.y < 0 || r.z < 0) {
        throw FieldError("must not be negative, got " + j.dump());
    }
    v.value = r;
}

}  // namespace fd
