#pragma once
// Sound data and how scene data names it. The game's clips are synthesised at start-up (see
// clip_synthesis.h), so scene data names a clip by its name: "clip": "horn".

#include <string>
#include <vector>

#include "platform/core/field_codec.h"

namespace fd {

/// A sound: mono float samples in -1..1 at `sampleRate` samples a second.
struct AudioClip {
    std::string name;            // what scene data and PlayOneShot call it
    int sampleRate = 44100;      // samples a second
    std::vector<float> samples;  // mono

    /// The length in seconds.
    double duration() const {
        return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
    }
};

/// A clip named in scene data or by code; empty when no clip is set.
struct AudioClipRef {
    std::string name;  // "" when no clip is set

    AudioClipRef() = default;
    /// Names a clip.
    explicit AudioClipRef(std::string clip) : name(std::move(clip)) {}
    /// True when a clip is named.
    bool IsSet() const { return !name.empty(); }
    friend bool operator==(const AudioClipRef&, const AudioClipRef&) = default;
};

/// Scene data of a clip: its name (one of the built-in clips) or null.
template <>
struct FieldCodec<AudioClipRef> {
    static std::string TypeName() { return "audio clip"; }
    static void Read(AudioClipRef& v, const nlohmann::json& j, FieldReadContext& ctx);
    static nlohmann::json Write(const AudioClipRef& v);
    static void Assign(AudioClipRef& v, const ScalarValue& s);
};

}  // namespace fd
