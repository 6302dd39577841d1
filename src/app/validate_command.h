#pragma once

#include "app/options.h"

namespace fd::app {

/// `familyday validate`: builds every scene and prefab without waking it and reports every
/// problem. Exit 0 when all are valid, 2 otherwise.
int RunValidate(const CommonOptions& options);

}  // namespace fd::app
