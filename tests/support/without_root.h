#pragma once
// Runs a check the way a player's account meets the file system. Root writes through
// permissions, and CI runs as root: there the check runs in a child process that has dropped
// root's powers over files (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER), so a read-only
// folder refuses it as it refuses anyone else. Failures in the child are printed as usual and
// fail the test through its exit code.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace fd::test {

inline bool DropPowersOverFiles() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (syscall(SYS_capget, &header, data) != 0) {
        return false;
    }
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        data[cap / 32].effective &= ~(1u << (cap % 32));
        data[cap / 32].permitted &= ~(1u << (cap % 32));
        data[cap / 32].inheritable &= ~(1u << (cap % 32));
    }
    return syscall(SYS_capset, &header, data) == 0;
}

template <class Check>
void WithoutPowersOverFiles(Check check) {
    if (geteuid() != 0) {
        check();
        return;
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!DropPowersOverFiles()) {
            _exit(2);
        }
        check();
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_NE(WEXITSTATUS(status), 2) << "cannot drop root's powers over files";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the check failed in the child (see above)";
}

}  // namespace fd::test
