#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace fd {
class Process;
class SceneObject;
}  // namespace fd

namespace fd::driver {

/// An object, its components' fields and its children, as JSON (the driver's `dump`).
[[nodiscard]] nlohmann::json DumpObject(const SceneObject& object);
/// The running scene, the persistent scene and the clock, as JSON.
[[nodiscard]] nlohmann::json DumpProcess(Process& process);
/// JSON as text; a text field that holds bytes which are not UTF-8 (game code may cut a text
/// anywhere) shows U+FFFD in their place instead of stopping the driver.
[[nodiscard]] std::string JsonText(const nlohmann::json& value, int indent = -1);

}  // namespace fd::driver
