#version 300 es
// Each UI shape as a signed distance in pixels (negative inside), so every edge is smooth at any
// scale; glyphs read theirs from the font atlas. Output is premultiplied alpha.
precision highp float;

#include "ui_inputs.glsl"
#include "sdf.glsl"
#include "ui_shape.glsl"

layout(location = 0) out vec4 oColor;

void main() {
    vec2 p = vLocal;
    if (CutByFill(p)) {
        discard;
    }
    float d = ShapeDistance(p);
    float body = clamp(0.5 - d, 0.0, 1.0);
    float outline = vExtra.z;
    vec4 color = vec4(vColor.rgb, 1.0) * vColor.a * body;
    if (outline > 0.0) {
        float ring = clamp(0.5 - (d - outline), 0.0, 1.0) - body;
        color += vec4(vOutlineColor.rgb, 1.0) * vOutlineColor.a * max(ring, 0.0);
    }
    if (color.a <= 0.0) {
        discard;
    }
    oColor = color;
}
