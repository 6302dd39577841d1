#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"

namespace fd {

/// What stands inside a shut building: a box centred on the object, in its axes, whose every side
/// is closed by drawn walls, floor and roof but for its `openings`. The renderer leaves out what
/// stands wholly inside the box (furniture, props, people) while it cannot be seen: the eye and
/// the player are outside, no opening is in view from its outer side and nothing of the
/// building's shell is left out of the frame.
class Interior : public Component {
public:
    static constexpr const char* kTypeName = "Interior";
    static void Describe(TypeBuilder<Interior>& t);
    Expected<void> CheckFields() const override;

    Vec3 size = Vec3::One();
    /// Objects carrying an Opening: the gaps in the walls the inside shows through.
    std::vector<ObjectRef> openings;
};

/// A gap in a shut building's walls (a doorway): a box centred on the object, in its axes, that
/// reaches through the wall along its thinnest side.
class Opening : public Component {
public:
    static constexpr const char* kTypeName = "Opening";
    static void Describe(TypeBuilder<Opening>& t);
    Expected<void> CheckFields() const override;

    Vec3 size = Vec3::One();
};

}  // namespace fd
