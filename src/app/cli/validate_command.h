#pragma once

#include <ostream>

#include "app/common/options.h"

namespace fd::app {

/// `familyday validate`: builds every scene and prefab without waking it and reports every
/// problem. Exit 0 when all are valid, 2 otherwise.
int RunValidate(const CommonOptions& options);

/// `familyday validate --list-methods`: every method scene data may call by name (bindings,
/// delayed calls), one `Type.Method` a line in the catalog's order, for the scene generator.
int ListMethods(std::ostream& out);

/// `familyday validate --list-fields`: every registered type and its fields in the catalog's
/// order, for the scene generator: a line with the type's name, then a line a field:
/// `Type.field`, a tab and its value type ("object reference", "list of float"), then a tab and
/// `required` (every valid scene sets it) or `process-wide` (kept by the process, never set
/// from scene data) where that applies.
int ListFields(std::ostream& out);

}  // namespace fd::app
