/*
 * Builds the autoplay run's text output, with levels and stories named alike through Played.
 */
#include "app/autoplay/autoplay_report.h"

#include <fmt/format.h>

#include <ostream>

#include "app/autoplay/autoplay.h"

namespace fd::autoplay {

std::string OneDecimal(double value) {
    return fmt::format("{:.1f}", value);
}

std::string Played(const LevelResult& r) {
    // An empty story marks a plain level, named by its index.
    return r.story.empty() ? fmt::format("level {}", r.index) : "story " + r.story;
}

void ProgressLine(std::ostream& out, std::string_view played, double gameSeconds,
                  std::string_view what) {
    out << played << "  " << OneDecimal(gameSeconds) << "s  " << what << "\n";
    // Flushed per line, so progress is visible while the level still runs.
    out.flush();
}

std::string SummaryLine(const LevelResult& r) {
    // The failure reason is printed only for a level that did not complete.
    if (r.completed) {
        return fmt::format("{}: completed in {} game s, {} frames", Played(r),
                           OneDecimal(r.gameSeconds), r.frames);
    }
    return fmt::format("{}: FAILED after {} game s: {}", Played(r), OneDecimal(r.gameSeconds),
                       r.reason);
}

}  // namespace fd::autoplay
