#version 300 es
// The sky's gradient from the view ray: zenith to horizon, a haze below the horizon that meets
// the fog, and a soft sun disc.
precision highp float;

#include "gamma.glsl"

in vec2 vClip;

uniform mat4 uInverseViewProjection;
uniform vec3 uEye;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uFogColor;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;

layout(location = 0) out vec4 oColor;

void main() {
    vec4 far = uInverseViewProjection * vec4(vClip, 1.0, 1.0);
    vec3 ray = normalize(far.xyz / far.w - uEye);
    float up = ray.y;
    vec3 color = up > 0.0 ? mix(uSkyHorizon, uSkyTop, sqrt(up))
                          : mix(uSkyHorizon, uFogColor, clamp(-up * 8.0, 0.0, 1.0));
    float sun = max(dot(ray, -uSunDirection), 0.0);
    float glow = sun * sun;  // sun to the 64th by squaring: a soft halo round the disc
    glow *= glow;
    glow *= glow;
    glow *= glow;
    glow *= glow;
    glow *= glow;
    color += uSunColor * (smoothstep(0.9975, 0.999, sun) * 0.8 + glow * 0.25);
    oColor = vec4(ToDisplay(color), 1.0);
}
