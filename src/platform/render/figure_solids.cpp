/*
 * Builds low-poly surfaces by sampling ellipses and passing the facets to a MeshBuilder. Loft
 * joins neighbouring rings with flat faces and can close either end, while HairCap walks a
 * latitude and longitude grid over part of an ellipsoid. In both, angle zero points to +z, the
 * front, and a quarter turn leads to +x. Each facet goes in with a direction pointing outwards.
 */
#include "platform/render/figure_solids.h"

#include <cmath>
#include <vector>

namespace fd {

namespace {

Vec3 RingPoint(const Ring& r, float angle) {
    return {r.rx * std::sin(angle), r.y, r.z + r.rz * std::cos(angle)};
}

}  // namespace

void Loft(MeshBuilder& b, std::initializer_list<Ring> rings, int sides, bool capFirst, bool capLast,
          bool skipFront) {
    const std::vector<Ring> r(rings);
    const float step = 2 * kPi / static_cast<float>(sides);
    // With 8 sides a step is 45 degrees, so face 0 spans -22.5 to 22.5 and is the one skipFront
    // drops.
    const float offset = -step * 0.5f;  // a face, not an edge, looks forward
    for (size_t k = 0; k + 1 < r.size(); ++k) {
        for (int i = 0; i < sides; ++i) {
            if (skipFront && i == 0) {
                continue;
            }
            const float a0 = offset + step * static_cast<float>(i);
            const float a1 = a0 + step;
            const float mid = a0 + step * 0.5f;
            // The outward direction is taken level at the middle of the face, ignoring any taper
            // between the rings.
            b.Quad(RingPoint(r[k], a0), RingPoint(r[k], a1), RingPoint(r[k + 1], a1),
                   RingPoint(r[k + 1], a0), {std::sin(mid), 0, std::cos(mid)});
        }
    }
    auto cap = [&](const Ring& ring, float outwardY) {
        std::vector<Vec3> pts;
        for (int i = 0; i < sides; ++i) {
            pts.push_back(RingPoint(ring, offset + step * static_cast<float>(i)));
        }
        b.Polygon(pts, {0, outwardY, 0});
    };
    if (capFirst) {
        // The neighbouring ring tells which way is out, so rings may be listed upwards or
        // downwards. A capped loft needs at least two rings.
        cap(r.front(), r.front().y > r[1].y ? 1.0f : -1.0f);
    }
    if (capLast) {
        cap(r.back(), r.back().y > r[r.size() - 2].y ? 1.0f : -1.0f);
    }
}

void HairCap(MeshBuilder& b, Vec3 c, Vec3 radii, float frontLat, float backLat, float topLat,
             int rings, int segments) {
    auto point = [&](int ring, int seg) {
        const float lon = 2 * kPi * static_cast<float>(seg) / static_cast<float>(segments);
        // The cosine eases the lower edge from front to back: with 1.0 and 2.0 it lies at 1.5 on
        // both sides.
        const float end = frontLat + (backLat - frontLat) * (1 - std::cos(lon)) * 0.5f;
        const float lat = topLat + (end - topLat) * static_cast<float>(ring) / rings;
        return Vec3{c.x + radii.x * std::sin(lat) * std::sin(lon), c.y + radii.y * std::cos(lat),
                    c.z + radii.z * std::sin(lat) * std::cos(lon)};
    };
    for (int ring = 0; ring < rings; ++ring) {
        for (int seg = 0; seg < segments; ++seg) {
            const Vec3 p0 = point(ring, seg), p1 = point(ring, seg + 1);
            const Vec3 p2 = point(ring + 1, seg + 1), p3 = point(ring + 1, seg);
            const Vec3 out = (p0 + p1 + p2 + p3) * 0.25f - c;
            // At latitude zero the upper corners p0 and p1 meet in one point, so a triangle
            // replaces the quad.
            if (ring == 0 && topLat <= 0) {
                b.Triangle(p0, p2, p3, out);
            } else {
                b.Quad(p0, p1, p2, p3, out);
            }
        }
    }
}

}  // namespace fd
