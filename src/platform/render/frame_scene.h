#pragma once
// What the frame builder reads from the live scenes in one walk: every enabled MeshRenderer on an
// active object with its object's world pose, the camera, the light, the buildings, their
// interiors and the player.
// The walk skips inactive subtrees and those a ShownWith leaves out, and keeps its vectors from
// frame to frame.

#include <vector>

#include "platform/core/math.h"
#include "platform/render/mat4.h"

namespace fd {

class Building;
class Camera;
class HandHold;
class Interior;
class Lighting;
class MeshRenderer;
class Process;
class SceneObject;
class ShownWith;

/// An object's world position, rotation and scale, as Transform gives them.
struct WorldPose {
    Vec3 position;
    Quat rotation;
    Vec3 scale = Vec3::One();
    /// The pose after `local`, a child's local pose under this one.
    WorldPose Then(Vec3 localPosition, Quat localRotation, Vec3 localScale) const;
    /// A point of the object's own space in the world, and back.
    Vec3 ToWorld(Vec3 local) const;
    Vec3 ToLocal(Vec3 world) const;
    Mat4 Matrix(Vec3 extraScale = Vec3::One()) const {
        return Mat4::TRS(position, rotation, Vec3::Scale(scale, extraScale));
    }
};

struct SceneRenderer {
    const MeshRenderer* renderer = nullptr;
    const SceneObject* object = nullptr;
    /// The world pose; for a renderer in a held object's subtree (`hold` set), the pose within
    /// that object, whose own place is the holding hand's.
    WorldPose pose;
    const HandHold* hold = nullptr;
    /// The nearest ShownWith above it that names cameras: it is dropped from other views.
    const ShownWith* from = nullptr;
};

struct SceneBuilding {
    const Building* building = nullptr;
    WorldPose pose;
};

struct SceneInterior {
    const Interior* interior = nullptr;
    WorldPose pose;
};

class SceneGather {
public:
    /// Walks the persistent scene, then the active one, in scene order.
    void Gather(Process& process);

    const std::vector<SceneRenderer>& renderers() const { return renderers_; }
    const std::vector<SceneBuilding>& buildings() const { return buildings_; }
    const std::vector<SceneInterior>& interiors() const { return interiors_; }
    /// The enabled camera of greatest depth (the first of equals), or nullptr.
    const Camera* camera() const { return camera_; }
    /// The enabled Lighting of greatest priority (the first of equals), or nullptr.
    const Lighting* lighting() const { return lighting_; }
    /// The first active object tagged "Player" (else the car the view's chase camera follows),
    /// or nullptr, and its world position.
    const SceneObject* player() const { return player_; }
    Vec3 playerPosition() const { return playerPosition_; }

private:
    struct Types;
    void Walk(const SceneObject& object, const WorldPose& parent, const Types& types,
              const HandHold* hold, const ShownWith* from);

    std::vector<SceneRenderer> renderers_;
    std::vector<SceneBuilding> buildings_;
    std::vector<SceneInterior> interiors_;
    const Camera* camera_ = nullptr;
    const Lighting* lighting_ = nullptr;
    const SceneObject* player_ = nullptr;
    Vec3 playerPosition_;
};

}  // namespace fd
