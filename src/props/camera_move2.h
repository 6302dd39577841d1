#pragma once
// The showroom camera: it orbits the vehicle on show, drifting slowly when nobody touches the
// screen, turning with a one-finger horizontal drag, and zooming the main camera in while the
// finger drags and back out when it lets go.

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"

namespace fd {
class Camera;
class Process;
}  // namespace fd

namespace fd::game {

/// Orbits `vehicleRoot` and follows a one-finger drag.
class CameraMove2 : public Behaviour {
public:
    static constexpr const char* kTypeName = "CameraMove2";
    /// The tag of the camera whose field of view the drag zooms.
    static constexpr const char* kMainCameraTag = "MainCamera";
    /// A drag counts at most this many pixels a frame either way.
    static constexpr float kMaxDragPixels = 2;
    /// The untouched drift is this share of cameraRotateSpeed, in degrees a frame.
    static constexpr float kDriftShare = 0.02f;
    /// The field of view while dragging and when released.
    static constexpr float kZoomedFov = 50;
    static constexpr float kWideFov = 60;

    /// Fields: cameraRotateSpeed, vehicleRoot, x, y.
    static void Describe(TypeBuilder<CameraMove2>& t);
    /// The main camera: the first enabled camera on an active object tagged "MainCamera", or
    /// nullptr.
    static Camera* MainCamera(Process& process);

    /// Eases the turn, zooms, and orbits the vehicle.
    void Update() override;

    /// Degrees a frame of a full drag.
    float cameraRotateSpeed = 5.0f;
    /// The vehicle to orbit.
    ObjectRef vehicleRoot;
    /// The current turn, degrees a frame.
    float x = 0;
    /// Not used.
    float y = 0;

private:
    Camera& RequireMainCamera();
};

}  // namespace fd::game
