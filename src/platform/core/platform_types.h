#pragma once

namespace fd {

class TypeCatalog;

/// Registers the core's own components (renderer and camera data).
void RegisterCoreTypes(TypeCatalog& catalog);

}  // namespace fd
