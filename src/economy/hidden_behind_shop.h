#pragma once
// Puts a control away while the shop's showroom fills the screen, where the shop cannot reach it
// itself (a button inside another panel's prefab): the rewards' GIFTS button on the menu.

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"

namespace fd::game {

class HiddenBehindShop : public Behaviour {
public:
    static constexpr const char* kTypeName = "HiddenBehindShop";
    /// Fields Shop, Hidden.
    static void Describe(TypeBuilder<HiddenBehindShop>& t);

    /// Follows the shop after the buttons of the frame have run.
    void LateUpdate() override;

    /// The shop panel.
    ObjectRef Shop;
    /// Hidden while the shop is open; shown again after, when it was shown before.
    ObjectRef Hidden;

private:
    bool hid_ = false;
};

}  // namespace fd::game
