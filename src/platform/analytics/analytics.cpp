/*
 * Keeps the names of custom events in memory and appends each one to a JSON-lines file. Of finds
 * the instance in the environment's services or creates it there. CustomEvent records the name
 * first and writes second, and Sent searches only the list in memory, so its answer does not
 * depend on the file.
 */
#include "platform/analytics/analytics.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/core/environment.h"
#include "platform/core/log.h"
#include "platform/device/wall_clock.h"

namespace fd {

Analytics& Analytics::Of(Environment& env) {
    if (auto* a = env.services().Find<Analytics>()) {
        return *a;
    }
    return env.services().Provide(std::make_unique<Analytics>(env.dataDir() / "analytics.jsonl",
                                                              env.log(), WallClock::Of(env)));
}

Analytics::Analytics(std::filesystem::path file, Log& log, const WallClock& clock)
    : file_(std::move(file)), log_(log), clock_(clock) {}

bool Analytics::CustomEvent(std::string_view name) {
    events_.emplace_back(name);
    nlohmann::ordered_json line = {{"time", clock_.Now().ToIsoText()}, {"name", std::string(name)}};
    std::string text =
        line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    // Cleared so that the message below cannot quote an error left over from an earlier call.
    errno = 0;
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    if (out) {
        out << text;
        // Flushed before the second test, since a failed write may show only when the buffer is
        // emptied.
        out.flush();
    }
    if (out) {
        return true;
    }
    if (!failureLogged_) {
        failureLogged_ = true;
        std::string why = errno != 0 ? std::strerror(errno) : "write failed";
        log_.Error("analytics: cannot append to " + file_.string() + " (" + why +
                   "); events are not saved");
    }
    return false;
}

bool Analytics::Sent(std::string_view name) const {
    return std::find(events_.begin(), events_.end(), name) != events_.end();
}

}  // namespace fd
