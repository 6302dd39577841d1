/*
 * Reaches an object's transform, process and store through the owner, and passes changes of the
 * enabled flag to the process's lifecycle.
 */
#include "platform/core/component.h"

#include "platform/core/process.h"

namespace fd {

Transform& Component::transform() const {
    return owner_->transform();
}

Process& Component::process() const {
    return owner_->process();
}

const ObjectStore* Component::StorePtr() const {
    return &owner_->process().store();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) {
        return;
    }
    enabled_ = on;
    // The flag is already stored, so a component without a live, active owner keeps it without
    // notifying the lifecycle.
    if (owner_ == nullptr || !owner_->live_ || !owner_->activeInHierarchy()) {
        return;
    }
    if (on) {
        owner_->process().lifecycle().Enable(*this);
    } else {
        owner_->process().lifecycle().Disable(*this);
    }
}

}  // namespace fd
