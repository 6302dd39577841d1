#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace fd {

/// Bad scene, prefab or settings data. Each message reads
/// `file:object-path: component.field: message`; what() holds them all, one a line.
class SceneDataError : public std::runtime_error {
public:
    explicit SceneDataError(std::vector<std::string> messages);
    const std::vector<std::string>& Messages() const { return messages_; }

private:
    std::vector<std::string> messages_;
};

/// "file:line:column" for a byte offset of a text, for JSON syntax errors.
std::string TextPosition(const std::string& file, const std::string& text, size_t offset);

}  // namespace fd
