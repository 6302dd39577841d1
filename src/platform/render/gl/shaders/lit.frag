#version 300 es
// Exponential-squared fog over the colour lit per vertex. Output is encoded back to sRGB by hand
// so any framebuffer shows the same pixels, with a gamma of 2 (a square root) rather than 2.2:
// close, and far cheaper per pixel on a software rasteriser.
precision highp float;

in vec3 vFog;
in vec4 vColor;

uniform vec3 uFogColor;

layout(location = 0) out vec4 oColor;

void main() {
    vec3 color = mix(vColor.rgb, uFogColor, 1.0 - exp(-dot(vFog, vFog)));
    oColor = vec4(sqrt(clamp(color, 0.0, 1.0)), vColor.a);
}
