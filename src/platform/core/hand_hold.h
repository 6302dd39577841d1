#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/reflection.h"

namespace fd {

enum class HoldingHand { Right, Left, Both };

template <>
struct EnumNames<HoldingHand> {
    static constexpr std::pair<HoldingHand, const char*> values[] = {
        {HoldingHand::Right, "right"}, {HoldingHand::Left, "left"}, {HoldingHand::Both, "both"}};
};

/// A thing held in a figure's hands: the renderer draws this object and its children at the
/// hands of the first figure drawn under `holder` (the body that holds it, whichever outfit or
/// person it shows), and not at all while no figure is drawn there. Its transform is left as
/// the scene has it, for the colliders and the code that moves it.
class HandHold : public Component {
public:
    static constexpr const char* kTypeName = "HandHold";
    static void Describe(TypeBuilder<HandHold>& t);

    ObjectRef holder;
    HoldingHand hand = HoldingHand::Both;
    /// From the grip (the palm of the hand, or the middle between both palms) to the object's
    /// place, in metres along the holder's axes (x right, y up, z ahead), or with `followHand`
    /// along the hand's (it hangs down -y from the wrist).
    Vec3 offset;
    /// The object's turn against the holder's facing (Euler degrees); with `followHand` against
    /// the hand's own turn, so it moves with the wrist (a toothbrush, a dumbbell).
    Vec3 rotation;
    bool followHand = false;
};

}  // namespace fd
