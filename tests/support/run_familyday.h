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

/// Runs a program found on PATH (args[0]) with the rest of `args`, without a shell.
RunResult RunCommand(std::vector<std::string> args);

}  // namespace fd::test
