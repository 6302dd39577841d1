/*
 * Registers the fields of a HandHold under the names scene data uses, with the holder alone marked
 * as required.
 */
#include "platform/core/hand_hold.h"

#include "platform/core/type_builder.h"

namespace fd {

void HandHold::Describe(TypeBuilder<HandHold>& t) {
    t.Field("holder", &HandHold::holder)
        .Required()
        .Field("hand", &HandHold::hand)
        .Field("offset", &HandHold::offset)
        .Field("rotation", &HandHold::rotation)
        .Field("followHand", &HandHold::followHand);
}

}  // namespace fd
