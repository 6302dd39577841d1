#pragma once
// Text in double quotes for messages.

#include <concepts>
#include <filesystem>
#include <string>
#include <string_view>

namespace fd {

/// `text` in double quotes, as it is.
[[nodiscard]] std::string Quoted(std::string_view text);
/// A path in double quotes (a template, so that text never converts to a path).
template <class Path>
requires std::same_as<Path, std::filesystem::path>
[[nodiscard]] std::string Quoted(const Path& path) {
    return Quoted(std::string_view(path.string()));
}

/// `text` in double quotes with `"` and `\` escaped and control bytes as \xNN, so what a user
/// typed shows unambiguously: "a \"b\"\x09".
[[nodiscard]] std::string QuoteText(std::string_view text);

}  // namespace fd
