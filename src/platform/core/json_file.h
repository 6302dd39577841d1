#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace fd {

/// Reads a JSON file with comments. Throws SceneDataError naming the file, and the line and
/// column of a syntax error.
nlohmann::json ReadJsonFile(const std::filesystem::path& file, const std::string& displayName);
/// Parses JSON text with comments; errors as ReadJsonFile.
nlohmann::json ParseJsonText(const std::string& text, const std::string& displayName);

/// A file's bytes; throws SceneDataError naming `displayName` when it cannot be read.
std::string ReadTextFile(const std::filesystem::path& file, const std::string& displayName);
/// The data of `text`: from `bakedFile` when the build made that from this very text, else
/// parsed from the text (a missing, stale or damaged binary form changes nothing but the time).
nlohmann::json ParseJsonData(const std::string& text, const std::string& displayName,
                             const std::filesystem::path& bakedFile);

}  // namespace fd
