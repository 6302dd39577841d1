#pragma once
// Footsteps for a walking body: while its object moves over the ground at walking pace (its
// feet, the object's position, going at least kMinSpeed and less than kMaxSpeed on the ground
// plane; faster is a body put somewhere, not walking) its `source` loops the footsteps of the
// surface underfoot (FootstepSurface), or its own `footsteps` clip where no surface is named,
// a little faster for a quicker pace. Standing still, or going inactive, stops them.
//
// Movement is measured from the object's position frame to frame, so it hears a body moved by
// physics, by code or by a routine alike.

#include <optional>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"
#include "platform/media/audio_clip.h"

namespace fd {

class AudioSource;

/// Plays the surface's footsteps while its object walks.
class FootstepSounds : public Behaviour {
public:
    static constexpr const char* kTypeName = "FootstepSounds";
    /// Fields: source, footsteps, pace.
    static void Describe(TypeBuilder<FootstepSounds>& t);

    /// Slower than this (m/s) is standing.
    static constexpr float kMinSpeed = 0.6f;
    /// Faster than this (m/s) is not walking.
    static constexpr float kMaxSpeed = 9;

    void OnEnable() override;
    void OnDisable() override;
    /// Starts, changes or stops the steps from the frame's movement.
    void Update() override;

    /// The clip playing now ("" while silent).
    const std::string& playing() const { return playing_; }

private:
    void Silence();

    Ref<AudioSource> source_;
    AudioClipRef footsteps_;
    float pace_ = 4;  // the walking speed the clips are made for (m/s)

    std::optional<Vec3> last_;
    std::string playing_;
};

}  // namespace fd
