#include "platform/core/camera.h"

#include "platform/core/type_builder.h"

namespace fd {

void Camera::Describe(TypeBuilder<Camera>& t) {
    t.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("depth", &Camera::depth)
        .Field("background", &Camera::background);
}

std::string Camera::CheckFields() const {
    if (fieldOfView <= 0 || fieldOfView >= 180) {
        return "fieldOfView must be between 0 and 180 degrees";
    }
    if (nearClip <= 0 || farClip <= nearClip) {
        return "nearClip must be above 0 and below farClip";
    }
    return {};
}

}  // namespace fd
