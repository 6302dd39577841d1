/*
 * Keeps one eased turn rate, x, and applies it each frame as an orbit about the vehicle. The touch
 * state picks the rate that x eases toward and the field of view the main camera moves to; the
 * orbit follows on either branch, so a finger held still keeps the current rate.
 */
#include "props/camera_move2.h"

#include "platform/core/camera.h"
#include "platform/core/missing_reference.h"
#include "platform/core/process.h"
#include "platform/core/type_builder.h"
#include "platform/device/input.h"

namespace fd::game {

namespace {
float Lerp(float from, float to, float t) {
    // Clamping t stops a long frame from overshooting: dt * 3 passes 1 once a frame lasts over a
    // third of a second, and the result then lands on the target.
    return from + (to - from) * Clamp01(t);
}
}  // namespace

void CameraMove2::Describe(TypeBuilder<CameraMove2>& t) {
    t.Field("cameraRotateSpeed", &CameraMove2::cameraRotateSpeed)
        .Field("vehicleRoot", &CameraMove2::vehicleRoot)
        .Field("x", &CameraMove2::x)
        .Field("y", &CameraMove2::y);
}

Camera* CameraMove2::MainCamera(Process& process) {
    for (SceneObject* object : process.FindAllWithTag(kMainCameraTag)) {
        Camera* camera = object->GetComponent<Camera>();
        if (camera != nullptr && camera->enabled()) {
            return camera;
        }
    }
    return nullptr;
}

// Throws when there is no main camera, so Update can use the reference unchecked.
Camera& CameraMove2::RequireMainCamera() {
    Camera* camera = MainCamera(process());
    if (camera == nullptr) {
        throw MissingReference("Camera.main", MissingReference::Why::NotSet);
    }
    return *camera;
}

void CameraMove2::Update() {
    const float dt = process().time().deltaTime();
    const Input& input = Input::Of(process());
    // Two or more fingers count as released, just like none.
    if (input.touchCount() == 1) {
        const Touch& touch = input.GetTouch(0);
        if (touch.phase == TouchPhase::Moved) {
            // At speed 5 a 10-pixel drag clamps to 2 and aims x at 10 degrees a frame.
            const float drag = Clamp(touch.deltaPosition.x, -kMaxDragPixels, kMaxDragPixels);
            x = Lerp(x, drag * cameraRotateSpeed, dt * 3);
            Camera& camera = RequireMainCamera();
            camera.fieldOfView = Clamp(camera.fieldOfView, kZoomedFov, kWideFov);
            camera.fieldOfView = Lerp(camera.fieldOfView, kZoomedFov, dt);
        }
    } else {
        // At speed 5 the drift target is 5 * 0.02 = 0.1 degrees a frame.
        x = Lerp(x, cameraRotateSpeed * kDriftShare, dt * 3);
        Camera& camera = RequireMainCamera();
        camera.fieldOfView = Lerp(camera.fieldOfView, kWideFov, dt);
    }
    transform().RotateAround(vehicleRoot->transform().position(), Vec3::Up(), x);
}

}  // namespace fd::game
