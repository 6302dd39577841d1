/*
 * Keeps a copy of the GL state that passes change and skips calls that would set what is already
 * set. Reset comes first, because a new context differs from the defaults held here: GL starts
 * with depth writes on, for one. A direct GL call to one of these stages would make the copy
 * stale, and a later Apply could then skip a needed change.
 */
#include "platform/render/gl/pass_state.h"

#include "platform/render/gl/gl_headers.h"

namespace fd::gl {

namespace {

void Toggle(GLenum capability, bool on) {
    if (on) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

void SetBlendFunc(Blend blend) {
    if (blend == Blend::Alpha) {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        // The colour already contains its alpha: half-transparent red (0.5, 0, 0, 0.5) over white
        // gives (1, 0.5, 0.5).
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

}  // namespace

void GlState::Reset() {
    // Or-equal lets the sky, drawn at the far plane, pass against a depth buffer cleared to 1.
    glDepthFunc(GL_LEQUAL);
    glCullFace(GL_BACK);
    // Scene data is left-handed and meshes wind clockwise seen from the front; the view's z flip
    // keeps that winding on screen.
    glFrontFace(GL_CW);
    glClearDepthf(1);
    // The calls below bring GL in line with these defaults, all of them off.
    current_ = PassState{};
    Toggle(GL_DEPTH_TEST, false);
    glDepthMask(GL_FALSE);
    Toggle(GL_BLEND, false);
    Toggle(GL_CULL_FACE, false);
    // None means no blend function is known, so the first blending pass sets one.
    blendFunc_ = Blend::None;
    program_ = 0;
    glUseProgram(0);
    // No real size is -1, so the next Viewport call reaches GL.
    viewport_[0] = viewport_[1] = -1;
    clear_[0] = clear_[1] = clear_[2] = clear_[3] = 0;
    glClearColor(0, 0, 0, 0);
}

void GlState::Apply(const PassState& state) {
    if (state.depthTest != current_.depthTest) {
        Toggle(GL_DEPTH_TEST, state.depthTest);
    }
    SetDepthWrite(state.depthWrite);
    if (state.cull != current_.cull) {
        Toggle(GL_CULL_FACE, state.cull);
    }
    // The function is remembered while blending is off: going from Alpha to None and back to Alpha
    // only toggles GL_BLEND.
    if (state.blend != Blend::None && state.blend != blendFunc_) {
        SetBlendFunc(state.blend);
        blendFunc_ = state.blend;
    }
    // Compares on with off, so a change from Alpha to Premultiplied sets the function without a
    // toggle.
    if ((state.blend != Blend::None) != (current_.blend != Blend::None)) {
        Toggle(GL_BLEND, state.blend != Blend::None);
    }
    current_ = state;
}

void GlState::AllowDepthWrite() {
    SetDepthWrite(true);
}

void GlState::SetDepthWrite(bool on) {
    // Updates current_ at once, so an Apply after AllowDepthWrite sees the mask as it is.
    if (on != current_.depthWrite) {
        glDepthMask(on ? GL_TRUE : GL_FALSE);
        current_.depthWrite = on;
    }
}

void GlState::UseProgram(unsigned program) {
    if (program != program_) {
        glUseProgram(program);
        program_ = program;
    }
}

void GlState::Viewport(int width, int height) {
    if (width != viewport_[0] || height != viewport_[1]) {
        glViewport(0, 0, width, height);
        viewport_[0] = width;
        viewport_[1] = height;
    }
}

void GlState::ClearColor(float r, float g, float b, float a) {
    if (r != clear_[0] || g != clear_[1] || b != clear_[2] || a != clear_[3]) {
        glClearColor(r, g, b, a);
        clear_[0] = r;
        clear_[1] = g;
        clear_[2] = b;
        clear_[3] = a;
    }
}

PassState GlState::Query() {
    PassState s;
    s.depthTest = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE;
    s.cull = glIsEnabled(GL_CULL_FACE) == GL_TRUE;
    GLboolean depthWrite = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrite);
    s.depthWrite = depthWrite == GL_TRUE;
    // With blending off the result stays None. Otherwise the source factor tells the two modes
    // apart, as only Premultiplied uses GL_ONE.
    if (glIsEnabled(GL_BLEND) == GL_TRUE) {
        GLint source = 0;
        glGetIntegerv(GL_BLEND_SRC_RGB, &source);
        s.blend = source == GL_ONE ? Blend::Premultiplied : Blend::Alpha;
    }
    return s;
}

}  // namespace fd::gl
