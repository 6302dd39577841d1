#pragma once
// Every mesh the renderer can draw, built once in code: the five primitives (unit box, sphere,
// cylinder, plane and a capsule per size), each procedural model, and the parts figures are posed
// from. The GL back end uploads them all once; draw lists refer to them by MeshId.

#include <map>
#include <string>
#include <vector>

#include "platform/core/mesh_renderer.h"
#include "platform/render/mesh.h"

namespace fd {

class MeshLibrary {
public:
    /// Builds the primitives, every model of model_names.h and the figure parts.
    MeshLibrary();

    MeshId Add(Mesh mesh);
    const Mesh& Get(MeshId id) const { return meshes_[id]; }
    const std::vector<Mesh>& All() const { return meshes_; }
    /// kNoMesh when there is none by that name.
    MeshId Find(const std::string& name) const;

    /// The unit primitive (centred, 1 m on each side), scaled to the renderer's size by its
    /// instance matrix; a capsule is built for its size (end radius min(x, z) / 2), memoised.
    MeshId Primitive(MeshShape shape, Vec3 size);
    /// A fixed model in its unit box; kNoMesh for None and for figures.
    MeshId ModelMesh(Model model) const;

private:
    std::vector<Mesh> meshes_;
    std::map<std::string, MeshId> byName_;
    std::vector<MeshId> models_;  // by Model value
};

}  // namespace fd
