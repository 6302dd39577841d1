#pragma once
// The object-ID picture as a person reads it: neighbouring ids far apart in hue.

#include <cstdint>
#include <vector>

namespace fd::app {

/// RGBA bytes for ids (0 nothing: black; kUiObjectId: white; others a colour each).
[[nodiscard]] std::vector<uint8_t> IdColors(const std::vector<uint32_t>& ids);

}  // namespace fd::app
