#pragma once

#include <cstdint>
#include <string_view>

namespace fd {

/// A 64-bit digest of bytes that is the same on every run and machine of the same byte order:
/// what ties a file made by the build to the text or font it was made from.
uint64_t ContentHash(std::string_view bytes, uint64_t seed = 0);

}  // namespace fd
