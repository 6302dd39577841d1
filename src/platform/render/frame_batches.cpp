/*
 * Gathers draw instances in the order they come and sorts them once, at the end of the frame.
 * Clear starts a frame, SetObject and Add run for what is drawn, and Finish then writes the
 * result. Opaque instances are put in a batch as they arrive, and Finish sorts small index lists
 * rather than the instances themselves; glow instances are sorted directly. Both kinds end up in
 * one instance array, opaque first, with each batch naming its range in it.
 */
#include "platform/render/frame_batches.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fd {

void BatchCollector::Clear() {
    opaque_.clear();
    opaqueBatches_.clear();
    batchNearest_.clear();
    // Only the entries are reset; the table keeps the size it has grown to, so later frames seldom
    // resize it.
    std::fill(batchOf_.begin(), batchOf_.end(), -1);
    glow_.clear();
    object_ = 0;
}

void BatchCollector::Add(MeshId mesh, Material material, const DrawInstance& instance,
                         float distance) {
    if (mesh == kNoMesh) {
        return;
    }
    // A broken pose sorts last rather than breaking the sort.
    if (std::isnan(distance)) {
        distance = std::numeric_limits<float>::infinity();
    }
    if (material == Material::Glow) {
        glow_.push_back({mesh, distance, static_cast<uint32_t>(glow_.size()), object_, instance});
        return;
    }
    // Two slots per mesh: mesh 3 gives slot 6, or 7 when Unlit.
    const size_t slot = size_t{mesh} * 2 + (material == Material::Unlit ? 1 : 0);
    if (slot >= batchOf_.size()) {
        batchOf_.resize(slot + 1, -1);
    }
    if (batchOf_[slot] < 0) {
        batchOf_[slot] = static_cast<int32_t>(opaqueBatches_.size());
        opaqueBatches_.push_back({mesh, material, 0, 0});
        // Starts at this instance's own distance, so the minimum taken below has a real value to
        // compare with.
        batchNearest_.push_back(distance);
    }
    const auto batch = static_cast<uint32_t>(batchOf_[slot]);
    ++opaqueBatches_[batch].instanceCount;
    batchNearest_[batch] = std::min(batchNearest_[batch], distance);
    opaque_.push_back({batch, object_, distance, instance});
}

void BatchCollector::Finish(const MeshLibrary& library, RenderFrame& frame) {
    frame.instances.resize(opaque_.size() + glow_.size());
    frame.instanceObjects.resize(frame.instances.size());
    uint64_t triangles = 0;
    uint32_t first = 0;
    // Front to back: batches by their nearest instance, then near to far within each.
    const size_t batchCount = opaqueBatches_.size();
    batchOrder_.resize(batchCount);
    for (size_t i = 0; i < batchCount; ++i) {
        batchOrder_[i] = static_cast<uint32_t>(i);
    }
    // The index breaks ties, which gives equal distances one fixed order; std::sort alone would
    // not keep it.
    std::sort(batchOrder_.begin(), batchOrder_.end(), [&](uint32_t a, uint32_t b) {
        return batchNearest_[a] != batchNearest_[b] ? batchNearest_[a] < batchNearest_[b] : a < b;
    });
    batchRank_.resize(batchCount);
    frame.opaque.clear();
    for (size_t rank = 0; rank < batchCount; ++rank) {
        DrawBatch b = opaqueBatches_[batchOrder_[rank]];
        batchRank_[batchOrder_[rank]] = static_cast<uint32_t>(rank);
        // A running sum gives each batch its range: counts of 3 and 2 start at 0 and 3, and the
        // glow instances then start at 5.
        b.firstInstance = first;
        first += b.instanceCount;
        triangles += uint64_t{b.instanceCount} * library.Get(b.mesh).TriangleCount();
        frame.opaque.push_back(b);
    }
    opaqueOrder_.resize(opaque_.size());
    for (size_t i = 0; i < opaque_.size(); ++i) {
        opaqueOrder_[i] = static_cast<uint32_t>(i);
    }
    std::sort(opaqueOrder_.begin(), opaqueOrder_.end(), [&](uint32_t a, uint32_t b) {
        const Opaque& x = opaque_[a];
        const Opaque& y = opaque_[b];
        if (x.batch != y.batch) {
            // Compares ranks, not batch numbers, so the instances fall into the very ranges handed
            // out above.
            return batchRank_[x.batch] < batchRank_[y.batch];
        }
        return x.distance != y.distance ? x.distance < y.distance : a < b;
    });
    for (size_t at = 0; at < opaqueOrder_.size(); ++at) {
        const Opaque& o = opaque_[opaqueOrder_[at]];
        frame.instances[at] = o.instance;
        frame.instanceObjects[at] = o.object;
    }

    // Blended surfaces are drawn back to front; a run of one mesh stays one batch.
    std::sort(glow_.begin(), glow_.end(), [](const Glow& a, const Glow& b) {
        return a.distance != b.distance ? a.distance > b.distance : a.order < b.order;
    });
    frame.glow.clear();
    for (const Glow& g : glow_) {
        // Only neighbours are joined, as merging further would break the depth order: meshes A, A,
        // B, A give three batches of 2, 1 and 1.
        if (frame.glow.empty() || frame.glow.back().mesh != g.mesh) {
            frame.glow.push_back({g.mesh, Material::Glow, first, 0});
        }
        ++frame.glow.back().instanceCount;
        frame.instanceObjects[first] = g.object;
        frame.instances[first++] = g.instance;
        triangles += library.Get(g.mesh).TriangleCount();
    }
    frame.stats.instances = static_cast<uint32_t>(frame.instances.size());
    // Summed in 64 bits and capped, so a huge count shows as the maximum instead of wrapping
    // round.
    frame.stats.triangles = static_cast<uint32_t>(std::min<uint64_t>(triangles, UINT32_MAX));
}

}  // namespace fd
