/*
 * Does the longer vector and quaternion arithmetic behind the small value types. Degrees become
 * half-angle sines and cosines in AngleAxis, rotations combine through the quaternion product, and
 * ToEuler and Angle turn the result back into degrees. The product applies its right-hand factor
 * first, and FromEuler and ToEuler must agree on that order to undo each other. Zero-length input
 * to the normalizing functions gives a fixed fallback instead of a division by zero.
 */
#include "platform/core/math.h"

#include <algorithm>

namespace fd {

// A length of 1e-6 or less gives the zero vector, which LookRotation tests for to spot a missing
// direction.
Vec3 Vec3::Normalized() const {
    float len = Length();
    return len > 1e-6f ? *this / len : Vec3{};
}

Vec3 Vec3::Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Returns `to` itself once it is within reach, so steps do not overshoot: from x = 0 towards 10
// with a step of 3 gives 3, 6, 9, 10.
Vec3 Vec3::MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    Vec3 d = to - from;
    float len = d.Length();
    if (len <= maxStep || len < 1e-6f) {
        return to;
    }
    return from + d * (maxStep / len);
}

Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Expands q * v * inverse(q) into two cross products, which holds for a unit q.
Vec3 operator*(Quat q, Vec3 v) {
    Vec3 u{q.x, q.y, q.z};
    Vec3 t = 2.0f * Vec3::Cross(u, v);
    return v + q.w * t + Vec3::Cross(u, t);
}

// A quaternion holds half the angle: 90 degrees about Up gives (0, 0.7071, 0, 0.7071).
Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    Vec3 n = axis.Normalized();
    float half = degrees * kDegToRad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::FromEuler(Vec3 d) {
    return AngleAxis(d.y, Vec3::Up()) * AngleAxis(d.x, Vec3::Right()) *
           AngleAxis(d.z, Vec3::Forward());
}

Quat Quat::Normalized() const {
    float len = std::sqrt(x * x + y * y + z * z + w * w);
    if (len < 1e-9f) {
        return {};
    }
    return {x / len, y / len, z / len, w / len};
}

namespace {

// fmod keeps the sign of its input, so -90 stays -90 and needs the extra turn to become 270.
float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) {
        r += 360.0f;
    }
    // Values a hair under 360 read better as 0.
    return r >= 359.9995f ? 0.0f : r;
}

}  // namespace

Vec3 Quat::ToEuler() const {
    // Rotation matrix entries needed for the Y * X * Z decomposition.
    float m00 = 1 - 2 * (y * y + z * z);
    float m01 = 2 * (x * y - z * w);
    float m02 = 2 * (x * z + y * w);
    float m10 = 2 * (x * y + z * w);
    float m11 = 1 - 2 * (x * x + z * z);
    float m12 = 2 * (y * z - x * w);
    float m22 = 1 - 2 * (x * x + y * y);
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    float sx = std::clamp(-m12, -1.0f, 1.0f);
    float ex = std::asin(sx);
    float ey, ez;
    if (std::fabs(sx) < 0.99999f) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: fold the roll into the yaw.
        ez = 0;
        // Here only yaw minus roll (looking one way) or yaw plus roll (the other) can be
        // recovered, so that one angle goes into the yaw.
        ey = sx > 0 ? std::atan2(m01, m00) : std::atan2(-m01, m00);
    }
    return {Wrap360(ex * kRadToDeg), Wrap360(ey * kRadToDeg), Wrap360(ez * kRadToDeg)};
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.Normalized();
    if (f.Length() < 1e-6f) {
        return {};
    }
    Vec3 r = Vec3::Cross(up, f).Normalized();
    if (r.Length() < 1e-6f) {
        // Forward is parallel to up: any right-hand axis will do.
        r = Vec3::Cross(Vec3::Forward(), f).Normalized();
        if (r.Length() < 1e-6f) {
            r = Vec3::Right();
        }
    }
    Vec3 u = Vec3::Cross(f, r);
    // Columns r, u, f form the rotation matrix.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    // Each branch divides by four times the component it takes from the square root; choosing a
    // large one keeps the divisor away from zero. For the identity the trace is 3, s is 4 and w is
    // 1.
    float trace = m00 + m11 + m22;
    Quat q;
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

float Quat::Angle(Quat a, Quat b) {
    // atan2 of the relative rotation stays exact near 0, where acos of a dot product does not.
    Quat d = a.Inverse() * b;
    float s = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // q and -q are the same rotation, so the absolute w keeps the result within 0 to 180.
    return 2.0f * std::atan2(s, std::fabs(d.w)) * kRadToDeg;
}

Quat Quat::Slerp(Quat a, Quat b, float t) {
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // Negating b leaves its rotation unchanged but takes the shorter way round.
    if (dot < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    // Nearly equal rotations make sin(theta) almost zero, so they are blended linearly and
    // normalized instead of divided by it.
    if (dot > 0.9995f) {
        Quat r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
               a.w + (b.w - a.w) * t};
        return r.Normalized();
    }
    float theta = std::acos(dot);
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s;
    float wb = std::sin(t * theta) / s;
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .Normalized();
}

}  // namespace fd
