#version 300 es
// Instanced meshes: per vertex position, normal, colour and paint slot; per instance the model
// matrix and the two paint colours. Colours arrive in sRGB and are lit in linear space: hemisphere
// ambient and a wrapped sun, per vertex (the meshes are flat-shaded, so a face's three vertices
// share one normal and this is what a pixel would get); unlit and glow surfaces keep their colour.
precision highp float;

#include "gamma.glsl"

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aColor;
layout(location = 3) in float aPaint;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iColor2;

uniform mat4 uViewProjection;
uniform vec3 uSunDirection;  // the way the light travels
uniform vec3 uSunColor;      // linear, times intensity
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uEye;
uniform float uFogDensity;
uniform int uUnlit;  // 0 lit, 1 unlit, 2 glow

// The eye-to-vertex vector times the fog density: linear, so interpolating it is exact.
out vec3 vFog;
out vec4 vColor;

void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    // The cofactor matrix is the inverse transpose up to scale: right for non-uniform scales.
    vec3 c0 = model[0].xyz;
    vec3 c1 = model[1].xyz;
    vec3 c2 = model[2].xyz;
    vec3 normal = mat3(cross(c1, c2), cross(c2, c0), cross(c0, c1)) * aNormal;
    vec4 slot = aPaint < 0.5 ? vec4(1.0) : (aPaint < 1.5 ? iColor : iColor2);
    vec3 color = ToLinear(aColor * slot.rgb);
    if (uUnlit == 0) {
        vec3 n = normalize(normal);
        float sun = max(dot(n, -uSunDirection) * 0.75 + 0.25, 0.0);
        vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
        color *= ambient + uSunColor * sun;
    }
    // Only glow surfaces are see-through.
    vColor = vec4(color, uUnlit == 2 ? slot.a : 1.0);
    vFog = (world.xyz - uEye) * uFogDensity;
    gl_Position = uViewProjection * world;
}
