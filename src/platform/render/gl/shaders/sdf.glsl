// Signed distances to the UI's shapes in pixels, negative inside.
float RoundBox(vec2 p, vec2 b, float r) {
    r = min(r, min(b.x, b.y));
    vec2 q = abs(p) - b + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

float Ellipse(vec2 p, vec2 b) {
    return (length(p / max(b, vec2(1e-4))) - 1.0) * min(b.x, b.y);
}

// A triangle pointing along +x filling the box.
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
