#pragma once
// What `expect onscreen` and `expect offscreen` look through: the current frame drawn offscreen
// with each object's id in its pixels. The window module draws it (it has GL); the driver only
// counts, so `run` stays free of SDL until a scenario asks.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/expected.h"

namespace fd {
class Process;
class SceneObject;
}  // namespace fd

namespace fd::driver {

/// One object-ID picture: a pixel each, top row first. 0 is nothing, kUiObjectId the UI, any
/// other id N is objects[N - 1]. The objects are valid until the scene next changes.
struct IdPicture {
    int width = 0, height = 0;
    std::vector<uint32_t> ids;
    std::vector<const SceneObject*> objects;
};

/// Shares of the picture's pixels, 0..1.
struct FrontShare {
    double target = 0;  // the target or one of its descendants is the front-most thing drawn
    double ui = 0;      // the UI covers the world
};

/// How much of the picture `target` (with its children) is in front.
[[nodiscard]] FrontShare CountFront(const IdPicture& picture, const SceneObject& target);

class VisibilityProbe {
public:
    virtual ~VisibilityProbe() = default;
    /// Draws the process's current frame; fails with why (a shader, the framebuffer).
    [[nodiscard]] virtual Expected<IdPicture> Draw(Process& process) = 0;
};

/// Makes the probe when a scenario first needs it; fails with why it cannot (no window module, no
/// GL context).
using ProbeMaker = std::function<Expected<std::unique_ptr<VisibilityProbe>>()>;

}  // namespace fd::driver
