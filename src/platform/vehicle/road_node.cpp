/*
 * Binds the link list to the `links` key of scene data, appends links from code and leaves
 * checking to the shared CheckNodeLinks.
 */
#include "platform/vehicle/road_node.h"

#include "platform/core/node_links.h"
#include "platform/core/scene_object.h"
#include "platform/core/type_builder.h"

namespace fd {

void RoadNode::Describe(TypeBuilder<RoadNode>& t) {
    t.Field("links", &RoadNode::links_);
}

void RoadNode::AddLink(Ref<RoadNode> other) {
    links_.push_back(other);
}

Expected<void> RoadNode::CheckFields() const {
    return CheckNodeLinks(links_, this, "a road node");
}

}  // namespace fd
