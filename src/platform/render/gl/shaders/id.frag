#version 300 es
// Writes the object's id as 24 bits of colour. A glowing surface counts as in front only where it
// is mostly opaque: a faint glow leaves what is behind it seen.
precision highp float;
precision highp int;  // a fragment shader's ints are mediump unless told: 16 bits lose the id

flat in uint vObject;
in float vAlpha;

uniform int uGlow;

layout(location = 0) out vec4 oColor;

void main() {
    if (uGlow == 1 && vAlpha < 0.5) {
        discard;
    }
    uvec3 bytes = uvec3(vObject, vObject >> 8u, vObject >> 16u) & uvec3(255u);
    oColor = vec4(vec3(bytes) / 255.0, 1.0);
}
