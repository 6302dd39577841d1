#pragma once
// Collects a frame's instances and lays them out as the back end draws them: opaque instances
// grouped by mesh and material in the order each pair first appears, glow instances sorted far
// to near and grouped where neighbours share a mesh. Its vectors are kept from frame to frame.

#include <cstdint>
#include <vector>

#include "platform/render/mesh_library.h"
#include "platform/render/render_frame.h"

namespace fd {

class BatchCollector {
public:
    void Clear();
    /// The object id (from 1) the instances added from here on are drawn for.
    void SetObject(uint32_t id) { object_ = id; }
    /// `distance` from the eye orders glow instances; the others ignore it.
    void Add(MeshId mesh, Material material, const DrawInstance& instance, float distance);
    /// Writes instances, their objects, batches and the instance and triangle counts into
    /// `frame`.
    void Finish(const MeshLibrary& library, RenderFrame& frame);

private:
    struct Opaque {
        uint32_t batch;
        uint32_t object;
        DrawInstance instance;
    };
    struct Glow {
        MeshId mesh;
        float distance;
        uint32_t order;  // ties keep the order they came in
        uint32_t object;
        DrawInstance instance;
    };

    std::vector<Opaque> opaque_;
    std::vector<DrawBatch> opaqueBatches_;
    std::vector<int32_t> batchOf_;  // by mesh * 2 + material (Lit 0, Unlit 1); -1 for none yet
    std::vector<Glow> glow_;
    std::vector<uint32_t> cursor_;
    uint32_t object_ = 0;
};

}  // namespace fd
