/*
 * Joins data errors into one exception text while keeping the list itself, and turns a byte offset
 * into a line and column.
 */
#include "platform/core/scene_data_error.h"

namespace fd {

namespace {
std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) {
        out += (out.empty() ? "" : "\n") + l;
    }
    return out;
}
}  // namespace

// The base is initialised first, so Join reads the messages before they are moved.
SceneDataError::SceneDataError(std::vector<std::string> messages)
    : std::runtime_error(Join(messages)), messages_(std::move(messages)) {}

// Both counts start at 1 and columns count bytes: offset 4 of "ab\ncd" gives 2:2.
std::string TextPosition(const std::string& file, const std::string& text, size_t offset) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return file + ":" + std::to_string(line) + ":" + std::to_string(column);
}

}  // namespace fd
