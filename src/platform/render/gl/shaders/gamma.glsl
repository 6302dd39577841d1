// Gamma 2 both ways: colours arrive in sRGB and are lit in linear space, and output is encoded by
// hand so any framebuffer shows the same pixels. A square root rather than 2.2: close, and far
// cheaper per pixel on a software rasteriser.
vec3 ToLinear(vec3 c) { return c * c; }
vec3 ToDisplay(vec3 c) { return sqrt(clamp(c, 0.0, 1.0)); }
