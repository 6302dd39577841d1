#include "app/window/x_error_exit.h"

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>

#include "app/common/options.h"

namespace fd::app {

namespace {

constexpr const char* kLibX11 = "libX11.so.6";

// The library SDL loaded, never a second copy.
void* LoadedX11() {
    return ::dlopen(kLibX11, RTLD_NOW | RTLD_NOLOAD);
}

int SayAndExit(Display* display, XErrorEvent* error) {
    char text[256] = "unknown error";
    if (void* x11 = LoadedX11()) {
        using GetErrorText = int (*)(Display*, int, char*, int);
        if (auto get = reinterpret_cast<GetErrorText>(::dlsym(x11, "XGetErrorText"))) {
            get(display, error->error_code, text, sizeof text);
        }
        ::dlclose(x11);
    }
    std::fprintf(stderr,
                 "familyday: cannot draw: the display refused a request (%s, request %d.%d); the "
                 "GL driver may be missing or broken\n",
                 text, static_cast<int>(error->request_code), static_cast<int>(error->minor_code));
    std::fflush(nullptr);
    // Every save is committed as it is made; nothing waits for the destructors.
    ::_exit(kExitNoGraphics);
}

}  // namespace

void ExitOnXErrors() {
    void* x11 = LoadedX11();
    if (x11 == nullptr) {
        return;
    }
    using SetErrorHandler = XErrorHandler (*)(XErrorHandler);
    if (auto set = reinterpret_cast<SetErrorHandler>(::dlsym(x11, "XSetErrorHandler"))) {
        set(&SayAndExit);
    }
    // The handle stays open: the handler lives as long as the library.
}

}  // namespace fd::app
