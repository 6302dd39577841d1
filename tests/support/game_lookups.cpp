/*
 * Finds objects in the active scene and searches log lines on behalf of the test fixtures. Both
 * object look-ups pass through Found, so callers get a reference and never have to test for null.
 */
#include "support/game_lookups.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"

namespace fd::test {

namespace {

// ADD_FAILURE only records the failure and carries on, so the throw is what ends the test before
// the null pointer is used.
SceneObject& Found(SceneObject* o, Process& process, std::string_view what) {
    if (o == nullptr) {
        ADD_FAILURE() << "no object " << what << " in " << process.scenes().activeScene().name();
        throw std::runtime_error("missing fixture object " + std::string(what));
    }
    return *o;
}

}  // namespace

SceneObject& ObjectById(Process& process, std::string_view id) {
    return Found(process.scenes().activeScene().FindById(id), process, "#" + std::string(id));
}

SceneObject& ObjectAtPath(Process& process, std::string_view path) {
    return Found(process.scenes().activeScene().FindByPath(path), process, path);
}

// Counts lines, not matches: a line that holds the part twice adds one.
int CountLines(const std::deque<std::string>& lines, std::string_view part) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find(part) != std::string::npos;
    }));
}

int FirstLine(const std::deque<std::string>& lines, std::string_view part) {
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find(part) != std::string::npos) {
            return static_cast<int>(i);
        }
    }
    // Index 0 is a valid match, so compare the result with -1 instead of testing it for truth.
    return -1;
}

std::string JoinLines(const std::deque<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) {
        out += l + "\n";
    }
    return out;
}

}  // namespace fd::test
