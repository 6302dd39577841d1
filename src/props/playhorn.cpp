/*
 * Registers the horn's clip and source as fields and its sounding method by name, then plays the
 * clip at reduced volume on each call.
 */
#include "props/playhorn.h"

#include "platform/core/scene_object.h"
#include "platform/core/type_builder.h"
#include "platform/media/audio_source.h"

namespace fd::game {

void playhorn::Describe(TypeBuilder<playhorn>& t) {
    t.Field("impact", &playhorn::impact)
        .Field("audio", &playhorn::audio)
        .Method("playhorn1", &playhorn::playhorn1);
}

void playhorn::playhorn1() {
    audio->PlayOneShot(impact, kVolumeScale);
}

}  // namespace fd::game
