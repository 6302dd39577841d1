#version 300 es
// The sky's gradient from the view ray: zenith to horizon, a haze below the horizon that meets
// the fog, and a soft sun disc.
precision highp float;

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
    vec3 color = up > 0.0 ? mix(uSkyHorizon, uSkyTop, pow(up, 0.6))
                          : mix(uSkyHorizon, uFogColor, clamp(-up * 8.0, 0.0, 1.0));
    float sun = max(dot(ray, -uSunDirection), 0.0);
    color += uSunColor * (smoothstep(0.9975, 0.999, sun) * 0.8 + pow(sun, 64.0) * 0.25);
    oColor = vec4(pow(clamp(color, 0.0, 1.0), vec3(1.0 / 2.2)), 1.0);
}
