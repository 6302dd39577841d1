/*
 * Stores behaviours in a flat array and each one's index in the behaviour itself, so removal needs
 * no search.
 */
#include "platform/core/update_list.h"

#include "platform/core/behaviour.h"

namespace fd {

void UpdateList::Add(Behaviour& b) {
    b.*slot_ = items_.size();
    items_.push_back(&b);
}

void UpdateList::Remove(Behaviour& b) {
    size_t i = b.*slot_;
    // The slot may be kNone or stale after Clear, so the entry must match before it is blanked.
    if (i < items_.size() && items_[i] == &b) {
        items_[i] = nullptr;
        dirty_ = true;
    }
    b.*slot_ = kNone;
}

void UpdateList::Compact() {
    if (!dirty_) {
        return;
    }
    size_t out = 0;
    for (Behaviour* b : items_) {
        if (b != nullptr) {
            b->*slot_ = out;
            items_[out++] = b;
        }
    }
    items_.resize(out);
    dirty_ = false;
}

}  // namespace fd
