#pragma once
// A point of the paths people walk (doorways, stairs, corridors), for the autoplay bot. Scene
// data places one object per turn of a path with a WalkNode and lists in `links` the nodes a
// path runs to from there, both ways:
//
//   {"name": "StairFoot", "id": "stairFoot", "position": [-2, 0.5, -8],
//    "components": [{"type": "WalkNode", "links": ["#stairTop", "#hall"]}]}
//
// The same rules as for road nodes: no empty entry, no link to the node itself.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"

namespace fd {

/// One turn of a walking path, at its object's position.
class WalkNode : public Component {
public:
    static constexpr const char* kTypeName = "WalkNode";
    /// Fields: links.
    static void Describe(TypeBuilder<WalkNode>& t);

    /// The nodes a path runs to from here.
    const std::vector<Ref<WalkNode>>& links() const { return links_; }
    /// Adds a path from here to `other` (code-built paths and tests).
    void AddLink(Ref<WalkNode> other);

    /// An empty entry, or a link to this node itself.
    Expected<void> CheckFields() const override;

private:
    std::vector<Ref<WalkNode>> links_;
};

}  // namespace fd
