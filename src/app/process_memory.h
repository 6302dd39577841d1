#pragma once
// The program's own memory as the system counts it, for long autoplay runs that look for leaks:
// the resident set now and at its peak. Linux reads /proc/self/status; elsewhere it is unknown.

#include <cstdint>
#include <optional>
#include <string>

namespace fd::app {

/// Resident memory in bytes.
struct ProcessMemory {
    /// Resident now.
    std::optional<uint64_t> current;
    /// The most that was ever resident.
    std::optional<uint64_t> peak;
};

/// Reads the program's memory now.
ProcessMemory ReadProcessMemory();

/// "123.4 MiB", or "unknown".
std::string FormatMemory(std::optional<uint64_t> bytes);

}  // namespace fd::app
