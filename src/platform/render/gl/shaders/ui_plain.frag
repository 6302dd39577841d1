#version 300 es
// The UI's plain shapes, most of the screen's area (backdrops, dimming, panels, their shadows):
// rects, rounded rects and ellipses, with a straight fill, and nothing else, because a software
// rasteriser pays for every line of a shader on every pixel. ui.frag draws the rest.
precision highp float;

#include "ui_inputs.glsl"
#include "sdf.glsl"

layout(location = 0) out vec4 oColor;

void main() {
    vec2 p = vLocal;
    float d = vShape.y < 1.5 ? RoundBox(p, vHalf, vShape.z) : Ellipse(p, vHalf);
    // A straight fill: horizontal from the left, vertical from the bottom.
    float along = vShape.w < 1.5 ? (p.x + vHalf.x) / (2.0 * vHalf.x)
                                 : (vHalf.y - p.y) / (2.0 * vHalf.y);
    float kept = vShape.w < 0.5 || along <= vExtra.x ? 1.0 : 0.0;
    oColor = vec4(vColor.rgb, 1.0) * vColor.a * clamp(0.5 - d, 0.0, 1.0) * kept;
}
