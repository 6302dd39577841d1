/*
 * Reads JSON from disk and turns the parser's exceptions into SceneDataErrors that point to a
 * place in the text. ParseJsonData tries the binary form first and falls back to the text; its
 * caller passes the current text either way, since that decides whether the binary form still
 * fits.
 */
#include "platform/core/json_file.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "platform/core/json_binary.h"
#include "platform/core/scene_data_error.h"

namespace fd {

nlohmann::json ParseJsonText(const std::string& text, const std::string& displayName) {
    try {
        // The third argument keeps exceptions on; the handlers below depend on them.
        return nlohmann::json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::parse_error& e) {
        std::string what = e.what();
        // nlohmann's text starts with "[json.exception.parse_error.101] parse error at ...: ".
        auto colon = what.find(": ");
        std::string reason = colon == std::string::npos ? what : what.substr(colon + 2);
        // `byte` counts from 1 and offsets from 0, so byte 5 gives offset 4; a 0 stays 0 instead
        // of wrapping round to a huge number.
        size_t offset = e.byte > 0 ? e.byte - 1 : 0;
        throw SceneDataError({TextPosition(displayName, text, offset) + ": bad JSON: " + reason});
    } catch (const nlohmann::json::out_of_range& e) {
        // A number too large for any type ("1E999"): the parser names the token but not where
        // it is, so the first place it stands is shown.
        std::string what = e.what();
        auto space = what.find("] ");
        std::string reason = space == std::string::npos ? what : what.substr(space + 2);
        size_t offset = 0;
        const auto open = what.find('\'');
        const auto close = what.rfind('\'');
        if (open != std::string::npos && close > open) {
            // The token stands between the quotes of the parser's message. For {"a": 1E999} it is
            // 1E999, found at offset 6; a token that is not found points to the start of the text.
            const size_t at = text.find(what.substr(open + 1, close - open - 1));
            offset = at == std::string::npos ? 0 : at;
        }
        throw SceneDataError({TextPosition(displayName, text, offset) + ": bad JSON: " + reason});
    }
}

namespace {

// The whole file in one read; nullopt when it cannot be opened.
std::optional<std::string> ReadWhole(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are, which the binary form and the text's hash rely on.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    // An empty file puts `bytes` in a failed state, but str() still gives an empty text, so it
    // does not count as unreadable.
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

std::string ReadTextFile(const std::filesystem::path& file, const std::string& displayName) {
    std::optional<std::string> text = ReadWhole(file);
    if (!text) {
        throw SceneDataError({displayName + ": cannot read the file"});
    }
    return std::move(*text);
}

nlohmann::json ReadJsonFile(const std::filesystem::path& file, const std::string& displayName) {
    return ParseJsonText(ReadTextFile(file, displayName), displayName);
}

nlohmann::json ParseJsonData(const std::string& text, const std::string& displayName,
                             const std::filesystem::path& bakedFile) {
    std::error_code ec;
    // With `ec` passed, a path that cannot be queried gives false instead of throwing, and the
    // text is parsed.
    if (!bakedFile.empty() && std::filesystem::is_regular_file(bakedFile, ec)) {
        if (const std::optional<std::string> bytes = ReadWhole(bakedFile)) {
            if (auto data = DecodeJsonBinary(*bytes, text)) {
                return std::move(*data);
            }
        }
    }
    return ParseJsonText(text, displayName);
}

}  // namespace fd
