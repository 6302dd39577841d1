/*
 * Copies vectors and quaternions component by component in both directions, and builds Bullet
 * transforms from a position and a rotation.
 */
#pragma once
// Conversions between the framework's math types and Bullet's (internal to physics).

#include <btBulletDynamicsCommon.h>

#include "platform/core/math.h"

namespace fd::physics {

inline btVector3 ToBt(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vec3 FromBt(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
inline Quat FromBt(const btQuaternion& q) {
    // Normalised so that rounding in the simulation or in the narrowing to float does not leave a
    // non-unit rotation.
    return Quat{static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()),
                static_cast<float>(q.w())}
        .Normalized();
}
inline btTransform MakeTransform(Vec3 position, Quat rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}

}  // namespace fd::physics
