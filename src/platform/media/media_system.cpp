#include "platform/media/media_system.h"

#include <vector>

#include "platform/core/process.h"
#include "platform/media/animator.h"
#include "platform/media/audio_listener.h"
#include "platform/media/audio_source.h"
#include "platform/media/cut_scene_player.h"
#include "platform/media/media_registry.h"

namespace fd {

namespace {

// Advances a snapshot: end events may activate or deactivate others mid-way. What becomes
// active now starts next frame; what went inactive is skipped (Get or its own check).
template <class T, class F>
void Each(const std::vector<Ref<T>>& list, F&& fn) {
    std::vector<Ref<T>> snapshot = list;
    for (const Ref<T>& ref : snapshot) {
        if (T* item = ref.Get()) {
            fn(*item);
        }
    }
}

}  // namespace

void MediaSystem::LateFrame(Process& process) {
    const Time& time = process.time();
    double scaled = lastScaled_ ? time.time() - *lastScaled_ : time.deltaTime();
    double unscaled =
        lastUnscaled_ ? time.unscaledTime() - *lastUnscaled_ : time.unscaledDeltaTime();
    lastScaled_ = time.time();
    lastUnscaled_ = time.unscaledTime();

    MediaRegistry& registry = MediaRegistry::Of(process);
    Each(registry.animators, [&](Animator& a) { a.Advance(scaled); });
    Each(registry.cutScenes, [&](CutScenePlayer& c) { c.Advance(scaled); });
    if (!AudioListener::Of(process).pause()) {
        Each(registry.audioSources, [&](AudioSource& s) { s.Advance(unscaled); });
    }
}

}  // namespace fd
