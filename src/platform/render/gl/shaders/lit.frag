#version 300 es
// Hemisphere ambient, a wrapped sun and exponential-squared fog; unlit and glow surfaces keep
// their colour. Output is encoded back to sRGB by hand so any framebuffer shows the same pixels,
// with a gamma of 2 (a square root) rather than 2.2: close, and far cheaper per pixel on a
// software rasteriser.
precision highp float;

in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;

uniform vec3 uSunDirection;  // the way the light travels
uniform vec3 uSunColor;      // linear, times intensity
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uFogColor;
uniform vec3 uEye;
uniform float uFogDensity;
uniform int uUnlit;  // 0 lit, 1 unlit, 2 glow

layout(location = 0) out vec4 oColor;

void main() {
    vec3 color = vColor.rgb;
    if (uUnlit == 0) {
        vec3 n = normalize(vNormal);
        float sun = max(dot(n, -uSunDirection) * 0.75 + 0.25, 0.0);
        vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
        color *= ambient + uSunColor * sun;
    }
    float d = length(vWorld - uEye) * uFogDensity;
    color = mix(color, uFogColor, 1.0 - exp(-d * d));
    float alpha = uUnlit == 2 ? vColor.a : 1.0;
    oColor = vec4(sqrt(clamp(color, 0.0, 1.0)), alpha);
}
