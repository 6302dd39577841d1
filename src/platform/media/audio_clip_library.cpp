/*
 * Looks up built-in clips by name and synthesises each on first request. A clip's position in
 * kBuiltInClips is also its slot in clips_, and a filled slot is not replaced, so returned
 * pointers stay good as long as the library lives.
 */
#include "platform/media/audio_clip_library.h"

#include <algorithm>

#include "platform/core/environment.h"

namespace fd {

AudioClipLibrary& AudioClipLibrary::Of(Environment& env) {
    return env.services().GetOrCreate<AudioClipLibrary>();
}

const AudioClip* AudioClipLibrary::Find(std::string_view name) {
    auto it = std::find(kBuiltInClips.begin(), kBuiltInClips.end(), name);
    if (it == kBuiltInClips.end()) {
        return nullptr;
    }
    std::unique_ptr<const AudioClip>& slot =
        clips_[static_cast<size_t>(it - kBuiltInClips.begin())];
    std::lock_guard lock(mutex_);
    // Tested under the lock, so two threads asking for one clip synthesise it once.
    if (slot == nullptr) {
        slot = std::make_unique<const AudioClip>(SynthesiseClip(name));
    }
    return slot.get();
}

std::vector<const AudioClip*> AudioClipLibrary::All() {
    std::vector<const AudioClip*> all;
    all.reserve(kBuiltInClips.size());
    for (std::string_view name : kBuiltInClips) {
        // Find takes the mutex itself and std::mutex is not recursive, so the lock must not be
        // held here.
        all.push_back(Find(name));
    }
    return all;
}

size_t AudioClipLibrary::synthesised() const {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(
        std::count_if(clips_.begin(), clips_.end(), [](const auto& c) { return c != nullptr; }));
}

}  // namespace fd
