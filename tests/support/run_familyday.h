#pragma once
// Runs the built familyday program, as a player or CI would, for end-to-end tests.

#include <span>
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

/// Checks a run's exit code and that its output holds each of `mustContain`.
void ExpectRun(const RunResult& run, int exitCode, const std::vector<std::string>& mustContain);

/// A command line and what it must give.
struct RunCase {
    const char* name;
    std::vector<std::string> args;
    int exitCode;
    std::vector<std::string> mustContain;
};

/// Runs familyday with each case's arguments and checks what it gave.
void ExpectRunCases(std::span<const RunCase> cases);

}  // namespace fd::test
