#pragma once
// Collects a frame's instances and lays them out as the back end draws them: opaque instances
// grouped by mesh and material, the groups front to back by their nearest instance and the
// instances of a group near to far, so the depth test spares the shading of what is hidden; glow
// instances sorted far to near and grouped where neighbours share a mesh. Its vectors are kept
// from frame to frame.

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
    /// `distance` from the eye orders the instances (ties keep the order they came in).
    void Add(MeshId mesh, Material material, const DrawInstance& instance, float distance);
    /// Writes instances, their objects, batches and the instance and triangle counts into
    /// `frame`.
    void Finish(const MeshLibrary& library, RenderFrame& frame);

private:
    struct Opaque {
        uint32_t batch;
        uint32_t object;
        float distance;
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
    std::vector<float> batchNearest_;
    std::vector<uint32_t> batchOrder_;  // batches front to back
    std::vector<uint32_t> batchRank_;   // each batch's place in batchOrder_
    std::vector<uint32_t> opaqueOrder_;
    std::vector<Glow> glow_;
    uint32_t object_ = 0;
};

}  // namespace fd
