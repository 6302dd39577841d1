#version 300 es
precision highp float;

in vec2 vLocal;
in float vStrength;

layout(location = 0) out vec4 oColor;

void main() {
    float r = length(vLocal);
    float a = (1.0 - smoothstep(0.35, 1.0, r)) * vStrength;
    oColor = vec4(0.0, 0.0, 0.0, a);
}
