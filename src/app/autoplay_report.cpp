/*
 * Turns autoplay's progress and per-level outcome into text, one line per step or level. The
 * formatters return strings, while ProgressLine writes to the stream it is given.
 */
#include "app/autoplay_report.h"

#include <fmt/format.h>

#include <ostream>

#include "app/autoplay.h"

namespace fd::autoplay {

std::string OneDecimal(double value) {
    return fmt::format("{:.1f}", value);
}

void ProgressLine(std::ostream& out, int level, double gameSeconds, std::string_view what) {
    out << "level " << level << "  " << OneDecimal(gameSeconds) << "s  " << what << "\n";
    // Flushed after each line so that a long run shows its progress at once even when the output
    // goes to a pipe or file.
    out.flush();
}

std::string SummaryLine(const LevelResult& r) {
    if (r.completed) {
        return fmt::format("level {}: completed in {} game s, {} frames", r.index,
                           OneDecimal(r.gameSeconds), r.frames);
    }
    return fmt::format("level {}: FAILED after {} game s: {}", r.index, OneDecimal(r.gameSeconds),
                       r.reason);
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace fd::autoplay
