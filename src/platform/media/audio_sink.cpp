/*
 * Maps a bus to its name and to its gain.
 */
#include "platform/media/audio_sink.h"

namespace fd {

const char* AudioBusName(AudioBus bus) {
    switch (bus) {
        case AudioBus::Music:
            return "music";
        case AudioBus::Ambience:
            return "ambience";
        // Sound leaves the switch for the final return, so a value outside the enum also reads as
        // "sound".
        case AudioBus::Sound:
            break;
    }
    return "sound";
}

float BusGains::Of(AudioBus bus) const {
    switch (bus) {
        case AudioBus::Music:
            return music;
        case AudioBus::Ambience:
            return ambience;
        case AudioBus::Sound:
            break;
    }
    return sound;
}

}  // namespace fd
