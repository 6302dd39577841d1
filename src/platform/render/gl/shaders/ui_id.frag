#version 300 es
// The UI in the object-ID pass: every shape of ui.frag, in one colour that means "UI", where it
// covers at least half of a pixel. Faint dimming leaves the world behind it seen.
precision highp float;

in vec2 vLocal;
in vec2 vUv;
flat in vec2 vHalf;
flat in vec4 vShape;  // rotation, shape, radius, fill kind
flat in vec4 vExtra;  // fill amount, pixels per texel, outline
flat in vec4 vColor;
flat in vec4 vOutlineColor;
flat in vec4 vUvRect;

uniform sampler2D uAtlas;
uniform float uAtlasPadding;
uniform vec4 uUiId;

layout(location = 0) out vec4 oColor;

float RoundBox(vec2 p, vec2 b, float r) {
    r = min(r, min(b.x, b.y));
    vec2 q = abs(p) - b + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

float Ellipse(vec2 p, vec2 b) {
    return (length(p / max(b, vec2(1e-4))) - 1.0) * min(b.x, b.y);
}

float Triangle(vec2 p, vec2 b) {
    vec2 a = vec2(-b.x, -b.y);
    vec2 c = vec2(-b.x, b.y);
    vec2 t = vec2(b.x, 0.0);
    vec2 e0 = c - a, e1 = t - c, e2 = a - t;
    vec2 v0 = p - a, v1 = p - c, v2 = p - t;
    vec2 pq0 = v0 - e0 * clamp(dot(v0, e0) / dot(e0, e0), 0.0, 1.0);
    vec2 pq1 = v1 - e1 * clamp(dot(v1, e1) / dot(e1, e1), 0.0, 1.0);
    vec2 pq2 = v2 - e2 * clamp(dot(v2, e2) / dot(e2, e2), 0.0, 1.0);
    float s = sign(e0.x * e2.y - e0.y * e2.x);
    vec2 d = min(min(vec2(dot(pq0, pq0), s * (v0.x * e0.y - v0.y * e0.x)),
                     vec2(dot(pq1, pq1), s * (v1.x * e1.y - v1.y * e1.x))),
                 vec2(dot(pq2, pq2), s * (v2.x * e2.y - v2.y * e2.x)));
    return -sqrt(d.x) * sign(d.y);
}

bool CutByFill(vec2 p) {
    int kind = int(vShape.w + 0.5);
    float amount = vExtra.x;
    if (kind == 1) {
        return (p.x + vHalf.x) / (2.0 * vHalf.x) > amount;
    }
    if (kind == 2) {
        return (vHalf.y - p.y) / (2.0 * vHalf.y) > amount;
    }
    if (kind == 3) {
        float a = atan(p.x, -p.y);
        return (a < 0.0 ? a + 6.2831853 : a) / 6.2831853 > amount;
    }
    return false;
}

void main() {
    vec2 p = vLocal;
    if (CutByFill(p)) {
        discard;
    }
    int shape = int(vShape.y + 0.5);
    float d;
    if (shape == 0) {
        d = RoundBox(p, vHalf, 0.0);
    } else if (shape == 1) {
        d = RoundBox(p, vHalf, vShape.z);
    } else if (shape == 2) {
        d = Ellipse(p, vHalf);
    } else if (shape == 3) {
        float t = max(vShape.z, 1.0);
        d = abs(Ellipse(p, vHalf - vec2(t * 0.5))) - t * 0.5;
    } else if (shape == 4) {
        d = Triangle(p, vHalf);
    } else {
        float texel = texture(uAtlas, clamp(vUv, vUvRect.xy, vUvRect.zw)).r;
        float inside = (texel * 255.0 - 128.0) * uAtlasPadding / 128.0;
        d = -inside * vExtra.y;
    }
    float body = clamp(0.5 - d, 0.0, 1.0) * vColor.a;
    float ring = 0.0;
    if (vExtra.z > 0.0) {
        ring = (clamp(0.5 - (d - vExtra.z), 0.0, 1.0) - clamp(0.5 - d, 0.0, 1.0)) *
               vOutlineColor.a;
    }
    if (max(body, ring) < 0.5) {
        discard;
    }
    oColor = uUiId;
}
