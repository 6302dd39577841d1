/*
 * Filters errors through a per-process set of message texts.
 */
#include "platform/media/media_log.h"

#include <unordered_set>

#include "platform/core/process.h"

namespace fd {

namespace {

// The messages already logged by this process.
struct ReportedMediaProblems {
    std::unordered_set<std::string> messages;
};

}  // namespace

bool LogMediaProblemOnce(Process& process, const std::string& message) {
    auto& reported = process.services().GetOrCreate<ReportedMediaProblems>();
    // The whole text is the key, so the same problem on two object paths is logged twice.
    if (!reported.messages.insert(message).second) {
        return false;
    }
    process.log().Error(message);
    return true;
}

}  // namespace fd
