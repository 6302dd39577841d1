/*
 * Makes an OpenGL context, either on a caller's window or on a hidden one under SDL's offscreen
 * driver. Both factories create a GlContext, fill in its window and let MakeContext try each API
 * in turn through AskFor. What was acquired is recorded as it happens, so the destructor releases
 * just that, whether creation stopped halfway or the context lived a normal life.
 */
#include "platform/render/gl/gl_context.h"

#include <SDL.h>
#include "platform/render/gl/gl_headers.h"

namespace fd::gl {

namespace {

// SDL reads these attributes when a window or context is created, so they are set before either.
// The reset drops what an earlier attempt asked for.
void AskFor(GlApi api) {
    SDL_GL_ResetAttributes();
    if (api == GlApi::Gles30) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    } else {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    }
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

}  // namespace

// The context goes before its window, and the window before the video subsystem it belongs to.
GlContext::~GlContext() {
    if (context_ != nullptr) {
        SDL_GL_DeleteContext(context_);
    }
    if (ownsWindow_ && window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    if (ownsVideo_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

Expected<void> GlContext::MakeContext() {
    std::string error;
    for (GlApi api : {GlApi::Gles30, GlApi::Gl33Core}) {
        AskFor(api);
        context_ = SDL_GL_CreateContext(window_);
        if (context_ != nullptr) {
            api_ = api;
            break;
        }
        // A later failure overwrites an earlier one, so when both tries fail the message is from
        // the 3.3 core attempt.
        error = SDL_GetError();
    }
    if (context_ == nullptr) {
        return Fail("no OpenGL ES 3.0 or OpenGL 3.3 context: " + error);
    }
    // glGetString needs a current context; a null result shows as "?" in the description.
    SDL_GL_MakeCurrent(window_, context_);
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    description_ = std::string(version ? version : "?") + " (" + (renderer ? renderer : "?") + ")";
    return Ok();
}

Expected<std::unique_ptr<GlContext>> GlContext::CreateOffscreen(int width, int height) {
    std::unique_ptr<GlContext> c(new GlContext());
    // Offscreen whatever the environment asks for: a screenshot never opens a window.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return Fail(std::string("cannot start SDL's offscreen video driver: ") + SDL_GetError());
    }
    // Set only after the subsystem has started: from here on an early return makes the destructor
    // quit it.
    c->ownsVideo_ = true;
    // The window only carries the context: frames go to a framebuffer of their own.
    AskFor(GlApi::Gles30);
    c->window_ =
        SDL_CreateWindow("Family Day", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (c->window_ == nullptr) {
        return Fail(std::string("cannot make an offscreen window: ") + SDL_GetError());
    }
    c->ownsWindow_ = true;
    if (Expected<void> made = c->MakeContext(); !made) {
        return Fail(made.error());
    }
    return c;
}

Expected<std::unique_ptr<GlContext>> GlContext::CreateForWindow(SDL_Window* window) {
    std::unique_ptr<GlContext> c(new GlContext());
    // ownsWindow_ and ownsVideo_ stay false here, so the destructor deletes only the context.
    c->window_ = window;
    if (Expected<void> made = c->MakeContext(); !made) {
        return Fail(made.error());
    }
    return c;
}

}  // namespace fd::gl
