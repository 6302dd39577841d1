/*
 * Rasterises two font faces into one distance-field atlas, and answers glyph and kerning lookups
 * from it. Build reads each font, makes a cell per available code point, packs the cells, then
 * copies their texels and fills in the atlas positions. Find and Kerning depend on what Build
 * stored, and give an empty glyph or zero before it has run. DecodeUtf8 stands apart and turns
 * text into the code points that those lookups take.
 */
#include "platform/render/font_atlas.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace fd {

namespace {

// An empty file counts as a failure, just like one that cannot be opened.
bool ReadFile(const std::filesystem::path& path, std::vector<uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !out.empty();
}

// Views the raw bytes as stb_truetype's struct, so the storage must already be resized to
// sizeof(stbtt_fontinfo).
stbtt_fontinfo& Info(std::vector<uint8_t>& storage) {
    return *reinterpret_cast<stbtt_fontinfo*>(storage.data());
}

const stbtt_fontinfo& Info(const std::vector<uint8_t>& storage) {
    return *reinterpret_cast<const stbtt_fontinfo*>(storage.data());
}

}  // namespace

const std::vector<char32_t>& AtlasCodePoints() {
    static const std::vector<char32_t> points = [] {
        std::vector<char32_t> p;
        for (char32_t c = 32; c < 127; ++c) {
            p.push_back(c);
        }
        // Codes 127 to 159 are left out because they are control characters with nothing to draw.
        for (char32_t c = 160; c < 256; ++c) {
            p.push_back(c);
        }
        for (char32_t c :
             {U'\u2013', U'\u2014', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022',
              U'\u2026', U'\u20AC', U'\u2190', U'\u2192', U'\u2713', U'\uFFFD'}) {
            p.push_back(c);
        }
        return p;
    }();
    return points;
}

std::u32string DecodeUtf8(const std::string& text) {
    std::u32string out;
    size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the number of continuation bytes; 4 marks a byte that
        // cannot start a sequence.
        const size_t extra = b < 0x80         ? 0
                             : (b >> 5) == 6  ? 1
                             : (b >> 4) == 14 ? 2
                             : (b >> 3) == 30 ? 3
                                              : 4;
        // For a longer sequence this catches text that ends too early. For a single byte the added
        // 1 keeps the test false, so a final ASCII character is accepted.
        if (extra == 4 || i + extra >= text.size() + (extra == 0 ? 1 : 0)) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits. For E2 82 AC, extra is 2 and E2 & 0F gives
        // 2; the next bytes make it 82 and then 20AC, the euro sign.
        char32_t c = extra == 0 ? b : (b & (0x3F >> extra));
        size_t k = 1;
        for (; k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(text[i + k]);
            if ((n >> 6) != 2) {
                break;
            }
            c = (c << 6) | (n & 0x3F);
        }
        if (k <= extra) {  // a continuation byte is missing
            out.push_back(U'\uFFFD');
            // Only the lead byte is skipped, so the byte that broke the sequence is read afresh:
            // E2 82 41 gives two U+FFFD and then "A".
            ++i;
            continue;
        }
        out.push_back(c);
        i += extra + 1;
    }
    return out;
}

