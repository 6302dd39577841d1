#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fd {

/// Writes RGBA bytes (top row first) as a PNG; false with the reason in `error`.
bool WritePng(const std::filesystem::path& path, int width, int height,
              const std::vector<uint8_t>& rgba, std::string& error);

/// Reads a PNG as RGBA bytes (for golden-image tests); false with the reason in `error`.
bool ReadPng(const std::filesystem::path& path, int& width, int& height, std::vector<uint8_t>& rgba,
             std::string& error);

}  // namespace fd
