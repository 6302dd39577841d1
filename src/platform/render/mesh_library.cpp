/*
 * Fills meshes_ at construction and hands out positions in it as ids, which stay valid because
 * nothing is removed. Names resolve through byName_ and models through models_. Capsules alone are
 * built on demand, one for each size rounded to millimetres.
 */
#include "platform/render/mesh_library.h"

#include <cmath>

#include "platform/render/figure.h"
#include "platform/render/models/models.h"
#include "platform/render/primitives.h"

namespace fd {

namespace {

std::string CapsuleName(Vec3 size) {
    // Millimetres: sizes closer than that share a mesh.
    auto mm = [](float v) { return std::to_string(std::lround(v * 1000)); };
    return "capsule:" + mm(size.x) + "x" + mm(size.y) + "x" + mm(size.z);
}

}  // namespace

MeshLibrary::MeshLibrary() {
    for (MeshShape s : {MeshShape::Box, MeshShape::Sphere, MeshShape::Cylinder, MeshShape::Plane}) {
        Add(BuildPrimitive(s, Vec3::One()));
    }
    // Indexed by enum value; None and the figures keep kNoMesh.
    models_.assign(std::size(EnumNames<Model>::values), kNoMesh);
    for (const auto& [model, name] : EnumNames<Model>::values) {
        if (model != Model::None && !IsFigure(model)) {
            models_[static_cast<size_t>(model)] = Add(BuildModel(model));
        }
    }
    for (Mesh& part : BuildModelParts()) {
        Add(std::move(part));
    }
    AddFigureParts(*this);
}

MeshId MeshLibrary::Add(Mesh mesh) {
    const auto id = static_cast<MeshId>(meshes_.size());
    // Must precede the move, which empties the name. A repeated name now finds the newer mesh,
    // while the older keeps its id.
    byName_[mesh.name] = id;
    meshes_.push_back(std::move(mesh));
    return id;
}

MeshId MeshLibrary::Find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? kNoMesh : it->second;
}

// A new capsule size can reallocate meshes_, so don't hold a reference from Get across this call.
MeshId MeshLibrary::Primitive(MeshShape shape, Vec3 size) {
    if (shape != MeshShape::Capsule) {
        return Find(EnumNames<MeshShape>::values[static_cast<int>(shape)].second);
    }
    const std::string name = CapsuleName(size);
    if (MeshId id = Find(name); id != kNoMesh) {
        return id;
    }
    Mesh m = BuildPrimitive(MeshShape::Capsule, size);
    m.name = name;
    return Add(std::move(m));
}

MeshId MeshLibrary::ModelMesh(Model model) const {
    const auto i = static_cast<size_t>(model);
    return i < models_.size() ? models_[i] : kNoMesh;
}

}  // namespace fd
