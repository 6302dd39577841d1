/*
 * Turns styled runs into positioned glyph quads by way of one flat list of letters. LayoutText
 * decodes the runs into letters with pixel sizes, BreakLines splits the list into lines that are
 * index ranges into it, and CutLines drops lines past the limit and writes the dots into the list
 * itself. The quads are then placed line by line. Since lines refer to letters by index, the list
 * may be edited only where the ranges of the kept lines stay valid.
 */
#include "platform/render/text_layout.h"

#include <algorithm>

namespace fd {

namespace {

struct Letter {
    char32_t code;
    float size;  // pixels per em
};

// A half-open range of letters. The space or newline a line was broken at belongs to no line, so
// it is neither drawn nor counted in the width.
struct Line {
    size_t begin = 0, end = 0;  // letters
    float width = 0;
    float size = 0;  // the largest letter
};

// Atlas metrics are in pixels at kPixelSize, so they are scaled to the letter's size. Kerning
// applies only between letters of equal size; at the end of a line `next` is null.
float Advance(const FontAtlas& atlas, FontFace face, const Letter& a, const Letter* next) {
    const float k = a.size / FontAtlas::kPixelSize;
    float adv = atlas.Find(face, a.code).advance * k;
    if (next != nullptr && next->size == a.size) {
        adv += atlas.Kerning(face, a.code, next->code) * k;
    }
    return adv;
}

// Breaks at newlines, and at the last space before a letter that would cross `maxWidth`.
std::vector<Line> BreakLines(const FontAtlas& atlas, FontFace face,
                             const std::vector<Letter>& letters, float maxWidth) {
    std::vector<Line> lines;
    Line line;
    size_t lastSpace = SIZE_MAX;
    float widthAtSpace = 0;
    for (size_t i = 0; i < letters.size(); ++i) {
        const Letter& l = letters[i];
        if (l.code == U'\n') {
            line.end = i;
            lines.push_back(line);
            line = Line{i + 1, i + 1, 0, 0};
            lastSpace = SIZE_MAX;
            continue;
        }
        const float adv =
            Advance(atlas, face, l, i + 1 < letters.size() ? &letters[i + 1] : nullptr);
        // A space never starts a wrap, so it may hang past the edge. With maxWidth 100, a width of
        // 96 and an advance of 8, the line ends at its last space; a word with no space before it
        // on its line runs over instead.
        if (line.width + adv > maxWidth && l.code != U' ' && lastSpace != SIZE_MAX) {
            Line done = line;
            done.end = lastSpace;
            done.width = widthAtSpace;
            lines.push_back(done);
            line = Line{lastSpace + 1, 0, 0, 0};
            // The letters since the space were measured into the finished line, so they are
            // measured again for the new one. Letter i is added below, and j + 1 never passes i.
            for (size_t j = lastSpace + 1; j < i; ++j) {
                line.width += Advance(atlas, face, letters[j], &letters[j + 1]);
                line.size = std::max(line.size, letters[j].size);
            }
            lastSpace = SIZE_MAX;
        }
        if (l.code == U' ') {
            lastSpace = i;
            widthAtSpace = line.width;
        }
        line.width += adv;
        line.size = std::max(line.size, l.size);
    }
    line.end = letters.size();
    lines.push_back(line);
    for (Line& ln : lines) {
        // A blank line, as between two newlines, has no letter to give its height and takes the
        // size of the first letter.
        if (ln.size == 0) {
            ln.size = letters.empty() ? 0 : letters.front().size;
        }
    }
    return lines;
}

// Keeps the first `maxLines` lines; the last kept one loses letters from its end until "..."
// fits after it.
void CutLines(const FontAtlas& atlas, FontFace face, std::vector<Letter>& letters,
              std::vector<Line>& lines, size_t maxLines, float maxWidth) {
    if (maxLines == 0 || lines.size() <= maxLines) {
        return;
    }
    lines.resize(maxLines);
    Line& last = lines.back();
    const Letter dot{U'.', last.size};
    const float dots = 3 * Advance(atlas, face, dot, nullptr);
    size_t end = last.end;
    float width = last.width;
    // With maxWidth 100 and dots 12 wide, letters go until the width is at most 88. Trailing
    // spaces go too, so the dots follow a letter directly.
    while (end > last.begin && (width + dots > maxWidth || letters[end - 1].code == U' ')) {
        --end;
        width -= Advance(atlas, face, letters[end], nullptr);
    }
    // The dots go where the cut line ends; the letters after it are never drawn.
    letters.erase(letters.begin() + static_cast<std::ptrdiff_t>(end),
                  letters.begin() + static_cast<std::ptrdiff_t>(last.end));
    // Only the last kept line's range changes, so the indices of the lines before it stay valid.
    letters.insert(letters.begin() + static_cast<std::ptrdiff_t>(end), 3, dot);
    last.end = end + 3;
    // Letters were taken off without their kerning, so the remaining width can dip slightly below
    // zero.
    last.width = std::max(0.0f, width) + dots;
}

}  // namespace

void LayoutText(const FontAtlas& atlas, const std::vector<TextRun>& runs, TextAnchor alignment,
                const TextStyle& style, Vec2 topLeft, Vec2 size, float scale,
                std::vector<UiQuad>& out) {
    std::vector<Letter> letters;
    for (const TextRun& run : runs) {
        for (char32_t c : DecodeUtf8(run.text)) {
            if (c != U'\r') {
                // The floor applies to each letter after scaling: a run of size 10 at scale 1 with
                // minPixels 14 is laid out at 14, and wraps at that size too.
                const float size = std::max(static_cast<float>(run.size) * scale, style.minPixels);
                letters.push_back({c == U'\t' ? U' ' : c, size});
            }
        }
    }
    if (letters.empty()) {
        return;
    }
    const FontFace face = style.face;
    std::vector<Line> lines = BreakLines(atlas, face, letters, size.x);
    CutLines(atlas, face, letters, lines, static_cast<size_t>(std::max(0, style.maxLines)), size.x);
    const float em = 1.0f / FontAtlas::kPixelSize;
    const float lineFactor = (atlas.ascent(face) + atlas.descent(face) + atlas.lineGap(face)) * em;
    float total = 0;
    for (const Line& l : lines) {
        total += l.size * lineFactor;
    }
    // The anchor's value is read as row * 3 + column: 5 gives column 2 and row 1, the middle
    // right.
    const int column = static_cast<int>(alignment) % 3;  // left, centre, right
    const int row = static_cast<int>(alignment) / 3;     // upper, middle, lower
    // Text taller than the rect is not clipped: middle text spills equally above and below, lower
    // text spills out at the top.
    float y = topLeft.y + (row == 0 ? 0 : row == 1 ? (size.y - total) / 2 : size.y - total);
    const size_t first = out.size();
    const float texelW = 1.0f / static_cast<float>(atlas.width());
    const float texelH = 1.0f / static_cast<float>(atlas.height());
    for (const Line& line : lines) {
        // The largest letter sets the baseline, and smaller letters on the line stand on the same
        // one.
        const float baseline = y + atlas.ascent(face) * em * line.size;
        float x = topLeft.x + (column == 0   ? 0
                               : column == 1 ? (size.x - line.width) / 2
                                             : size.x - line.width);
        for (size_t i = line.begin; i < line.end; ++i) {
            const Letter& l = letters[i];
            const Glyph& g = atlas.Find(face, l.code);
            const float k = l.size * em;
            if (g.width > 0 && l.code != U' ') {
                UiQuad q;
                q.shape = UiShape::Glyph;
                q.halfSize = {g.width * k / 2, g.height * k / 2};
                q.center = {x + g.left * k + q.halfSize.x, baseline + g.top * k + q.halfSize.y};
                q.u0 = g.x * texelW;
                q.v0 = g.y * texelH;
                q.u1 = (g.x + g.width) * texelW;
                q.v1 = (g.y + g.height) * texelH;
                q.pixelsPerTexel = k;
                q.color = style.color;
                q.outline = style.outline;
                q.outlineColor = style.outlineColor;
                out.push_back(q);
            }
            // The pen moves on for spaces and empty glyphs too. Kerning stops at the line's end,
            // as the next letter in the list may belong to another line.
            x += Advance(atlas, face, l, i + 1 < line.end ? &letters[i + 1] : nullptr);
        }
        y += line.size * lineFactor;
    }
    if (style.shadow) {
        // Every shadow goes under every letter, so no shadow darkens its neighbour.
        std::vector<UiQuad> shadows(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
        for (UiQuad& s : shadows) {
            // The shift grows with the glyph: a half height of 25 pixels gives 3 down and 1.8
            // across, and small glyphs keep at least 1.5 down.
            const float offset = std::max(1.5f, s.halfSize.y * 0.12f);
            s.center = s.center + Vec2{offset * 0.6f, offset};
            s.color = {0, 0, 0, 0.35f * style.color.a};
            s.outlineColor = s.color;
        }
        // Inserted at `first`, the shadows lie over what was in `out` before this text. They are
        // built in their own vector because a vector cannot insert a range of itself.
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(first), shadows.begin(),
                   shadows.end());
    }
}

}  // namespace fd
