#include "platform/media/audio_clip_library.h"

#include "platform/core/environment.h"
#include "platform/media/clip_synthesis.h"

namespace fd {

AudioClipLibrary::AudioClipLibrary() {
    clips_.reserve(kBuiltInClips.size());
    for (std::string_view name : kBuiltInClips) {
        clips_.push_back(SynthesiseClip(name));
    }
}

const AudioClipLibrary& AudioClipLibrary::Of(Environment& env) {
    return env.services().GetOrCreate<AudioClipLibrary>();
}

const AudioClip* AudioClipLibrary::Find(std::string_view name) const {
    for (const AudioClip& c : clips_) {
        if (c.name == name) {
            return &c;
        }
    }
    return nullptr;
}

}  // namespace fd
