#pragma once
// A point of the town's roads for the autoplay bot. Scene data places one object per junction
// or bend with a RoadNode, and lists in `links` the nodes a road runs to from there:
//
//   {"name": "Corner", "id": "corner", "position": [0, 0, 40],
//    "components": [{"type": "RoadNode", "links": ["#school", "#mall"]}]}
//
// A road runs both ways, so each road needs listing at one end only. A link to a missing id or
// to an object without a RoadNode is a load error, as for any reference; so are an empty entry
// and a node linked to itself. RoadNetwork turns the live nodes into a graph.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"

namespace fd {

/// One junction or bend of the roads, at its object's position.
class RoadNode : public Component {
public:
    static constexpr const char* kTypeName = "RoadNode";
    /// Fields: links.
    static void Describe(TypeBuilder<RoadNode>& t);

    /// The nodes a road runs to from here.
    const std::vector<Ref<RoadNode>>& links() const { return links_; }
    /// Adds a road from here to `other` (code-built roads and tests).
    void AddLink(Ref<RoadNode> other);

    /// An empty entry, or a link to this node itself.
    Expected<void> CheckFields() const override;

private:
    std::vector<Ref<RoadNode>> links_;
};

}  // namespace fd
