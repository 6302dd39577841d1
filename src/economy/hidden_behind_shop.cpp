/*
 * Switches one object off while another is open and back on afterwards, with hid_ remembering that
 * the switch was made here.
 */
#include "economy/hidden_behind_shop.h"

#include "platform/core/scene_object.h"
#include "platform/core/type_builder.h"

namespace fd::game {

void HiddenBehindShop::Describe(TypeBuilder<HiddenBehindShop>& t) {
    t.Field("Shop", &HiddenBehindShop::Shop).Field("Hidden", &HiddenBehindShop::Hidden);
}

void HiddenBehindShop::LateUpdate() {
    if (!Shop || !Hidden) {
        return;
    }
    const bool open = Shop->activeInHierarchy();
    // An object already off leaves hid_ false, so closing the shop does not bring it up.
    if (open && !hid_ && Hidden->activeSelf()) {
        Hidden->SetActive(false);
        hid_ = true;
    } else if (!open && hid_) {
        Hidden->SetActive(true);
        hid_ = false;
    }
}

}  // namespace fd::game
