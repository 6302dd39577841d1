/*
 * Registers the camera's fields by name and rejects a field of view or pair of clip distances that
 * cannot form a view.
 */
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

Expected<void> Camera::CheckFields() const {
    // Both ends are excluded: 60 passes, 0 and 180 fail.
    if (fieldOfView <= 0 || fieldOfView >= 180) {
        return Fail("fieldOfView must be between 0 and 180 degrees");
    }
    // Equal distances fail too, as they leave no depth between the planes.
    if (nearClip <= 0 || farClip <= nearClip) {
        return Fail("nearClip must be above 0 and below farClip");
    }
    return Ok();
}

}  // namespace fd
