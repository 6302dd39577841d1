#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/model_names.h"
#include "platform/core/reflection.h"

namespace fd {

enum class MeshShape { Box, Sphere, Capsule, Cylinder, Plane };

template <>
struct EnumNames<MeshShape> {
    static constexpr std::pair<MeshShape, const char*> values[] = {
        {MeshShape::Box, "box"},
        {MeshShape::Sphere, "sphere"},
        {MeshShape::Capsule, "capsule"},
        {MeshShape::Cylinder, "cylinder"},
        {MeshShape::Plane, "plane"}};
};

/// How a surface takes light. Unlit surfaces show their colour as it is (screens, lamps); glow
/// surfaces are unlit, blended by their alpha over what is behind and never hide it (task rings).
/// Lamp surfaces glow only while the scene's lighting has its lamps lit (lit windows, street
/// lamps at night) and are not drawn otherwise.
enum class Material { Lit, Unlit, Glow, Lamp };

template <>
struct EnumNames<Material> {
    static constexpr std::pair<Material, const char*> values[] = {{Material::Lit, "lit"},
                                                                  {Material::Unlit, "unlit"},
                                                                  {Material::Glow, "glow"},
                                                                  {Material::Lamp, "lamp"}};
};

/// What an object looks like: a primitive or a named procedural model, centred on the object and
/// scaled to `size` before the transform's scale. The renderer draws it; everything else only
/// reads it.
class MeshRenderer : public Component {
public:
    static constexpr const char* kTypeName = "MeshRenderer";
    static void Describe(TypeBuilder<MeshRenderer>& t);
    Expected<void> CheckFields() const override;

    MeshShape shape = MeshShape::Box;
    /// A procedural model drawn instead of the shape.
    Model model = Model::None;
    /// Main colour (sRGB); a model's main parts.
    Color color{0.8f, 0.8f, 0.8f, 1};
    /// A model's fixed parts: roof, frames, trim, wheels, trousers (sRGB).
    Color color2{0.35f, 0.35f, 0.38f, 1};
    Material material = Material::Lit;
    /// Bounding box of the shape or model before the transform's scale.
    Vec3 size = Vec3::One();
    /// May be left out of the frame while it stands between the camera and the player (walls).
    bool cutaway = false;
};

}  // namespace fd
