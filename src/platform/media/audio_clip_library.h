#pragma once
// Every clip the game can play, synthesised once when the environment's media is installed and
// shared by all its processes (the samples never change).

#include <string_view>
#include <vector>

#include "platform/media/audio_clip.h"

namespace fd {

class Environment;

/// The synthesised clips, by name (an environment service).
class AudioClipLibrary {
public:
    /// Synthesises every built-in clip.
    AudioClipLibrary();
    /// The library of an environment, synthesised on first use.
    static const AudioClipLibrary& Of(Environment& env);

    /// The clip `name`, or nullptr.
    const AudioClip* Find(std::string_view name) const;
    /// Every clip, in the order of kBuiltInClips.
    const std::vector<AudioClip>& clips() const { return clips_; }

private:
    std::vector<AudioClip> clips_;
};

}  // namespace fd
