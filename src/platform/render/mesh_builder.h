#pragma once
// Builds flat-shaded low-poly meshes from simple solids. Lengths are metres in the model's own
// axes (+x right, +y up, +z forward); Finish fits the result to the unit box the renderer scales
// by its size. Each solid takes the current paint (see mesh.h) and faces outwards.
//
//   MeshBuilder b("bed");
//   b.SetPaint(Paint::Second, kWood).Box({0, 0.2f, 0}, {1.6f, 0.4f, 2.1f});
//   b.SetPaint(Paint::Main).Box({0, 0.5f, 0.1f}, {1.5f, 0.2f, 1.8f});
//   library.Add(b.Finish());

#include <span>
#include <string>

#include "platform/render/mesh.h"

namespace fd {

class MeshBuilder {
public:
    explicit MeshBuilder(std::string name);

    /// Paint and colour (sRGB, a multiplier for the Main and Second slots) of what follows.
    MeshBuilder& SetPaint(Paint paint, Color color = {1, 1, 1, 1});
    /// Everything added next is turned by `rotation` and then moved by `offset` (nested calls
    /// compose); Pop undoes the last Push.
    MeshBuilder& Push(Vec3 offset, Quat rotation = Quat::Identity());
    MeshBuilder& Pop();

    MeshBuilder& Box(Vec3 center, Vec3 size, Quat rotation = Quat::Identity());
    /// The sides of a box to build, for parts whose other sides are never seen.
    enum BoxSide : uint8_t {
        kRight = 1,
        kLeft = 2,
        kTop = 4,
        kBottom = 8,
        kFront = 16,
        kBack = 32,
        kAllSides = 63
    };
    /// Only the `sides` of the box: the same faces Box builds for them.
    MeshBuilder& BoxSides(Vec3 center, Vec3 size, uint8_t sides, Quat rotation = Quat::Identity());
    /// Upright along +y, `center` at mid-height; `segments` sides round.
    MeshBuilder& Cylinder(Vec3 center, float radius, float height, int segments = 12);
    /// A cylinder whose top radius differs from its bottom one (0 gives a cone).
    MeshBuilder& Frustum(Vec3 center, float bottomRadius, float topRadius, float height,
                         int segments = 12);
    /// A cylinder lying along +x (wheels, rails).
    MeshBuilder& CylinderX(Vec3 center, float radius, float length, int segments = 12);
    MeshBuilder& Sphere(Vec3 center, Vec3 radii, int rings = 6, int segments = 10);
    /// A roof-like prism: a triangle of `width` (x) and `height` (y) running `length` along z,
    /// its base centred on `baseCenter`.
    MeshBuilder& Prism(Vec3 baseCenter, float width, float height, float length);
    /// A convex `outline` in the xy plane pushed out `depth` along z, centred on z = 0 (car
    /// bodies, arrows, slide walls); Push places and turns it.
    MeshBuilder& Extrusion(std::span<const Vec2> outline, float depth);
    /// A round bar from `from` to `to` (rails, handles, legs at a slant).
    MeshBuilder& Rod(Vec3 from, Vec3 to, float radius, int segments = 6);
    /// A washer upright along +y, `center` at mid-height; a height of 0 gives a flat ring facing
    /// up.
    MeshBuilder& Ring(Vec3 center, float innerRadius, float outerRadius, float height,
                      int segments = 16);
    /// A flat convex polygon facing `outward`, the points in order round its edge.
    MeshBuilder& Polygon(std::span<const Vec3> points, Vec3 outward);
    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c, Vec3 outward);
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward);

    /// The mesh with its bounds; `fitUnitBox` scales and centres it into -0.5..0.5 on each axis
    /// (a flat side stays flat).
    Mesh Finish(bool fitUnitBox = true);

private:
    Vec3 Apply(Vec3 p) const;
    Vec3 ApplyVector(Vec3 v) const;

    Mesh mesh_;
    Paint paint_ = Paint::Main;
    uint8_t r_ = 255, g_ = 255, b_ = 255;
    struct Frame {
        Vec3 offset;
        Quat rotation;
    };
    std::vector<Frame> stack_;
};

}  // namespace fd
