#include "platform/render/frame_batches.h"

#include <algorithm>

namespace fd {

void BatchCollector::Clear() {
    opaque_.clear();
    opaqueBatches_.clear();
    std::fill(batchOf_.begin(), batchOf_.end(), -1);
    glow_.clear();
    object_ = 0;
}

void BatchCollector::Add(MeshId mesh, Material material, const DrawInstance& instance,
                         float distance) {
    if (mesh == kNoMesh) {
        return;
    }
    if (material == Material::Glow) {
        glow_.push_back({mesh, distance, static_cast<uint32_t>(glow_.size()), object_, instance});
        return;
    }
    const size_t slot = size_t{mesh} * 2 + (material == Material::Unlit ? 1 : 0);
    if (slot >= batchOf_.size()) {
        batchOf_.resize(slot + 1, -1);
    }
    if (batchOf_[slot] < 0) {
        batchOf_[slot] = static_cast<int32_t>(opaqueBatches_.size());
        opaqueBatches_.push_back({mesh, material, 0, 0});
    }
    const auto batch = static_cast<uint32_t>(batchOf_[slot]);
    ++opaqueBatches_[batch].instanceCount;
    opaque_.push_back({batch, object_, instance});
}

void BatchCollector::Finish(const MeshLibrary& library, RenderFrame& frame) {
    frame.instances.resize(opaque_.size() + glow_.size());
    frame.instanceObjects.resize(frame.instances.size());
    uint64_t triangles = 0;
    uint32_t first = 0;
    cursor_.resize(opaqueBatches_.size());
    for (size_t i = 0; i < opaqueBatches_.size(); ++i) {
        DrawBatch& b = opaqueBatches_[i];
        b.firstInstance = first;
        cursor_[i] = first;
        first += b.instanceCount;
        triangles += uint64_t{b.instanceCount} * library.Get(b.mesh).TriangleCount();
    }
    for (const Opaque& o : opaque_) {
        const uint32_t at = cursor_[o.batch]++;
        frame.instances[at] = o.instance;
        frame.instanceObjects[at] = o.object;
    }
    frame.opaque.assign(opaqueBatches_.begin(), opaqueBatches_.end());

    // Blended surfaces are drawn back to front; a run of one mesh stays one batch.
    std::sort(glow_.begin(), glow_.end(), [](const Glow& a, const Glow& b) {
        return a.distance != b.distance ? a.distance > b.distance : a.order < b.order;
    });
    frame.glow.clear();
    for (const Glow& g : glow_) {
        if (frame.glow.empty() || frame.glow.back().mesh != g.mesh) {
            frame.glow.push_back({g.mesh, Material::Glow, first, 0});
        }
        ++frame.glow.back().instanceCount;
        frame.instanceObjects[first] = g.object;
        frame.instances[first++] = g.instance;
        triangles += library.Get(g.mesh).TriangleCount();
    }
    frame.stats.instances = static_cast<uint32_t>(frame.instances.size());
    frame.stats.triangles = static_cast<uint32_t>(std::min<uint64_t>(triangles, UINT32_MAX));
}

}  // namespace fd
