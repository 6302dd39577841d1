#pragma once
// Every clip the game can play, shared by all the environment's processes. A clip is
// synthesised the first time it is asked for, then kept: most runs play few sounds (headless
// runs often none), and making them all up front was most of an empty run's time. A clip's
// samples never change once made, and it keeps its address, so the sound device may read them
// from its own thread.

#include <array>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "platform/media/audio_clip.h"
#include "platform/media/clip_synthesis.h"

namespace fd {

class Environment;

/// The synthesised clips, by name (an environment service).
class AudioClipLibrary {
public:
    /// Makes no clip yet.
    AudioClipLibrary() = default;
    /// The library of an environment.
    static AudioClipLibrary& Of(Environment& env);

    /// The clip `name`, synthesised now if it was not yet; nullptr when there is no such clip.
    const AudioClip* Find(std::string_view name);
    /// Every clip, in the order of kBuiltInClips (synthesising those not made yet).
    std::vector<const AudioClip*> All();
    /// How many clips have been synthesised so far.
    size_t synthesised() const;

private:
    mutable std::mutex mutex_;  // processes may share the environment across threads
    std::array<std::unique_ptr<const AudioClip>, kBuiltInClips.size()> clips_;
};

}  // namespace fd
