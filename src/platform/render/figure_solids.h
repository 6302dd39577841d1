#pragma once
// Low-poly solids figures are built from: lofts through elliptic rings (trunks, limbs, skirts)
// and caps of hair over a head.

#include <initializer_list>

#include "platform/render/mesh_builder.h"

namespace fd {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Color kFigureWhite{1, 1, 1, 1};

/// A cross-section of a loft: an ellipse at height y, centred at z.
struct Ring {
    float y, rx, rz, z = 0;
};

/// A tube through the rings (low poly: `sides` flat faces, one face looking straight forward),
/// closed at the ends asked for. `skipFront` leaves the forward face open (an open coat).
void Loft(MeshBuilder& b, std::initializer_list<Ring> rings, int sides, bool capFirst, bool capLast,
          bool skipFront = false);

/// Part of an ellipsoid from its top down to a latitude (radians from the top) that runs from
/// `frontLat` at the face to `backLat` at the nape: hair over a head. From `topLat` down when it
/// is above zero (a ring of hair round a bald crown).
void HairCap(MeshBuilder& b, Vec3 c, Vec3 radii, float frontLat, float backLat, float topLat = 0,
             int rings = 3, int segments = 8);

inline Color Shade(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

}  // namespace fd
