#include "app/window/quiet_sound_library.h"

#include <dlfcn.h>

namespace fd::app {

namespace {

// ALSA's error handler type: printf-like, called for every message of the library.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err,
                                  const char* fmt, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void SilenceSoundLibraryMessages() {
    // The library SDL opens for itself; kept open so the handler stays set when SDL loads it.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (alsa == nullptr) {
        return;
    }
    auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (set != nullptr) {
        set(&IgnoreAlsaMessage);
    }
}

}  // namespace fd::app
