#pragma once

#include "app/common/bad_input_error.h"

namespace fd::driver {

/// A fault of the scenario itself (unresolvable target, a command the build cannot do yet): it
/// stops the run with exit 2 and `file:line: message`.
struct DriverError : app::BadInputError {
    using app::BadInputError::BadInputError;
};

}  // namespace fd::driver
