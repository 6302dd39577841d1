/*
 * Keeps a tree of transforms that stores only local position, rotation and scale; world values are
 * worked out on each call by going up through the parents. The world setters convert into the
 * parent's space and then use the local setters, which end in Touch. SetParent changes the links
 * on both sides and then tells the owning object.
 */
#include "platform/core/transform.h"

#include <algorithm>
#include <string>

#include "platform/core/missing_reference.h"
#include "platform/core/scene_object.h"

namespace fd {

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    Touch();
}

// Normalized so that rounding does not build up over repeated Rotate calls.
void Transform::SetLocalRotation(Quat q) {
    localRotation_ = q.Normalized();
    Touch();
}

void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    Touch();
}

Vec3 Transform::position() const {
    if (parent_ == nullptr) {
        return localPosition_;
    }
    return parent_->TransformPoint(localPosition_);
}

Quat Transform::rotation() const {
    return parent_ == nullptr ? localRotation_ : parent_->rotation() * localRotation_;
}

// Multiplies axis by axis and ignores rotation, so it is only approximate for a rotated child
// under an uneven scale.
Vec3 Transform::lossyScale() const {
    return parent_ == nullptr ? localScale_ : Vec3::Scale(parent_->lossyScale(), localScale_);
}

// Scales, rotates, then moves: at position (10, 0, 0) with scale 2 and no rotation, local (1, 0,
// 0) becomes (12, 0, 0).
Vec3 Transform::TransformPoint(Vec3 local) const {
    return position() + rotation() * Vec3::Scale(lossyScale(), local);
}

// Undoes TransformPoint in reverse order. An axis with almost no scale gives 0 instead of a
// division by zero.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 s = lossyScale();
    Vec3 v = rotation().Inverse() * (world - position());
    auto safe = [](float a, float b) { return std::fabs(b) < 1e-9f ? 0.0f : a / b; };
    return {safe(v.x, s.x), safe(v.y, s.y), safe(v.z, s.z)};
}

void Transform::SetPosition(Vec3 world) {
    SetLocalPosition(parent_ == nullptr ? world : parent_->InverseTransformPoint(world));
}

void Transform::SetRotation(Quat world) {
    SetLocalRotation(parent_ == nullptr ? world : parent_->rotation().Inverse() * world);
}

void Transform::LookAt(Vec3 target, Vec3 worldUp) {
    Vec3 dir = target - position();
    // A target at this very position gives no direction, so the rotation stays.
    if (dir.Length() < 1e-6f) {
        return;
    }
    SetRotation(Quat::LookRotation(dir, worldUp));
}

void Transform::Rotate(Vec3 eulerDegrees) {
    SetLocalRotation(localRotation_ * Quat::FromEuler(eulerDegrees));
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    Quat q = Quat::AngleAxis(degrees, axis);
    // Half a turn about y around the origin takes (2, 0, 0) to (-2, 0, 0); the object then turns
    // by the same amount.
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // A parent taken from below this transform would close a loop, and walks up the parents would
    // never end.
    if (newParent == parent_ || newParent == this ||
        (newParent != nullptr && newParent->IsChildOf(*this))) {
        return;
    }
    // Read before the links change, as both depend on the old parent.
    Vec3 worldPos = position();
    Quat worldRot = rotation();
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    }
    parent_ = newParent;
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
    }
    // Scale is not restored: a root moved under a parent of scale 2 becomes twice as large.
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
    }
    Touch();
    owner_.OnParentChanged();
}

void Transform::ThrowNoChild(int index) const {
    throw MissingReference(owner_.name() + ".GetChild", MissingReference::Why::OutOfRange,
                           "child " + std::to_string(index) + " of " + owner_.name() +
                               ", which has " + std::to_string(childCount()));
}

// Looks at direct children only; the first match wins.
Transform* Transform::Find(std::string_view name) const {
    for (Transform* c : children_) {
        if (c->owner_.name() == name) {
            return c;
        }
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (parent_ == nullptr) {
        return 0;
    }
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

}  // namespace fd
