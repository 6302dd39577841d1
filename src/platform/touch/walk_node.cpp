/*
 * Stores a path node's outgoing links and leaves their rules to the shared CheckNodeLinks.
 */
#include "platform/touch/walk_node.h"

#include "platform/core/node_links.h"
#include "platform/core/scene_object.h"
#include "platform/core/type_builder.h"

namespace fd {

void WalkNode::Describe(TypeBuilder<WalkNode>& t) {
    t.Field("links", &WalkNode::links_);
}

// Adds one direction only and checks nothing; the way back needs a call on `other`.
void WalkNode::AddLink(Ref<WalkNode> other) {
    links_.push_back(other);
}

Expected<void> WalkNode::CheckFields() const {
    return CheckNodeLinks(links_, this, "a walk node");
}

}  // namespace fd
