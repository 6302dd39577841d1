#pragma once

#include <stdexcept>
#include <string>

namespace fd::driver {

/// A fault of the scenario itself (unresolvable target, a command the build cannot do yet): it
/// stops the run with exit 2 and `file:line: message`.
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace fd::driver
