#version 300 es
// The UI in the object-ID pass: every shape of ui.frag, in one colour that means "UI", where it
// covers at least half of a pixel. Faint dimming leaves the world behind it seen.
precision highp float;

#include "ui_inputs.glsl"
#include "sdf.glsl"
#include "ui_shape.glsl"

uniform vec4 uUiId;

layout(location = 0) out vec4 oColor;

void main() {
    vec2 p = vLocal;
    if (CutByFill(p)) {
        discard;
    }
    float d = ShapeDistance(p);
    float body = clamp(0.5 - d, 0.0, 1.0) * vColor.a;
    float ring = 0.0;
    if (vExtra.z > 0.0) {
        ring = (clamp(0.5 - (d - vExtra.z), 0.0, 1.0) - clamp(0.5 - d, 0.0, 1.0)) *
               vOutlineColor.a;
    }
    if (max(body, ring) < 0.5) {
        discard;
    }
    oColor = uUiId;
}
