/*
 * Adds up the user and system time the process has used and formats game time against it as a
 * speed.
 */
#include "app/process_time.h"

#include <sys/resource.h>

#include <cmath>
#include <cstdio>

namespace fd::app {

namespace {

double Seconds(const timeval& t) {
    // 2 s and 500000 microseconds give 2.5.
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

}  // namespace

double ProcessCpuSeconds() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) {
        // Zero stands for a failed reading; FormatGameSpeed prints it as unknown and so never
        // divides by it.
        return 0;
    }
    return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

std::string FormatGameSpeed(double gameSeconds, double cpuSeconds) {
    char text[128];
    if (cpuSeconds > 0) {
        std::snprintf(text, sizeof text, "%.1f game s in %.3f s of processor time: %.0fx game time",
                      gameSeconds, cpuSeconds, std::round(gameSeconds / cpuSeconds));
    } else {
        std::snprintf(text, sizeof text, "%.1f game s (processor time unknown)", gameSeconds);
    }
    return text;
}

}  // namespace fd::app
