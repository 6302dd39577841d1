#pragma once

namespace fd {

class Process;

/// A platform piece that takes part in the frame (physics, input, UI, ads back end). Drawing is
/// the front end's, after the frame.
/// Systems run in the order they were added, at the phases of the fixed frame order.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    /// Phase 1: fixed steps of scaled time and their trigger and collision reports.
    virtual void Physics(Process&) {}
    /// Phase 2: touches, keys and UI pointer events; button bindings run here.
    virtual void Input(Process&) {}
    /// Phase 7, after LateUpdate and before pending destroys.
    virtual void LateFrame(Process&) {}
};

}  // namespace fd
