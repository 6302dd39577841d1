/*
 * Tells scene data which fields an Interior and an Opening take, and checks what was set: sides
 * above zero, and gaps that name objects carrying an Opening.
 */
#include "platform/core/interior.h"

#include "platform/core/scene_object.h"
#include "platform/core/type_builder.h"

namespace fd {

namespace {

// NaN compares false, so a NaN side is refused too.
bool Positive(Vec3 v) {
    return v.x > 0 && v.y > 0 && v.z > 0;
}

}  // namespace

void Interior::Describe(TypeBuilder<Interior>& t) {
    t.Field("size", &Interior::size).Field("openings", &Interior::openings);
}

Expected<void> Interior::CheckFields() const {
    if (!Positive(size)) {
        return Fail("size: every side must be above 0");
    }
    // The first bad entry ends the check; an empty list passes and means a box with no gaps.
    for (const ObjectRef& ref : openings) {
        const SceneObject* o = ref.Get();
        if (o == nullptr) {
            return Fail("openings: every entry must name an object (null leaves the inside shut)");
        }
        if (o->GetComponent<Opening>() == nullptr) {
            return Fail("openings: " + o->name() + " carries no Opening");
        }
    }
    return Ok();
}

void Opening::Describe(TypeBuilder<Opening>& t) {
    t.Field("size", &Opening::size);
}

Expected<void> Opening::CheckFields() const {
    if (!Positive(size)) {
        return Fail("size: every side must be above 0");
    }
    return Ok();
}

}  // namespace fd
