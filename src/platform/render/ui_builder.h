#pragma once
// Turns every shown canvas into UI quads, canvases by sort order (then scene order), objects in
// child order: images as colours, fills and built-in shapes, texts laid out from the font atlas,
// sliders as a track and a fill, and a button's graphic tinted by its state (pressed, not
// interactable), and a ring around the control with keyboard or controller focus while it
// shows. It reads the scene and never writes it.

#include <vector>

#include "platform/render/font_atlas.h"
#include "platform/render/ui_frame.h"

namespace fd {

class Process;
class SceneObject;

class UiBuilder {
public:
    explicit UiBuilder(const FontAtlas& atlas) : atlas_(atlas) {}

    /// Fills `frame` (cleared first) for a drawable of `width` x `height` pixels.
    void Build(Process& process, int width, int height, UiFrame& frame);

private:
    const FontAtlas& atlas_;
    std::vector<const SceneObject*> canvases_;
};

/// Appends the quads of a built-in sprite (or a plain rect for "") filling `center` +-
/// `halfSize` in `color`.
void AppendSprite(std::string_view sprite, Vec2 center, Vec2 halfSize, Color color,
                  std::vector<UiQuad>& out);

}  // namespace fd
