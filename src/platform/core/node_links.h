#pragma once
// The load-time check shared by the path graphs' nodes (roads, walking paths): every entry of
// a node's `links` must name another node.

#include <string>
#include <vector>

#include "platform/core/expected.h"
#include "platform/core/object_ref.h"

namespace fd {

/// Passes when every link names a node other than `self`; otherwise says what is wrong, naming
/// the entry (`what` says what an entry must name, e.g. "a road node").
template <class Node>
Expected<void> CheckNodeLinks(const std::vector<Ref<Node>>& links, const Node* self,
                              const char* what) {
    for (size_t i = 0; i < links.size(); ++i) {
        const std::string entry = "links[" + std::to_string(i) + "]";
        if (links[i].IsNull()) {
            return Fail(entry + " is empty: every entry must name " + what);
        }
        if (links[i].Get() == self) {
            return Fail(entry + " names the node itself");
        }
    }
    return Ok();
}

}  // namespace fd
