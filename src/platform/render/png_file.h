#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/expected.h"

namespace fd {

/// Writes RGBA bytes (top row first) as a PNG.
[[nodiscard]] Expected<void> WritePng(const std::filesystem::path& path, int width, int height,
                                      const std::vector<uint8_t>& rgba);

/// Reads a PNG as RGBA bytes (for golden-image tests).
[[nodiscard]] Expected<void> ReadPng(const std::filesystem::path& path, int& width, int& height,
                                     std::vector<uint8_t>& rgba);

}  // namespace fd
