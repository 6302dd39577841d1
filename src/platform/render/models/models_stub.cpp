#include "platform/render/mesh_builder.h"
#include "platform/render/models/models.h"

namespace fd {

// Stand-in until the model set lands: each model is a box in its main colour.
Mesh BuildModel(Model model) {
    MeshBuilder b(EnumNames<Model>::values[static_cast<int>(model)].second);
    b.Box({0, 0, 0}, {1, 1, 1});
    return b.Finish();
}

std::vector<Mesh> BuildModelParts() {
    MeshBuilder b("car_wheel");
    b.CylinderX({0, 0, 0}, 0.5f, 1, 10);
    std::vector<Mesh> parts;
    parts.push_back(b.Finish());
    return parts;
}

CarWheelLayout CarWheels() {
    const Vec3 size{0.12f, 0.3f, 0.16f};
    return {{{-0.45f, -0.35f, 0.32f},
             {0.45f, -0.35f, 0.32f},
             {-0.45f, -0.35f, -0.32f},
             {0.45f, -0.35f, -0.32f}},
            size};
}

bool CastsBlobShadow(Model model) {
    return IsFigure(model) || model == Model::Car || model == Model::Tree ||
           model == Model::PineTree;
}

}  // namespace fd
