#version 300 es
// Instanced meshes: per vertex position, normal, colour and paint slot; per instance the model
// matrix and the two paint colours. Colours arrive in sRGB and are lit in linear space.
precision highp float;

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

out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;

vec3 ToLinear(vec3 c) { return c * c; }  // gamma 2, as lit.frag encodes

void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    // The cofactor matrix is the inverse transpose up to scale: right for non-uniform scales.
    vec3 c0 = model[0].xyz;
    vec3 c1 = model[1].xyz;
    vec3 c2 = model[2].xyz;
    vNormal = mat3(cross(c1, c2), cross(c2, c0), cross(c0, c1)) * aNormal;
    vec4 slot = aPaint < 0.5 ? vec4(1.0) : (aPaint < 1.5 ? iColor : iColor2);
    vColor = vec4(ToLinear(aColor * slot.rgb), slot.a);
    vWorld = world.xyz;
    gl_Position = uViewProjection * world;
}
