#pragma once
// The windows of `expect no`, `expect count` and `expect sound`: what the log, the ad back end's
// record, the analytics events and the sounds held at the last `mark` (or when the run began),
// so a check counts only what came after it.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "app/driver/verbs_expect.h"

namespace fd {
class Environment;
class Process;
}  // namespace fd

namespace fd::driver {

/// Where each record stood at the last mark.
struct RecordMark {
    uint64_t log = 0;
    uint64_t ads = 0;
    size_t analytics = 0;
    /// Sounds per clip the running process had started at the mark.
    std::map<std::string, int, std::less<>> soundsAtMark;
    /// Sounds per clip started after the mark by processes that have ended since.
    std::map<std::string, int, std::less<>> soundsCarried;
};

/// Starts a new window at the records' current ends; `process` may be nullptr (no game yet).
void SetMark(Environment& env, Process* process, RecordMark& mark);
/// Keeps the sounds `ending` started since the mark before a `start` replaces it.
void CarrySounds(Process& ending, RecordMark& mark);
/// Log lines or ad record lines containing `text`, or analytics events named `text`, since the
/// mark.
[[nodiscard]] int CountSinceMark(Environment& env, RecordKind record, const std::string& text,
                                 const RecordMark& mark);
/// Sounds of `clip` started since the mark (the running process's and ended ones').
[[nodiscard]] int SoundsSinceMark(Process* process, const std::string& clip,
                                  const RecordMark& mark);
/// "log line", "ad record line" or "analytics event", for messages.
[[nodiscard]] std::string RecordName(RecordKind record);

}  // namespace fd::driver
