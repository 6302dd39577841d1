// What ui.vert hands every UI fragment shader.
in vec2 vLocal;
in vec2 vUv;
flat in vec2 vHalf;
flat in vec4 vShape;  // rotation, shape, radius, fill kind
flat in vec4 vExtra;  // fill amount, pixels per texel, outline
flat in vec4 vColor;
flat in vec4 vOutlineColor;
flat in vec4 vUvRect;
