#pragma once
// The walking camera: after every Update it moves to its target's position plus `offset`
// (world axes, so the view keeps its heading while the character turns and the stick's
// "forward" stays put), and looks at a point `lookHeight` above the target. With `followRate`
// above 0 it closes that share of the gap per second (1 - e^-rate per second) instead of
// jumping; time scale 0 holds it still.

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"

namespace fd {

/// Keeps its object at an offset from a target and looking at it.
class CameraFollow : public Behaviour {
public:
    static constexpr const char* kTypeName = "CameraFollow";
    /// Fields: target, offset, followRate, lookAt, lookHeight. Methods: Snap.
    static void Describe(TypeBuilder<CameraFollow>& t);

    /// Moves to the target's offset and looks at it.
    void LateUpdate() override;

    /// The object followed (empty: the camera stays where it is).
    const ObjectRef& target() const { return target_; }
    /// Follows another object, jumping to it at the next LateUpdate.
    void SetTarget(ObjectRef target);
    /// Where the camera sits relative to the target, in world axes.
    Vec3 offset() const { return offset_; }
    /// Changes the offset.
    void SetOffset(Vec3 offset) { offset_ = offset; }
    /// Share of the gap closed per second (0: it jumps each frame).
    float followRate() const { return followRate_; }
    /// Changes the follow rate; a negative one is taken as 0.
    void SetFollowRate(float rate) { followRate_ = rate > 0 ? rate : 0; }
    /// Jumps to the target's offset at the next LateUpdate, whatever the follow rate.
    void Snap() { snap_ = true; }

    /// A negative follow rate.
    Expected<void> CheckFields() const override;

private:
    ObjectRef target_;
    Vec3 offset_{0, 5, -7};
    float followRate_ = 0;
    bool lookAt_ = true;
    float lookHeight_ = 1;
    bool snap_ = true;
};

/// The share of a gap closed in `dt` seconds at `rate` per second (1 when rate is 0: a jump).
float FollowShare(float rate, float dt);

}  // namespace fd
