#version 300 es
// The object-ID pass: the instanced meshes of lit.vert, each carrying the id of the object that
// drew it. Only the position and the paint alpha matter here.
precision highp float;
precision highp int;

layout(location = 0) in vec3 aPosition;
layout(location = 3) in float aPaint;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iColor2;
layout(location = 10) in uint iObject;

uniform mat4 uViewProjection;

flat out uint vObject;
out float vAlpha;

void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vAlpha = aPaint < 0.5 ? 1.0 : (aPaint < 1.5 ? iColor.a : iColor2.a);
    vObject = iObject;
    gl_Position = uViewProjection * (model * vec4(aPosition, 1.0));
}
