// One guard for every command: each fault it stops on gives its exit code and its message, after
// the prefix the command says it with.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/common/options.h"
#include "app/common/run_guarded.h"
#include "app/driver/driver_error.h"
#include "app/driver/line_parser.h"
#include "platform/core/data_folder.h"
#include "platform/core/missing_reference.h"
#include "platform/core/scene_data_error.h"

namespace fd::app {
namespace {

struct GuardCase {
    const char* name;
    std::function<int()> command;
    int code;
    const char* said;  // with the prefixes "run: " and "folder: "
};

TEST(RunGuarded, MapsEachFaultToItsExitCodeAndSaysItAfterTheCommandsPrefix) {
    const GuardCase cases[] = {
        {"runs through", [] { return 0; }, kExitOk, ""},
        {"its own code", [] { return 1; }, kExitFailed, ""},
        {"bad scene data",
         []() -> int {
             throw SceneDataError({"a.scene.json:/A: Probe.x: bad", "second"});
         },
         kExitBadInput, "run: a.scene.json:/A: Probe.x: bad\nsecond\n"},
        {"bad scenario line", []() -> int { throw driver::ScenarioError("s.scenario", 3, "no"); },
         kExitBadInput, "run: s.scenario:3: no\n"},
        {"driver fault", []() -> int { throw driver::DriverError("s.scenario:4: gone"); },
         kExitBadInput, "run: s.scenario:4: gone\n"},
        {"unusable data folder", []() -> int { throw DataFolderError("cannot use data folder"); },
         kExitNoDataDir, "folder: cannot use data folder\n"},
    };
    for (const GuardCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream err;
        std::vector<std::string> shown;
        const StopReport report{
            err, "run: ", "folder: ", [&shown](const std::string& m) { shown.push_back(m); }};
        EXPECT_EQ(RunGuarded(report, c.command), c.code);
        EXPECT_EQ(err.str(), c.said);
        // What is said is also shown, without the prefix; a command that ends well shows nothing.
        EXPECT_EQ(shown.size(), std::string(c.said).empty() ? 0u : 1u);
    }
}

TEST(RunGuarded, LeavesOtherFaultsToTheirOwnHandlers) {
    std::ostringstream err;
    // A missing reference ends one call inside the frame, never a command.
    EXPECT_THROW(RunGuarded({err},
                            []() -> int {
                                throw MissingReference("Probe.x", MissingReference::Why::NotSet);
                            }),
                 MissingReference);
    EXPECT_EQ(err.str(), "");
}

TEST(StopReport, SaysTheCommandsOwnReasonAfterItsPrefix) {
    std::ostringstream err;
    const StopReport report{err, "familyday screenshot: "};
    EXPECT_EQ(report.Stop(kExitNoGraphics, "no GL"), kExitNoGraphics);
    EXPECT_EQ(err.str(), "familyday screenshot: no GL\n");
}

}  // namespace
}  // namespace fd::app
