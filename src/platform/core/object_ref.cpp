/*
 * Reports a failed handle: a null id means never set, otherwise the target was destroyed.
 */
#include "platform/core/object_ref.h"

namespace fd {

void HandleBase::ThrowMissing() const {
    throw MissingReference(
        label_ != nullptr ? label_ : "reference",
        id_.IsNull() ? MissingReference::Why::NotSet : MissingReference::Why::Destroyed);
}

}  // namespace fd
