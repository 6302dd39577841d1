#pragma once
// Problems that data or game code cause at run time (an unknown state, parameter or clip) are
// logged once per process: game code often makes the same call every frame.

#include <string>

namespace fd {

class Process;

/// Logs `message` as an error the first time this process sees it; true when it was logged.
bool LogMediaProblemOnce(Process& process, const std::string& message);

}  // namespace fd
