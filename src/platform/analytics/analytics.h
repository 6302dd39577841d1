#pragma once
// The analytics service: custom events by name, appended to analytics.jsonl in the data folder,
// one JSON object a line: {"time":"2026-03-01T08:00:00","name":"abc3"}, the time read from the
// wall clock (local time, as the game's other dates). Names are written as JSON strings, so
// quotes, backslashes, control characters and invalid UTF-8 cannot break a line.
//
// An environment service, so the events of every process of a run are kept together. A file
// that cannot be written is logged once; the game goes on, and the events are still kept in
// memory for `expect analytics`.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fd {

class Environment;
class Log;
class WallClock;

/// Sends custom events.
class Analytics {
public:
    /// The analytics of an environment (writing to its data folder), created on first use.
    static Analytics& Of(Environment& env);

    /// Events go to `file`; problems to `log`; times from `clock`.
    Analytics(std::filesystem::path file, Log& log, const WallClock& clock);

    /// Sends a custom event without parameters; true when it was written to the file.
    bool CustomEvent(std::string_view name);
    /// True when an event of exactly this name was sent.
    bool Sent(std::string_view name) const;
    /// Every event name sent, oldest first.
    const std::vector<std::string>& events() const { return events_; }
    /// The file events are appended to.
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    Log& log_;
    const WallClock& clock_;
    std::vector<std::string> events_;
    bool failureLogged_ = false;
};

}  // namespace fd
