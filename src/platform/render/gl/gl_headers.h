#pragma once
// The GL entry points: libepoxy on the desktop; the GLES 3 headers where the platform links GL
// itself (the browser's WebGL 2).
#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
