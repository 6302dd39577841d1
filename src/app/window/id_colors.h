#pragma once
// The object-ID picture as a person reads it: neighbouring ids far apart in hue.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace fd {
class SceneObject;
}

namespace fd::app {

/// The colour of one id (0 nothing: black; kUiObjectId: white; others a colour each).
[[nodiscard]] std::array<uint8_t, 3> IdColor(uint32_t id);
/// RGBA bytes for a picture of ids.
[[nodiscard]] std::vector<uint8_t> IdColors(const std::vector<uint32_t>& ids);
/// What the picture shows, largest first, a line each: share of the frame, colour as #rrggbb, and
/// the object's path from its root; at most `lines` lines (the UI and nothing among them).
[[nodiscard]] std::string IdLegend(const std::vector<uint32_t>& ids,
                                   const std::vector<const SceneObject*>& objects, size_t lines);

}  // namespace fd::app
