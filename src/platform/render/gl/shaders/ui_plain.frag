#version 300 es
// The UI's plain shapes, most of the screen's area (backdrops, dimming, panels, their shadows):
// rects, rounded rects and ellipses, with a straight fill, and nothing else, because a software
// rasteriser pays for every line of a shader on every pixel. ui.frag draws the rest.
precision highp float;

in vec2 vLocal;
in vec2 vUv;
flat in vec2 vHalf;
flat in vec4 vShape;  // rotation, shape, radius, fill kind
flat in vec4 vExtra;  // fill amount
flat in vec4 vColor;
flat in vec4 vOutlineColor;
flat in vec4 vUvRect;

layout(location = 0) out vec4 oColor;

void main() {
    vec2 p = vLocal;
    float d;
    if (vShape.y < 1.5) {
        float r = min(vShape.z, min(vHalf.x, vHalf.y));
        vec2 q = abs(p) - vHalf + r;
        d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
    } else {
        d = (length(p / max(vHalf, vec2(1e-4))) - 1.0) * min(vHalf.x, vHalf.y);
    }
    // A straight fill: horizontal from the left, vertical from the bottom.
    float along = vShape.w < 1.5 ? (p.x + vHalf.x) / (2.0 * vHalf.x)
                                 : (vHalf.y - p.y) / (2.0 * vHalf.y);
    float kept = vShape.w < 0.5 || along <= vExtra.x ? 1.0 : 0.0;
    oColor = vec4(vColor.rgb, 1.0) * vColor.a * clamp(0.5 - d, 0.0, 1.0) * kept;
}
