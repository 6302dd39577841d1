#include "platform/render/mesh_builder.h"
#include "platform/render/models/models.h"

namespace fd {

// Stand-in until the model set lands: each model is a box in its main colour.
Mesh BuildModel(Model model) {
    MeshBuilder b(EnumNames<Model>::values[static_cast<int>(model)].second);
    b.Box({0, 0, 0}, {1, 1, 1});
    return b.Finish();
}

bool CastsBlobShadow(Model model) {
    return IsFigure(model) || model == Model::Car || model == Model::Tree ||
           model == Model::PineTree;
}

}  // namespace fd
