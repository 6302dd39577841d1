#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/reflection.h"

namespace fd {

/// Drawn only while one of `objects` is active: the renderer leaves this object and its children
/// out of the frame otherwise. One scene can so dress a body differently for each part of it
/// that is switched on (an outfit slot that shows another person's clothes in another level),
/// while the object itself stays active for the code that switches it.
class ShownWith : public Component {
public:
    static constexpr const char* kTypeName = "ShownWith";
    static void Describe(TypeBuilder<ShownWith>& t);
    Expected<void> CheckFields() const override;

    std::vector<ObjectRef> objects;

    /// Whether one of `objects` is active in the hierarchy.
    bool Shown() const;
};

}  // namespace fd
