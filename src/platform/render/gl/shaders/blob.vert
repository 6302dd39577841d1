#version 300 es
// A soft round shadow on the ground per instance: a unit quad scaled by the radius.
precision highp float;

layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iBlob;  // xyz centre, w radius
layout(location = 2) in float iStrength;

uniform mat4 uViewProjection;

out vec2 vLocal;
out float vStrength;

void main() {
    vLocal = aCorner;
    vStrength = iStrength;
    vec3 world = iBlob.xyz + vec3(aCorner.x * iBlob.w, 0.0, aCorner.y * iBlob.w);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
