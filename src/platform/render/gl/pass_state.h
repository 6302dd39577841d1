#pragma once
// What each pass asks of the fixed-function stages, and the one place that sets them: a pass
// declares its state and GlState issues only the calls that change something.

#include <cstdint>

namespace fd::gl {

enum class Blend : uint8_t {
    None,
    Alpha,          // straight alpha: the world's glow and shadows
    Premultiplied,  // the UI's colours come premultiplied
};

struct PassState {
    bool depthTest = false;
    bool depthWrite = false;
    Blend blend = Blend::None;
    bool cull = false;

    bool operator==(const PassState&) const = default;
};

// The world's passes and the UI's, by name.
inline constexpr PassState kOpaquePass{true, true, Blend::None, true};
inline constexpr PassState kSkyPass{true, false, Blend::None, false};
inline constexpr PassState kSeeThroughPass{true, false, Blend::Alpha, false};  // glow, shadows
inline constexpr PassState kGlowIdPass{true, false, Blend::None, false};
inline constexpr PassState kUiPass{false, false, Blend::Premultiplied, false};
inline constexpr PassState kUiIdPass{false, false, Blend::None, false};

/// The context's state as last set through it. Everything GL does to the stages goes through one
/// GlState per context, so what it remembers is what GL has.
class GlState {
public:
    /// Sets every stage to a known state (depth test less-or-equal, back faces culled, clockwise
    /// fronts) whatever GL had; call once the context is current.
    void Reset();
    void Apply(const PassState& state);
    /// Depth writes on, for a clear of the depth buffer (the mask applies to clears too).
    void AllowDepthWrite();
    void UseProgram(unsigned program);
    void Viewport(int width, int height);
    void ClearColor(float r, float g, float b, float a);
    /// What GL itself says the stages are now (checks that nothing set them behind our back).
    static PassState Query();

private:
    void SetDepthWrite(bool on);

    PassState current_;
    Blend blendFunc_ = Blend::None;  // the function last set; kept while blending is off
    unsigned program_ = 0;
    int viewport_[2] = {-1, -1};
    float clear_[4] = {0, 0, 0, 0};
};

}  // namespace fd::gl
