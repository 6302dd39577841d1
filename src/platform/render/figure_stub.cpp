#include "platform/render/figure.h"
#include "platform/render/mesh_library.h"

namespace fd {

// Stand-in until the figures land: a figure is one box.
void AddFigureParts(MeshLibrary&) {}

void EmitFigure(Model, const FigureInput&, FigureState&, const Mat4& world, Color color,
                Color color2, const MeshLibrary& library,
                std::vector<std::pair<MeshId, DrawInstance>>& out) {
    out.push_back({library.Find("box"), DrawInstance{world, color, color2}});
}

}  // namespace fd
