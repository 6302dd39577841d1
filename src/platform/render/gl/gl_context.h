#pragma once
// A GL context through SDL2 and libepoxy: GLES 3.0 first, GL 3.3 core when that fails. Offscreen
// contexts use SDL's offscreen (EGL) video driver, so they need no X server.

#include <memory>
#include <string>

#include "platform/core/expected.h"

struct SDL_Window;

namespace fd::gl {

enum class GlApi { Gles30, Gl33Core };

class GlContext {
public:
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;
    ~GlContext();

    /// A hidden window on the offscreen driver with a current context; fails when no context can
    /// be made (no EGL, no driver).
    static Expected<std::unique_ptr<GlContext>> CreateOffscreen(int width, int height);
    /// A context on a window the caller made with SDL_WINDOW_OPENGL; the caller keeps the window.
    static Expected<std::unique_ptr<GlContext>> CreateForWindow(SDL_Window* window);

    GlApi api() const { return api_; }
    /// "OpenGL ES 3.0 Mesa 22.3.6 (llvmpipe)" and the like.
    const std::string& description() const { return description_; }
    SDL_Window* window() const { return window_; }

private:
    GlContext() = default;
    [[nodiscard]] Expected<void> MakeContext();

    SDL_Window* window_ = nullptr;
    bool ownsWindow_ = false;
    bool ownsVideo_ = false;
    void* context_ = nullptr;
    GlApi api_ = GlApi::Gles30;
    std::string description_;
};

}  // namespace fd::gl
