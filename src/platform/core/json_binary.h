#pragma once
// Scene and prefab data in a compact binary form the build writes beside the program: read
// about six times faster than the indented text, which stays what people edit. The form names
// the text it was made from, so a stale one is never used.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace fd {

/// The binary form of `data` parsed from `sourceText`; nullopt for data the form cannot hold
/// exactly (binary values, nesting deeper than scene data ever goes).
std::optional<std::string> EncodeJsonBinary(const nlohmann::json& data,
                                            std::string_view sourceText);

/// The data `bytes` hold when they were made from `sourceText` by this version of the form;
/// nullopt when they were not, or are damaged (the caller parses the text instead).
std::optional<nlohmann::json> DecodeJsonBinary(std::string_view bytes, std::string_view sourceText);

}  // namespace fd
