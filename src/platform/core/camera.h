#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/reflection.h"

namespace fd {

/// A view of the scene from its object's transform. The renderer uses the enabled camera on an
/// active object with the highest depth.
class Camera : public Component {
public:
    static constexpr const char* kTypeName = "Camera";
    static void Describe(TypeBuilder<Camera>& t);
    Expected<void> CheckFields() const override;

    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 1000;
    int depth = 0;
    Color background{0.53f, 0.75f, 0.92f, 1};
};

}  // namespace fd
