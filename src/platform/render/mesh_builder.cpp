/*
 * Builds flat-shaded meshes out of simple solids. Each shape works out its corner points and a
 * rough outward direction, and they all end in Polygon, which alone writes vertices and indices:
 * it applies the Push stack, settles the winding and stamps the current paint. SetPaint and Push
 * therefore affect only what is added after them. Finish measures the result, can fit it to a unit
 * box, and hands it over; the builder keeps its name, paint and stack for another mesh.
 */
#include "platform/render/mesh_builder.h"

#include <algorithm>
#include <cmath>

namespace fd {

namespace {

uint8_t ToByte(float v) {
    // Clamping comes first, because a value above 255 would wrap in the byte. 0.5 becomes 127.5
    // and rounds to 128.
    return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f));
}

constexpr float kTwoPi = 6.28318530717958647692f;

}  // namespace

MeshBuilder::MeshBuilder(std::string name) {
    mesh_.name = std::move(name);
}

MeshBuilder& MeshBuilder::SetPaint(Paint paint, Color color) {
    paint_ = paint;
    r_ = ToByte(color.r);
    g_ = ToByte(color.g);
    b_ = ToByte(color.b);
    return *this;
}

MeshBuilder& MeshBuilder::Push(Vec3 offset, Quat rotation) {
    stack_.push_back({offset, rotation});
    return *this;
}

MeshBuilder& MeshBuilder::Pop() {
    // A Pop too many does nothing.
    if (!stack_.empty()) {
        stack_.pop_back();
    }
    return *this;
}

Vec3 MeshBuilder::Apply(Vec3 p) const {
    // The last pushed frame is applied first, so each Push is expressed in the space of the one
    // before it: after pushing A and then B, a point becomes A(B(p)).
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
        p = it->rotation * p + it->offset;
    }
    return p;
}

// Directions turn with the stack but ignore its offsets, which would otherwise bend them.
Vec3 MeshBuilder::ApplyVector(Vec3 v) const {
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
        v = it->rotation * v;
    }
    return v;
}

// The normal comes from the first three points and the triangles fan out from the first, so the
// points should be flat, convex and in order around the edge. Either direction will do; fewer than
// three points add nothing.
MeshBuilder& MeshBuilder::Polygon(std::span<const Vec3> points, Vec3 outward) {
    if (points.size() < 3) {
        return *this;
    }
    std::vector<Vec3> p(points.size());
    std::transform(points.begin(), points.end(), p.begin(), [this](Vec3 v) { return Apply(v); });
    // Turned like the points, so that the sign test below compares vectors in one space.
    const Vec3 out = ApplyVector(outward);
    Vec3 n = Vec3::Cross(p[1] - p[0], p[2] - p[0]);
    // Clockwise seen from the front: the cross product of the first two edges points outwards.
    if (Vec3::Dot(n, out) < 0) {
        std::reverse(p.begin(), p.end());
        n = -n;
    }
    // When the first three points coincide or lie on a line, the cross product has no direction,
    // and the caller's hint serves as the normal.
    n = n.Length() > 1e-12f ? n.Normalized() : out.Normalized();
    // Vertices are not shared between polygons: each needs its own normal for flat shading.
    const auto base = static_cast<uint32_t>(mesh_.vertices.size());
    for (const Vec3& v : p) {
        mesh_.vertices.push_back({v, n, r_, g_, b_, paint_});
    }
    // Five points give (0, 1, 2), (0, 2, 3) and (0, 3, 4), always two triangles fewer than points.
    for (uint32_t i = 1; i + 1 < p.size(); ++i) {
        mesh_.indices.insert(mesh_.indices.end(), {base, base + i, base + i + 1});
    }
    return *this;
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Vec3 outward) {
    const Vec3 pts[] = {a, b, c};
    return Polygon(pts, outward);
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward) {
    const Vec3 pts[] = {a, b, c, d};
    return Polygon(pts, outward);
}

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size, Quat rotation) {
    return BoxSides(center, size, kAllSides, rotation);
}

