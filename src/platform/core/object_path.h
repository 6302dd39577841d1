#pragma once

#include <string>

namespace fd {

class SceneObject;

/// "/Root/Child/Object": the object's path by names, for messages and scene data.
[[nodiscard]] std::string ObjectPath(const SceneObject& object);

}  // namespace fd
