#include "app/process_memory.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace fd::app {

ProcessMemory ReadProcessMemory() {
    ProcessMemory memory;
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // Lines like "VmRSS:     12345 kB".
        std::istringstream in(line);
        std::string key;
        uint64_t kib = 0;
        if (!(in >> key >> kib)) {
            continue;
        }
        if (key == "VmRSS:") {
            memory.current = kib * 1024;
        } else if (key == "VmHWM:") {
            memory.peak = kib * 1024;
        }
    }
    // The kernel updates the high-water mark lazily; it is never below what is resident now.
    if (memory.current && memory.peak && *memory.peak < *memory.current) {
        memory.peak = memory.current;
    }
    return memory;
}

std::string FormatMemory(std::optional<uint64_t> bytes) {
    if (!bytes) {
        return "unknown";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MiB", static_cast<double>(*bytes) / (1024.0 * 1024.0));
    return text;
}

}  // namespace fd::app