MeshBuilder& MeshBuilder::BoxSides(Vec3 center, Vec3 size, uint8_t sides, Quat rotation) {
    const Vec3 h = size * 0.5f;
    auto corner = [&](float sx, float sy, float sz) {
        return center + rotation * Vec3{sx * h.x, sy * h.y, sz * h.z};
    };
    struct Face {
        Vec3 n;
        float c[4][3];
    };
    // The order fixes the meaning of the bits in `sides`: bit 0 is +x, then -x, +y, -y, +z and -z.
    // A mask of 5 (bits 0 and 2) builds the +x and +y faces.
    static constexpr Face faces[] = {
        {{1, 0, 0}, {{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}}},
        {{-1, 0, 0}, {{-1, -1, -1}, {-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}}},
        {{0, 1, 0}, {{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}}},
        {{0, -1, 0}, {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}}},
        {{0, 0, 1}, {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}}},
        {{0, 0, -1}, {{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1}}},
    };
    for (int i = 0; i < 6; ++i) {
        if ((sides & (1 << i)) == 0) {
            continue;
        }
        const Face& f = faces[i];
        Quad(corner(f.c[0][0], f.c[0][1], f.c[0][2]), corner(f.c[1][0], f.c[1][1], f.c[1][2]),
             corner(f.c[2][0], f.c[2][1], f.c[2][2]), corner(f.c[3][0], f.c[3][1], f.c[3][2]),
             rotation * f.n);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Frustum(Vec3 center, float bottomRadius, float topRadius, float height,
                                  int segments) {
    segments = std::max(segments, 3);
    const float y0 = center.y - height * 0.5f, y1 = center.y + height * 0.5f;
    std::vector<Vec3> bottom, top;
    for (int i = 0; i < segments; ++i) {
        const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
        const float cx = std::sin(a), cz = std::cos(a);
        bottom.push_back({center.x + cx * bottomRadius, y0, center.z + cz * bottomRadius});
        top.push_back({center.x + cx * topRadius, y1, center.z + cz * topRadius});
    }
    for (int i = 0; i < segments; ++i) {
        // Wraps to 0, so the last side reuses the first points exactly and leaves no gap.
        const int j = (i + 1) % segments;
        const float a = kTwoPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(segments);
        // The direction at the middle of the side, tilted by its slope: radii 1 and 0 over height
        // 2 give y = 0.5, and a cylinder gives 0. The lower limit on height avoids a division by
        // zero.
        const Vec3 out{std::sin(a), (bottomRadius - topRadius) / std::max(height, 1e-6f),
                       std::cos(a)};
        if (topRadius > 1e-6f) {
            // With a bottom radius of 0 one of the quad's two triangles has no area, but its first
            // three points stay distinct and still give the normal.
            Quad(bottom[i], top[i], top[j], bottom[j], out);
        } else {
            // At a pointed top, top[i] and top[j] coincide, so one triangle closes the side.
            Triangle(bottom[i], top[i], bottom[j], out);
        }
    }
    if (topRadius > 1e-6f) {
        Polygon(top, {0, 1, 0});
    }
    if (bottomRadius > 1e-6f) {
        Polygon(bottom, {0, -1, 0});
    }
    return *this;
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 center, float radius, float height, int segments) {
    return Frustum(center, radius, radius, height, segments);
}

MeshBuilder& MeshBuilder::CylinderX(Vec3 center, float radius, float length, int segments) {
    // The cylinder is built around the origin, so the quarter turn happens about its own middle.
    // Both ends are alike, so it does not matter which one lands at +x.
    Push(center, Quat::AngleAxis(90, Vec3::Forward()));
    Cylinder({0, 0, 0}, radius, length, segments);
    return Pop();
}

MeshBuilder& MeshBuilder::Sphere(Vec3 center, Vec3 radii, int rings, int segments) {
    rings = std::max(rings, 2);
    segments = std::max(segments, 3);
    auto point = [&](int ring, int seg) {
        // Runs from 0 at the top pole to pi at the bottom; with 4 rings, ring 2 is the equator.
        const float lat = 3.14159265f * static_cast<float>(ring) / static_cast<float>(rings);
        const float lon = kTwoPi * static_cast<float>(seg) / static_cast<float>(segments);
        return Vec3{center.x + radii.x * std::sin(lat) * std::sin(lon),
                    center.y + radii.y * std::cos(lat),
                    center.z + radii.z * std::sin(lat) * std::cos(lon)};
    };
    for (int ring = 0; ring < rings; ++ring) {
        for (int seg = 0; seg < segments; ++seg) {
            // seg + 1 is not wrapped: the last column reaches a full turn, where sine and cosine
            // return to the first column up to rounding.
            const Vec3 a = point(ring, seg), b = point(ring, seg + 1);
            const Vec3 c = point(ring + 1, seg + 1), d = point(ring + 1, seg);
            const Vec3 out = (a + b + c + d) * 0.25f - center;
            // On the first ring a and b meet at the pole, and on the last c and d do, so one
            // triangle is enough. A quad there would contain a triangle without area.
            if (ring == 0) {
                Triangle(a, c, d, out);
            } else if (ring == rings - 1) {
                Triangle(a, b, d, out);
            } else {
                Quad(a, b, c, d, out);
            }
        }
    }
    return *this;
}

// `baseCenter` is the middle of the bottom face; the triangular profile runs along z and its ridge
// is `height` above the base.
MeshBuilder& MeshBuilder::Prism(Vec3 baseCenter, float width, float height, float length) {
    const float x = width * 0.5f, z = length * 0.5f;
    const Vec3 bl = baseCenter + Vec3{-x, 0, 0}, br = baseCenter + Vec3{x, 0, 0};
    const Vec3 ap = baseCenter + Vec3{0, height, 0};
    const Vec3 back{0, 0, -z}, front{0, 0, z};
    Triangle(bl + front, ap + front, br + front, {0, 0, 1});
    Triangle(bl + back, br + back, ap + back, {0, 0, -1});
    // Perpendicular to the slope: width 2 and height 3 give the edge (1, 3) and the direction (-3,
    // 1), whose dot product is 0.
    Quad(bl + back, ap + back, ap + front, bl + front, {-height, x, 0});
    Quad(br + back, br + front, ap + front, ap + back, {height, x, 0});
    Quad(bl + back, bl + front, br + front, br + back, {0, -1, 0});
    return *this;
}

MeshBuilder& MeshBuilder::Extrusion(std::span<const Vec2> outline, float depth) {
    const size_t n = outline.size();
    if (n < 3) {
        return *this;
    }
    // Twice the signed area, positive for a counter-clockwise outline: the unit square (0,0),
    // (1,0), (1,1), (0,1) sums to 2. Only the sign is used, to turn the side directions outwards
    // for either order.
    float area = 0;
    for (size_t i = 0; i < n; ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    const float z = depth * 0.5f, turn = area >= 0 ? 1.0f : -1.0f;
    std::vector<Vec3> front(n), back(n);
    for (size_t i = 0; i < n; ++i) {
        front[i] = {outline[i].x, outline[i].y, z};
        back[i] = {outline[i].x, outline[i].y, -z};
    }
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        const Vec2 d = outline[j] - outline[i];
        // Counter-clockwise outlines have the outside on the right of each edge.
        Quad(front[i], back[i], back[j], front[j], Vec3{d.y, -d.x, 0} * turn);
    }
    // The caps are fans from the first outline point, so the outline should be convex even though
    // the sides do not need it.
    Polygon(front, {0, 0, 1});
    return Polygon(back, {0, 0, -1});
}

MeshBuilder& MeshBuilder::Rod(Vec3 from, Vec3 to, float radius, int segments) {
    const Vec3 d = to - from;
    const float length = d.Length();
    // Ends this close give no usable direction, and dividing by the length would fail.
    if (length < 1e-6f) {
        return *this;
    }
    const Vec3 dir = d / length;
    const Vec3 axis = Vec3::Cross(Vec3::Up(), dir);
    Quat turn = Quat::Identity();
    if (axis.Length() > 1e-6f) {
        // The angle between up and dir: a rod along x has dir.y = 0 and turns 90 degrees. Rounding
        // can push dir.y just past 1, where acos gives NaN, hence the clamp.
        turn = Quat::AngleAxis(std::acos(Clamp(dir.y, -1, 1)) * kRadToDeg, axis);
    } else if (dir.y < 0) {
        // Straight down is parallel to up, so the cross product gives no axis and a fixed one is
        // used. Straight up needs no turn.
        turn = Quat::AngleAxis(180, Vec3::Right());
    }
    Push((from + to) * 0.5f, turn);
    Cylinder({0, 0, 0}, radius, length, segments);
    return Pop();
}

MeshBuilder& MeshBuilder::Ring(Vec3 center, float innerRadius, float outerRadius, float height,
                               int segments) {
    segments = std::max(segments, 3);
    const float y0 = center.y - height * 0.5f, y1 = center.y + height * 0.5f;
    auto at = [&](int i, float r, float y) {
        const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
        return Vec3{center.x + std::sin(a) * r, y, center.z + std::cos(a) * r};
    };
    for (int i = 0; i < segments; ++i) {
        const int j = i + 1;
        const float a = kTwoPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(segments);
        const Vec3 radial{std::sin(a), 0, std::cos(a)};
        Quad(at(i, innerRadius, y1), at(i, outerRadius, y1), at(j, outerRadius, y1),
             at(j, innerRadius, y1), {0, 1, 0});
        // A height of 0 leaves a flat ring seen from above only; the underside and walls would lie
        // on the top face or have no area.
        if (height > 0) {
            Quad(at(i, innerRadius, y0), at(j, innerRadius, y0), at(j, outerRadius, y0),
                 at(i, outerRadius, y0), {0, -1, 0});
            Quad(at(i, outerRadius, y0), at(j, outerRadius, y0), at(j, outerRadius, y1),
                 at(i, outerRadius, y1), radial);
            // The inner wall faces the axis, so its direction is the reverse of the outer wall's.
            Quad(at(i, innerRadius, y0), at(i, innerRadius, y1), at(j, innerRadius, y1),
                 at(j, innerRadius, y0), -radial);
        }
    }
    return *this;
}

Mesh MeshBuilder::Finish(bool fitUnitBox) {
    Bounds b;
    // An empty mesh keeps the zero bounds, and the fit below is skipped too.
    if (!mesh_.vertices.empty()) {
        b.min = b.max = mesh_.vertices.front().position;
        for (const MeshVertex& v : mesh_.vertices) {
            b.min = {std::min(b.min.x, v.position.x), std::min(b.min.y, v.position.y),
                     std::min(b.min.z, v.position.z)};
            b.max = {std::max(b.max.x, v.position.x), std::max(b.max.y, v.position.y),
                     std::max(b.max.z, v.position.z)};
        }
    }
    if (fitUnitBox && !mesh_.vertices.empty()) {
        const Vec3 c = b.Center(), s = b.Size();
        // A flat axis has no size to divide by and keeps its scale: a 4 by 2 by 0 mesh is scaled
        // by 0.25, 0.5 and 1, and then spans -0.5 to 0.5 in x and y.
        auto inv = [](float e) { return e > 1e-6f ? 1.0f / e : 1.0f; };
        const Vec3 k{inv(s.x), inv(s.y), inv(s.z)};
        for (MeshVertex& v : mesh_.vertices) {
            v.position = Vec3::Scale(v.position - c, k);
            // Normals of a non-uniformly scaled mesh scale by the inverse.
            v.normal = Vec3::Scale(v.normal, {s.x > 1e-6f ? s.x : 1, s.y > 1e-6f ? s.y : 1,
                                              s.z > 1e-6f ? s.z : 1})
                           .Normalized();
        }
        // The same mapping applied to the old corners, which saves a second pass over the
        // vertices.
        b.min = Vec3::Scale(b.min - c, k);
        b.max = Vec3::Scale(b.max - c, k);
    }
    mesh_.bounds = b;
    Mesh out = std::move(mesh_);
    // A moved-from mesh has unspecified contents, so a fresh one replaces it before the builder is
    // used again.
    mesh_ = Mesh{};
    mesh_.name = out.name;
    return out;
}

}  // namespace fd
