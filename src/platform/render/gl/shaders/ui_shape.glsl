// Every UI shape's distance at p, glyphs read from the font atlas; and whether a fill cuts p away.
// Needs ui_inputs.glsl and sdf.glsl.
uniform sampler2D uAtlas;
uniform float uAtlasPadding;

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

float ShapeDistance(vec2 p) {
    int shape = int(vShape.y + 0.5);
    if (shape == 0) {
        return RoundBox(p, vHalf, 0.0);
    }
    if (shape == 1) {
        return RoundBox(p, vHalf, vShape.z);
    }
    if (shape == 2) {
        return Ellipse(p, vHalf);
    }
    if (shape == 3) {
        float t = max(vShape.z, 1.0);
        return abs(Ellipse(p, vHalf - vec2(t * 0.5))) - t * 0.5;
    }
    if (shape == 4) {
        return Triangle(p, vHalf);
    }
    // The quad reaches past its atlas cell for the outline: stay inside the cell, so no
    // neighbouring glyph shows through.
    float texel = texture(uAtlas, clamp(vUv, vUvRect.xy, vUvRect.zw)).r;
    float inside = (texel * 255.0 - 128.0) * uAtlasPadding / 128.0;  // texels
    return -inside * vExtra.y;
}