Expected<void> FontAtlas::Build(const std::filesystem::path& fontFolder) {
    // The order must match FontFace, whose values index metrics_.
    const char* files[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};
    struct Cell {
        int face;
        char32_t code;
        int w, h, xoff, yoff;
        unsigned char* sdf;
    };
    std::vector<Cell> cells;
    for (int f = 0; f < 2; ++f) {
        Face& face = metrics_[f];
        const auto path = fontFolder / files[f];
        if (!ReadFile(path, face.ttf)) {
            return Fail("cannot read the font " + path.string());
        }
        face.info.resize(sizeof(stbtt_fontinfo));
        // The info keeps a pointer into face.ttf, so those bytes must stay in place for as long as
        // Kerning uses it.
        if (!stbtt_InitFont(&Info(face.info), face.ttf.data(),
                            stbtt_GetFontOffsetForIndex(face.ttf.data(), 0))) {
            return Fail(path.string() + " is not a font stb_truetype can read");
        }
        const stbtt_fontinfo& info = Info(face.info);
        face.scale = stbtt_ScaleForMappingEmToPixels(&info, kPixelSize);
        int ascent = 0, descent = 0, gap = 0;
        stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
        face.ascent = static_cast<float>(ascent) * face.scale;
        // stb_truetype reports the descent as negative below the baseline; the sign is turned to
        // keep it positive here.
        face.descent = static_cast<float>(-descent) * face.scale;
        face.lineGap = static_cast<float>(gap) * face.scale;
        for (char32_t code : AtlasCodePoints()) {
            const int glyph = stbtt_FindGlyphIndex(&info, static_cast<int>(code));
            // Index 0 means the font lacks the character. '?' is kept even then, because Find
            // falls back on it.
            if (glyph == 0 && code != U'?') {
                continue;
            }
            Cell c{f, code, 0, 0, 0, 0, nullptr};
            // Values fall by 128 / 6, about 21.3, per texel outwards: 3 texels outside the outline
            // is 64, and 6 reaches 0. A blank glyph such as the space returns null and leaves the
            // zero sizes set above, yet its advance is still stored.
            c.sdf = stbtt_GetGlyphSDF(&info, face.scale, glyph, kPadding, 128,
                                      128.0f / static_cast<float>(kPadding), &c.w, &c.h, &c.xoff,
                                      &c.yoff);
            int advance = 0, lsb = 0;
            stbtt_GetGlyphHMetrics(&info, glyph, &advance, &lsb);
            Glyph g;
            g.advance = static_cast<float>(advance) * face.scale;
            g.left = static_cast<float>(c.xoff);
            g.top = static_cast<float>(c.yoff);
            face.glyphs[code] = g;
            cells.push_back(c);
        }
    }
    // Shelf packing into a 1024-wide atlas, tallest cells first.
    std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) { return a.h > b.h; });
    width_ = 1024;
    int x = 0, y = 0, shelf = 0;
    std::vector<std::pair<int, int>> places(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        // A cell that would cross the right edge opens a new shelf below the tallest cell of the
        // current one. The added 1 leaves an empty texel between neighbours and between shelves.
        if (x + cells[i].w > width_) {
            x = 0;
            y += shelf + 1;
            shelf = 0;
        }
        places[i] = {x, y};
        x += cells[i].w + 1;
        shelf = std::max(shelf, cells[i].h);
    }
    height_ = 1;
    // Rounds the height up to a power of two: 300 rows needed become 512.
    while (height_ < y + shelf + 1) {
        height_ *= 2;
    }
    texels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
    for (size_t i = 0; i < cells.size(); ++i) {
        const Cell& c = cells[i];
        const auto [px, py] = places[i];
        for (int row = 0; row < c.h && c.sdf; ++row) {
            std::copy_n(c.sdf + row * c.w, c.w,
                        texels_.begin() + static_cast<std::ptrdiff_t>((py + row) * width_ + px));
        }
        // Face and code are carried in the cell, so the right glyph is found although sorting
        // changed the order.
        Glyph& g = metrics_[c.face].glyphs[c.code];
        g.x = static_cast<uint16_t>(px);
        g.y = static_cast<uint16_t>(py);
        g.width = static_cast<uint16_t>(c.w);
        g.height = static_cast<uint16_t>(c.h);
        if (c.sdf) {
            stbtt_FreeSDF(c.sdf, nullptr);
        }
    }
    return Ok();
}

const Glyph& FontAtlas::Find(FontFace face, char32_t codePoint) const {
    const auto& glyphs = metrics_[int(face)].glyphs;
    auto it = glyphs.find(codePoint);
    if (it == glyphs.end()) {
        it = glyphs.find(U'?');
    }
    static const Glyph none{};
    // The empty glyph is static so that the returned reference stays valid when even '?' is
    // absent.
    return it == glyphs.end() ? none : it->second;
}

float FontAtlas::Kerning(FontFace face, char32_t left, char32_t right) const {
    const Face& f = metrics_[int(face)];
    if (f.info.empty()) {
        return 0;
    }
    // The font itself is asked, in font units, so a character that Find shows as '?' is not kerned
    // as one.
    return static_cast<float>(stbtt_GetCodepointKernAdvance(&Info(f.info), static_cast<int>(left),
                                                            static_cast<int>(right))) *
           f.scale;
}

}  // namespace fd
