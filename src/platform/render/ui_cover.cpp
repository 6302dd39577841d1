/*
 * Searches a frame's quads from the front backwards for one that hides everything beneath it.
 */
#include "platform/render/ui_cover.h"

namespace fd {

namespace {

bool CoversAllOpaque(const UiQuad& q, const UiFrame& frame) {
    const bool square =
        q.shape == UiShape::Rect || (q.shape == UiShape::RoundedRect && q.radius <= 0);
    const bool plain = square && q.rotation == 0 && q.fill == UiFill::None && q.outline <= 0;
    // Larger than the screen is fine: on 800 x 600, centre {400, 300} with half size {400, 300}
    // just covers, and one pixel less does not.
    return plain && q.color.a >= 1 && q.center.x - q.halfSize.x <= 0 &&
           q.center.y - q.halfSize.y <= 0 &&
           q.center.x + q.halfSize.x >= static_cast<float>(frame.width) &&
           q.center.y + q.halfSize.y >= static_cast<float>(frame.height);
}

}  // namespace

std::optional<size_t> OpaqueCover(const UiFrame& frame) {
    for (size_t i = frame.quads.size(); i-- > 0;) {
        if (CoversAllOpaque(frame.quads[i], frame)) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace fd
