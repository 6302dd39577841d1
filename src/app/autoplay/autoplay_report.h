#pragma once
// The autoplay command's output: a progress line per step and a summary line per level.
//
//   level 0  12.0s  trigger "WashRoom" reached (walk 4.2 m)
//   level 0: completed in 95.3 game s, 5718 frames
//   level 1: FAILED after 300.0 game s: no active task trigger and nothing to press (...)
//   story pet-shop: completed in 88.1 game s, 5286 frames

#include <iosfwd>
#include <string>
#include <string_view>

#include "app/autoplay/level_result.h"
#include "platform/core/quoted.h"

namespace fd::autoplay {

/// `value` with one decimal ("12.0").
std::string OneDecimal(double value);
/// "level N" or "story NAME": what a line reports on.
std::string Played(const LevelResult& result);
/// "PLAYED  T.Ts  what", PLAYED as Played gives it.
void ProgressLine(std::ostream& out, std::string_view played, double gameSeconds,
                  std::string_view what);
/// The summary of one level.
std::string SummaryLine(const LevelResult& result);

}  // namespace fd::autoplay
