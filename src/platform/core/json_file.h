#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

namespace fd {

/// Reads a JSON file with comments. Throws SceneDataError naming the file, and the line and
/// column of a syntax error.
nlohmann::json ReadJsonFile(const std::filesystem::path& file, const std::string& displayName);
/// Parses JSON text with comments; errors as ReadJsonFile.
nlohmann::json ParseJsonText(const std::string& text, const std::string& displayName);

}  // namespace fd
