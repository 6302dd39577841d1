#pragma once

#include <vector>

#include "platform/core/object_ref.h"

#include "platform/core/component.h"
#include "platform/core/reflection.h"

namespace fd {

/// Drawn only while one of `objects` is active: the renderer leaves this object and its children
/// out of the frame otherwise. One scene can so dress a body differently for each part of it
/// that is switched on (an outfit slot that shows another person's clothes in another level),
/// while the object itself stays active for the code that switches it. With `cameras` it is
/// drawn only in the view of one of those camera objects (guidance that belongs to the play
/// view, not to a cut scene's or a task's fixed shot).
class ShownWith : public Component {
public:
    static constexpr const char* kTypeName = "ShownWith";
    static void Describe(TypeBuilder<ShownWith>& t);
    Expected<void> CheckFields() const override;

    std::vector<ObjectRef> objects;
    std::vector<ObjectRef> cameras;

    /// Whether one of `objects` is active in the hierarchy (true when none is named).
    bool Shown() const;
    /// Whether the view from `view` (the object of the camera drawn) may show it (true when no
    /// camera is named).
    bool ShownFrom(const SceneObject* view) const;
};

}  // namespace fd
