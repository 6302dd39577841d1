#pragma once
// The walking camera: after every Update it moves to its target's position plus `offset` and
// looks at a point `lookHeight` above the target. With `followHeading` the offset and `aim` are
// taken in the camera's own turning frame, which eases round behind the way the target walks at
// `turnRate` (never round to face a target walking back towards it; and towards an active task
// place within `placeRange`, so the place comes into view on arrival); otherwise in world axes, so
// the view keeps its heading and the stick's "forward" stays put. `aim` moves the look point right
// (x), up (y) and ahead (z) of the target, which puts the target where the screen is free of
// panels. With `followRate` above 0 it closes that share of the gap per second (1 - e^-rate per
// second) instead of jumping; time scale 0 holds it still. It never stands inside a solid or in a
// building its target is not in (CameraObstacles).

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"
#include "platform/touch/camera_obstacles.h"

namespace fd {

/// Keeps its object at an offset from a target and looking at it.
class CameraFollow : public Behaviour {
public:
    static constexpr const char* kTypeName = "CameraFollow";
    /// Fields: target, offset, followRate, lookAt, lookHeight, followHeading, turnRate, aim,
    /// headHeight, castRadius, places, placeRange. Methods: Snap.
    static void Describe(TypeBuilder<CameraFollow>& t);

    /// Moves to the target's offset and looks at it.
    void LateUpdate() override;
    /// Back on after a task camera: behind the target at once, not swinging in from afar.
    void OnEnable() override { snap_ = true; }

    /// The object followed (empty: the camera stays where it is).
    const ObjectRef& target() const { return target_; }
    /// Follows another object, jumping to it at the next LateUpdate.
    void SetTarget(ObjectRef target);
    /// Where the camera sits relative to the target (world axes, or turning with the heading).
    Vec3 offset() const { return offset_; }
    /// Changes the offset.
    void SetOffset(Vec3 offset) { offset_ = offset; }
    /// Share of the gap closed per second (0: it jumps each frame).
    float followRate() const { return followRate_; }
    /// Changes the follow rate; a negative one is taken as 0.
    void SetFollowRate(float rate) { followRate_ = rate > 0 ? rate : 0; }
    /// Jumps to the target's offset at the next LateUpdate, whatever the follow rate.
    void Snap() { snap_ = true; }
    /// Turns with the target's heading (true) or keeps world axes.
    void SetFollowHeading(bool follow) { followHeading_ = follow; }
    /// The places whose arrival turns the view towards them.
    void SetPlaces(std::vector<ObjectRef> places) { places_ = std::move(places); }
    /// The camera's turning frame: the ground direction it looks along.
    Vec3 heading() const { return heading_; }

    /// Negative rates, heights, radius or range.
    Expected<void> CheckFields() const override;

private:
    Vec3 WantedHeading(Vec3 at, Vec3 targetForward, Vec3 moved) const;
    Vec3 InFrame(Vec3 v) const;
    /// The offset to use: the set one, or a higher, closer one where that is walled in.
    Vec3 ChooseOffset(Vec3 at, Vec3 head);

    ObjectRef target_;
    Vec3 offset_{0, 5, -7};
    float followRate_ = 0;
    bool lookAt_ = true;
    float lookHeight_ = 1;
    bool followHeading_ = false;
    float turnRate_ = 2.5f;
    Vec3 aim_{0, 0, 0};
    float headHeight_ = 1.5f;
    float castRadius_ = 0.25f;
    std::vector<ObjectRef> places_;
    float placeRange_ = 4;
    bool snap_ = true;
    int option_ = 0;  // which of ChooseOffset's options is in use
    Vec3 heading_ = Vec3::Forward();
    Vec3 free_;  // where the camera would be with nothing in the way
    Vec3 lastAt_;
    CameraObstacles obstacles_;
};

/// The share of a gap closed in `dt` seconds at `rate` per second (1 when rate is 0: a jump).
float FollowShare(float rate, float dt);

/// `from` turned towards `to` (both flat unit directions) by `share` of the angle between them.
Vec3 TurnTowards(Vec3 from, Vec3 to, float share);

}  // namespace fd
