#pragma once

#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace fd {

class SceneObject;

/// Where an object is: a local pose relative to its parent, and the children in their order.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& gameObject() const { return owner_; }

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    Quat localRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q);
    Vec3 localEulerAngles() const { return localRotation_.ToEuler(); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::FromEuler(degrees)); }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    /// World position.
    Vec3 position() const;
    void SetPosition(Vec3 world);
    /// World rotation.
    Quat rotation() const;
    void SetRotation(Quat world);
    Vec3 eulerAngles() const { return rotation().ToEuler(); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::FromEuler(degrees)); }
    /// World scale, ignoring any shear a rotated parent would add.
    Vec3 lossyScale() const;

    Vec3 forward() const { return rotation() * Vec3::Forward(); }
    Vec3 right() const { return rotation() * Vec3::Right(); }
    Vec3 up() const { return rotation() * Vec3::Up(); }
    /// Local point to world.
    Vec3 TransformPoint(Vec3 local) const;
    /// World point to local.
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// Turns forward to face `target` (world position).
    void LookAt(Vec3 target, Vec3 worldUp = Vec3::Up());
    void LookAt(const Transform& target) { LookAt(target.position()); }
    /// Rotates by Euler degrees about the object's own axes.
    void Rotate(Vec3 eulerDegrees);
    /// Rotates the object about a world axis through a world point.
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }

    Transform* parent() const { return parent_; }
    /// Re-parents; with worldPositionStays the world pose is kept, otherwise the local one.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Child `index` in order; throws MissingReference (out of range) past the end.
    Transform& GetChild(int index) const {
        if (index < 0 || index >= childCount()) {
            ThrowNoChild(index);
        }
        return *children_[static_cast<size_t>(index)];
    }
    /// The first direct child with that name, or nullptr.
    Transform* Find(std::string_view name) const;
    int GetSiblingIndex() const;
    bool IsChildOf(const Transform& ancestor) const;

    /// Bumped on every change of this transform's own pose; physics uses it to see teleports.
    unsigned version() const { return version_; }

private:
    friend class SceneObject;
    friend class Process;
    friend class ObjectLifecycle;
    void Touch() { ++version_; }
    [[noreturn]] void ThrowNoChild(int index) const;

    SceneObject& owner_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_ = Vec3::One();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    unsigned version_ = 0;
};

}  // namespace fd
