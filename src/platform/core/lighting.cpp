/*
 * Names the data fields of Lighting and Building and refuses values out of range. Each CheckFields
 * stops at the first bad value, so a failure names one field even when several are wrong.
 */
#include "platform/core/lighting.h"

#include "platform/core/type_builder.h"

namespace fd {

void Lighting::Describe(TypeBuilder<Lighting>& t) {
    t.Field("sunRotation", &Lighting::sunRotation)
        .Field("sunColor", &Lighting::sunColor)
        .Field("sunIntensity", &Lighting::sunIntensity)
        .Field("skyAmbient", &Lighting::skyAmbient)
        .Field("groundAmbient", &Lighting::groundAmbient)
        .Field("skyTop", &Lighting::skyTop)
        .Field("skyHorizon", &Lighting::skyHorizon)
        .Field("fogColor", &Lighting::fogColor)
        .Field("fogDensity", &Lighting::fogDensity)
        .Field("shadowStrength", &Lighting::shadowStrength)
        .Field("priority", &Lighting::priority)
        .Field("lampsLit", &Lighting::lampsLit);
}

Expected<void> Lighting::CheckFields() const {
    // Pairs each colour with its data name, so one loop checks them and the message can name the
    // bad one. A new colour field needs an entry here to be checked.
    const std::pair<const char*, const Color*> colours[] = {
        {"sunColor", &sunColor}, {"skyAmbient", &skyAmbient}, {"groundAmbient", &groundAmbient},
        {"skyTop", &skyTop},     {"skyHorizon", &skyHorizon}, {"fogColor", &fogColor}};
    for (const auto& [name, c] : colours) {
        if (!IsUnitColor(*c)) {
            return Fail(std::string(name) + ": every component must be between 0 and 1");
        }
    }
    // Negating `>=` refuses NaN as well, since NaN fails every ordered comparison; `sunIntensity <
    // 0` would let it through. The checks below follow the same form.
    if (!(sunIntensity >= 0)) {
        return Fail("sunIntensity must be 0 or more");
    }
    if (!(fogDensity >= 0)) {
        return Fail("fogDensity must be 0 or more");
    }
    if (!(shadowStrength >= 0 && shadowStrength <= 1)) {
        return Fail("shadowStrength must be between 0 and 1");
    }
    return Ok();
}

void Building::Describe(TypeBuilder<Building>& t) {
    t.Field("size", &Building::size).Field("hideWhenInside", &Building::hideWhenInside);
}

Expected<void> Building::CheckFields() const {
    // A flat box, such as 4 by 0 by 6, is refused like a negative one.
    if (!(size.x > 0 && size.y > 0 && size.z > 0)) {
        return Fail("size: every side must be above 0");
    }
    return Ok();
}

}  // namespace fd
