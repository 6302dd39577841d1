#pragma once
// A check of `familyday validate`: no two controls that are live at the same time share a hit
// area across canvases, so a press aimed at one never lands on another when the upper one goes.
// Live at the same time: buttons active as the scene data has them (themselves and every object
// above them), under enabled canvases that are on together, and the close control of a
// full-screen ad, which can show over any of them. Rects are laid out at the reference size.

#include <string>
#include <vector>

namespace fd {
class Scene;
}

namespace fd::app {

/// One message per pair of live controls of `scene` on different canvases whose rects overlap,
/// as `file:object-path: Button: overlaps ...`.
std::vector<std::string> OverlappingControls(const Scene& scene, const std::string& file);

}  // namespace fd::app
