#version 300 es
// Exponential-squared fog over the colour lit per vertex, encoded back to sRGB by hand.
precision highp float;

#include "gamma.glsl"

in vec3 vFog;
in vec4 vColor;

uniform vec3 uFogColor;

layout(location = 0) out vec4 oColor;

void main() {
    vec3 color = mix(vColor.rgb, uFogColor, 1.0 - exp(-dot(vFog, vFog)));
    oColor = vec4(ToDisplay(color), vColor.a);
}
