#pragma once
// The animators, cut-scene players and audio sources that are active in a process, in the
// order they became active. The media system advances exactly these once per frame.

#include <algorithm>
#include <vector>

#include "platform/core/object_ref.h"

namespace fd {

class Process;
class Animator;
class CutScenePlayer;
class AudioSource;

/// What the media system advances (a process service).
class MediaRegistry {
public:
    /// The registry of a process, created on first use.
    static MediaRegistry& Of(Process& process);

    /// Active animators, oldest activation first.
    std::vector<Ref<Animator>> animators;
    /// Active cut-scene players, oldest activation first.
    std::vector<Ref<CutScenePlayer>> cutScenes;
    /// Active audio sources, oldest activation first.
    std::vector<Ref<AudioSource>> audioSources;

    /// Adds `ref` to `list` unless it is there.
    template <class T>
    static void Add(std::vector<Ref<T>>& list, Ref<T> ref) {
        if (std::find(list.begin(), list.end(), ref) == list.end()) {
            list.push_back(ref);
        }
    }
    /// Takes `ref` out of `list`.
    template <class T>
    static void Remove(std::vector<Ref<T>>& list, const Ref<T>& ref) {
        list.erase(std::remove(list.begin(), list.end(), ref), list.end());
    }
};

}  // namespace fd
