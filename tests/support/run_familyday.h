#pragma once
// Runs the built familyday program, as a player or CI would, for end-to-end tests.

#include <string>
#include <vector>

namespace fd::test {

struct RunResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

/// Runs familyday with `args`, without a shell, and waits for it.
RunResult RunFamilyday(const std::vector<std::string>& args);
/// Runs the program `exe` (a copy of familyday elsewhere, or a tool found on PATH) the same way;
/// `unset` names
/// environment variables the program must not see.
RunResult RunProgram(const std::string& exe, const std::vector<std::string>& args,
                     const std::vector<std::string>& unset = {});

}  // namespace fd::test
