#include "platform/core/json_file.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/json_binary.h"
#include "platform/core/scene_data_error.h"

namespace fd {

nlohmann::json ParseJsonText(const std::string& text, const std::string& displayName) {
    try {
        return nlohmann::json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::parse_error& e) {
        std::string what = e.what();
        // nlohmann's text starts with "[json.exception.parse_error.101] parse error at ...: ".
        auto colon = what.find(": ");
        std::string reason = colon == std::string::npos ? what : what.substr(colon + 2);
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
            const size_t at = text.find(what.substr(open + 1, close - open - 1));
            offset = at == std::string::npos ? 0 : at;
        }
        throw SceneDataError({TextPosition(displayName, text, offset) + ": bad JSON: " + reason});
    }
}

std::string ReadTextFile(const std::filesystem::path& file, const std::string& displayName) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw SceneDataError({displayName + ": cannot read the file"});
    }
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

nlohmann::json ReadJsonFile(const std::filesystem::path& file, const std::string& displayName) {
    return ParseJsonText(ReadTextFile(file, displayName), displayName);
}

nlohmann::json ParseJsonData(const std::string& text, const std::string& displayName,
                             const std::filesystem::path& bakedFile) {
    std::error_code ec;
    if (!bakedFile.empty() && std::filesystem::is_regular_file(bakedFile, ec)) {
        std::ifstream in(bakedFile, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        if (auto data = DecodeJsonBinary(bytes.view(), text)) {
            return std::move(*data);
        }
    }
    return ParseJsonText(text, displayName);
}

}  // namespace fd
