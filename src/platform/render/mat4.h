#pragma once
// A 4x4 matrix for camera and model transforms, column-major as GL reads it: m[col * 4 + row].

#include "platform/core/math.h"

namespace fd {

struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 Identity() { return {}; }
    static Mat4 Translation(Vec3 t);
    static Mat4 Scale(Vec3 s);
    static Mat4 Rotation(Quat q);
    /// Translation * Rotation * Scale.
    static Mat4 TRS(Vec3 t, Quat r, Vec3 s);
    /// GL clip space (z in -1..1) from a vertical field of view in degrees.
    static Mat4 Perspective(float fovYDegrees, float aspect, float nearClip, float farClip);

    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }
    Vec3 TransformPoint(Vec3 p) const;   // w = 1, no divide
    Vec3 TransformVector(Vec3 v) const;  // w = 0
    Mat4 Inverse() const;                // general inverse; identity when singular

    friend Mat4 operator*(const Mat4& a, const Mat4& b);
};

/// A point in clip space before the divide.
struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
};
Vec4 operator*(const Mat4& a, Vec4 v);

}  // namespace fd
