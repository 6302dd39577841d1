#version 300 es
// UI quads in screen pixels (y down): each of a quad's four vertices has its unit corner and the
// whole quad. The quad grows by a pixel (and its outline) so edges can fade smoothly.
precision highp float;

layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iCenterHalf;  // centre xy, half size zw
layout(location = 2) in vec4 iShape;       // rotation, shape, radius, fill kind
layout(location = 3) in vec4 iExtra;       // fill amount, pixels per texel, outline, unused
layout(location = 4) in vec4 iColor;
layout(location = 5) in vec4 iUv;
layout(location = 6) in vec4 iOutlineColor;

uniform vec2 uScreen;

out vec2 vLocal;
out vec2 vUv;
flat out vec2 vHalf;
flat out vec4 vShape;
flat out vec4 vExtra;
flat out vec4 vColor;
flat out vec4 vOutlineColor;
flat out vec4 vUvRect;

void main() {
    vec2 grow = vec2(1.0 + iExtra.z);
    vec2 local = aCorner * (iCenterHalf.zw + grow);
    float c = cos(iShape.x);
    float s = sin(iShape.x);
    vec2 p = iCenterHalf.xy + vec2(local.x * c - local.y * s, local.x * s + local.y * c);
    vLocal = local;
    vec2 t = (local / max(iCenterHalf.zw, vec2(1e-4))) * 0.5 + 0.5;
    vUv = mix(iUv.xy, iUv.zw, t);
    vHalf = iCenterHalf.zw;
    vShape = iShape;
    vExtra = iExtra;
    vColor = iColor;
    vOutlineColor = iOutlineColor;
    vUvRect = vec4(min(iUv.xy, iUv.zw), max(iUv.xy, iUv.zw));
    gl_Position = vec4(p.x / uScreen.x * 2.0 - 1.0, 1.0 - p.y / uScreen.y * 2.0, 0.0, 1.0);
}
