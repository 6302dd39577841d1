#pragma once
// A cut-scene clip object: it plays while its object is active and, when its length of scaled
// game time has passed, runs its end events once. Activating the object again plays it again
// from the start; deactivating it stops it where it is. The media system advances it in the
// late phase of each frame, after the animators, so a 12 s clip activated before frame 1 (or in
// its Update) ends in frame 720 at 60 frames a second. At time scale 0 it stands still.

#include <string>
#include <vector>

#include "platform/core/binding.h"
#include "platform/core/component.h"
#include "platform/core/reflection.h"

namespace fd {

/// Plays for a fixed time while active, then runs its end events.
class CutScenePlayer : public Component {
public:
    static constexpr const char* kTypeName = "CutScenePlayer";
    /// Fields: duration, onEnd, playOnActivate. Methods: Play, Stop.
    static void Describe(TypeBuilder<CutScenePlayer>& t);

    /// Starts over from 0. Ignored (and logged once) while the object is inactive.
    void Play();
    /// Stops without running the end events.
    void Stop();
    /// True from the start until the end events ran (or Stop).
    bool isPlaying() const { return playing_; }
    /// Scaled seconds played since the last start.
    double time() const { return time_; }

    /// The length in scaled seconds.
    double duration() const { return duration_; }
    /// Sets the length (code-built clips).
    void SetDuration(double seconds) { duration_ = seconds; }
    /// Whether becoming active starts the clip.
    bool playOnActivate() const { return playOnActivate_; }
    /// Sets whether becoming active starts the clip.
    void SetPlayOnActivate(bool on) { playOnActivate_ = on; }
    /// The calls made at the end.
    const std::vector<Binding>& onEnd() const { return onEnd_; }
    /// Adds a call to the end events.
    void AddOnEnd(Binding binding);

    /// Moves the clip on by `seconds` of scaled game time; the media system calls it once a frame.
    void Advance(double seconds);

    /// A negative duration, and end events that resolve to no method.
    Expected<void> CheckFields() const override;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    double duration_ = 0;
    std::vector<Binding> onEnd_;
    bool playOnActivate_ = true;

    bool active_ = false;
    bool playing_ = false;
    double time_ = 0;
};

}  // namespace fd
