#include "platform/vehicle/road_node.h"

#include "platform/core/scene_object.h"

namespace fd {

void RoadNode::Describe(TypeBuilder<RoadNode>& t) {
    t.Field("links", &RoadNode::links_);
}

void RoadNode::AddLink(Ref<RoadNode> other) {
    links_.push_back(other);
}

std::string RoadNode::CheckFields() const {
    for (size_t i = 0; i < links_.size(); ++i) {
        const std::string entry = "links[" + std::to_string(i) + "]";
        if (links_[i].IsNull()) {
            return entry + " is empty: every entry must name a road node";
        }
        if (links_[i].Get() == this) {
            return entry + " names the node itself";
        }
    }
    return {};
}

}  // namespace fd
