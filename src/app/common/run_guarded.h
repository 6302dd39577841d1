#pragma once
// How every command ends on a fault it cannot go on from: one mapping of the errors to exit codes
// and to what the command says on stderr.

#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "app/common/bad_input_error.h"

namespace fd::app {

/// Where a command says why it stops, and what stands before each kind of message.
struct StopReport {
    std::ostream& err;
    /// Before bad input and the command's own stops; empty where the message names its file.
    std::string_view prefix = {};
    /// Before an unusable data folder.
    std::string_view folderPrefix = "familyday: ";
    /// Also shows a fault's message to the player (the window's dialog) when set.
    std::function<void(const std::string&)> show = {};

    /// Says `message` after `prefix` and returns `code`: a command's own reason to stop.
    int Stop(int code, std::string_view message) const;
};

/// Runs `command` and returns its exit code. Bad scene data, settings or input end it with
/// kExitBadInput, an unusable data folder with kExitNoDataDir, each said on `report.err`.
int RunGuarded(const StopReport& report, const std::function<int()>& command);

}  // namespace fd::app
