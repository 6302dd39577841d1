#pragma once
// The time the program has used so far, start-up and the dynamic loader included: what a run of
// the bot really costs, set against the game time it played.

#include <string>

namespace fd::app {

/// Processor seconds (user and system) the program has used since it started.
double ProcessCpuSeconds();

/// "391.4 game s in 0.340 s of processor time: 1151x game time".
std::string FormatGameSpeed(double gameSeconds, double cpuSeconds);

}  // namespace fd::app
