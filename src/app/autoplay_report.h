#pragma once
// The autoplay command's output: a progress line per step and a summary line per level.
//
//   level 0  12.0s  trigger "WashRoom" reached (walk 4.2 m)
//   level 0: completed in 95.3 game s, 5718 frames
//   level 1: FAILED after 300.0 game s: no active task trigger and nothing to press (...)

#include <iosfwd>
#include <string>
#include <string_view>

namespace fd::autoplay {

struct LevelResult;

/// `value` with one decimal ("12.0").
std::string OneDecimal(double value);
/// "level N  T.Ts  what".
void ProgressLine(std::ostream& out, int level, double gameSeconds, std::string_view what);
/// The summary of one level.
std::string SummaryLine(const LevelResult& result);
/// `text` in double quotes.
std::string Quoted(std::string_view text);

}  // namespace fd::autoplay
