#pragma once
// Lays out a UI text in its rect: runs at their sizes, words wrapped to the rect's width, lines
// placed by the alignment, each glyph a quad of the font atlas; a line limit ends the last kept
// line in "...".

#include <vector>

#include "platform/render/font_atlas.h"
#include "platform/render/ui_frame.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/text.h"

namespace fd {

struct TextStyle {
    FontFace face = FontFace::Regular;
    Color color{0, 0, 0, 1};
    float outline = 0;  // pixels
    Color outlineColor{0, 0, 0, 1};
    bool shadow = false;
    int maxLines = 0;     // 0: every line
    float minPixels = 0;  // no letter is drawn smaller than this many pixels per em
};

/// Appends the glyph quads of `runs` laid out in `box` (pixels, top left, y down); sizes are in
/// layout units and `scale` turns them into pixels.
void LayoutText(const FontAtlas& atlas, const std::vector<TextRun>& runs, TextAnchor alignment,
                const TextStyle& style, Vec2 topLeft, Vec2 size, float scale,
                std::vector<UiQuad>& out);

}  // namespace fd
