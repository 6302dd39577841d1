#pragma once
// A UI frame's opaque full-screen panel: nothing drawn before it shows, so the world and the
// quads under it are not drawn and the panel itself is a clear of the screen to its colour.

#include <optional>

#include "platform/render/ui_frame.h"

namespace fd {

/// The last quad that covers the whole drawable in one opaque colour, if any.
std::optional<size_t> OpaqueCover(const UiFrame& frame);

}  // namespace fd
