#include "platform/core/json_file.h"

#include <fstream>
#include <sstream>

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
    }
}

nlohmann::json ReadJsonFile(const std::filesystem::path& file, const std::string& displayName) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw SceneDataError({displayName + ": cannot read the file"});
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseJsonText(text.str(), displayName);
}

}  // namespace fd
