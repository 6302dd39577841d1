#pragma once

#include <nlohmann/json.hpp>

namespace fd {
class Process;
class SceneObject;
}  // namespace fd

namespace fd::driver {

/// An object, its components' fields and its children, as JSON (the driver's `dump`).
[[nodiscard]] nlohmann::json DumpObject(const SceneObject& object);
/// The running scene, the persistent scene and the clock, as JSON.
[[nodiscard]] nlohmann::json DumpProcess(Process& process);

}  // namespace fd::driver
