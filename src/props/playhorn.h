#pragma once
// The car's horn, sounded by a HUD button bound to playhorn1.

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"
#include "platform/media/audio_clip.h"

namespace fd {
class AudioSource;
}

namespace fd::game {

/// Plays the horn clip once on its source.
class playhorn : public Behaviour {
public:
    static constexpr const char* kTypeName = "playhorn";
    /// The one-shot's volume scale.
    static constexpr float kVolumeScale = 0.7f;

    /// Fields: impact, audio. Method: playhorn1.
    static void Describe(TypeBuilder<playhorn>& t);

    /// Plays `impact` once on `audio`, over whatever that source already plays.
    void playhorn1();

    /// The horn clip.
    AudioClipRef impact;
    /// The source it plays on.
    Ref<AudioSource> audio;
};

}  // namespace fd::game
