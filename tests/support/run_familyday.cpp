/*
 * Starts a program as a child process without a shell, collects what it prints and turns how it
 * ended into a RunResult for the checks to compare. Every run goes through RunProgram, which
 * builds the environment and arguments, spawns, reads to end of file and only then waits. A pipe
 * or spawn failure returns the initial result: exit code -1 and no output.
 */
#include "support/run_familyday.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>

extern char** environ;

namespace fd::test {

RunResult RunFamilyday(const std::vector<std::string>& args) {
    return RunProgram(FD_FAMILYDAY_EXE, args);
}

RunResult RunProgram(const std::string& exe, const std::vector<std::string>& args,
                     const std::vector<std::string>& unset) {
    RunResult result;
    std::vector<std::string> environment;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        bool keep = true;
        for (const std::string& name : unset) {
            // The "=" keeps the match to whole names: unsetting HOME leaves HOMEPAGE=x in place.
            keep = keep && entry.rfind(name + "=", 0) != 0;
        }
        if (keep) {
            environment.push_back(entry);
        }
    }
    std::vector<char*> envp;
    // Pointers are taken only once the vector is complete, since growing it could move the
    // strings.
    for (auto& e : environment) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    int fds[2];
    if (pipe(fds) != 0) {
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<std::string> all = {exe};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write end, or read would never report end of file.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return result;
    }
    std::array<char, 4096> buf;
    ssize_t n;
    // Reading comes before waitpid: a child blocked on a full pipe would never exit.
    while ((n = read(fds[0], buf.data(), buf.size())) > 0) {
        result.output.append(buf.data(), static_cast<size_t>(n));
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit code and gives -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

void ExpectRun(const RunResult& run, int exitCode, const std::vector<std::string>& mustContain) {
    EXPECT_EQ(run.exitCode, exitCode) << run.output;
    for (const std::string& text : mustContain) {
        EXPECT_NE(run.output.find(text), std::string::npos) << "missing: " << text << "\nin:\n"
                                                            << run.output;
    }
}

void ExpectRunCases(std::span<const RunCase> cases) {
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRun(RunFamilyday(c.args), c.exitCode, c.mustContain);
    }
}

}  // namespace fd::test
