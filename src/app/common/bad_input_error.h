#pragma once

#include <stdexcept>

namespace fd::app {

/// Bad input of a command's own (a scenario file, a target it names): it ends the command with
/// exit 2 and its message, as bad scene data does (RunGuarded). The game driver's errors are of
/// this kind.
struct BadInputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace fd::app
