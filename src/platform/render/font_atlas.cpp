/*
 * Turns two font files into one texture of distance-field glyphs and answers lookups of glyph
 * placement and kerning. Load reads the fonts, tries the baked atlas against them and otherwise
 * builds. Build works in two passes: it first renders the glyphs of both faces into separate cells
 * while filling metrics_, then packs the cells and writes their places back into the same glyph
 * entries. Find and Kerning only read metrics_, so they need a Build or Load that succeeded first.
 */
#include "platform/render/font_atlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

namespace fd {

namespace {

// An empty file counts as unreadable, so callers have at least one byte after a true result.
bool ReadFile(const std::filesystem::path& path, std::vector<uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !out.empty();
}

}  // namespace

// The list is made once, on the first call, and shared from then on.
const std::vector<char32_t>& AtlasCodePoints() {
    static const std::vector<char32_t> points = [] {
        std::vector<char32_t> p;
        for (char32_t c = 32; c < 127; ++c) {
            p.push_back(c);
        }
        // Starting at 160 leaves out the control codes from 127 to 159.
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

// A bad sequence costs one U+FFFD and one byte, then decoding starts afresh at the next byte, so
// the loop moves on even in broken text.
std::u32string DecodeUtf8(const std::string& text) {
    std::u32string out;
    size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits tell how many bytes follow: 0xE2 >> 4 is 14, so two follow. The
        // value 4 marks a byte that cannot start a character, such as a stray continuation byte.
        const size_t extra = b < 0x80         ? 0
                             : (b >> 5) == 6  ? 1
                             : (b >> 4) == 14 ? 2
                             : (b >> 3) == 30 ? 3
                                              : 4;
        // The last byte needed must lie inside the text. The added 1 keeps a plain ASCII byte at
        // the very end from being taken for a cut-off sequence.
        if (extra == 4 || i + extra >= text.size() + (extra == 0 ? 1 : 0)) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload, and each further byte adds six bits: E2 82 AC
        // gives 2, then 0x82, then 0x20AC, the euro sign.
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
            // Only the lead byte is passed over, because the byte that broke the sequence may
            // start a character: C3 41 becomes U+FFFD followed by A.
            ++i;
            continue;
        }
        out.push_back(c);
        i += extra + 1;
    }
    return out;
}

namespace {

// A glyph wider or taller than this many em is no glyph of a sound font.
constexpr float kMaxGlyphEm = 4;

// One rendered glyph waiting to be packed. It owns a copy of its texels because FreeType reuses
// the glyph slot at the next load; face and code lead back to its entry in metrics_.
struct Cell {
    int face;
    char32_t code;
    int w, h;
    std::vector<uint8_t> sdf;
};

// FreeType's own texts for its errors, as its documentation builds them.
const char* FreeTypeErrorText(FT_Error error) {
#undef FTERRORS_H_
// These macros make FreeType's error list expand into a switch with one case per error. The
// header's include guard is undefined first, since the header has already been read once through
// the main FreeType header.
#define FT_ERRORDEF(e, v, s) \
    case v:                  \
        return s;
#define FT_ERROR_START_LIST switch (error) {
#define FT_ERROR_END_LIST }
#include FT_ERRORS_H
    return nullptr;
}

std::string FreeTypeError(FT_Error error) {
    const char* text = FreeTypeErrorText(error);
    return text != nullptr ? text : "error " + std::to_string(error);
}

// Must outlive each OpenFace made from it, since closing the library also frees its faces. Build
// declares it before the loop, so this holds on early returns too.
struct Library {
    FT_Library lib = nullptr;
    ~Library() {
        if (lib != nullptr) {
            FT_Done_FreeType(lib);
        }
    }
};

struct OpenFace {
    FT_Face face = nullptr;
    ~OpenFace() {
        if (face != nullptr) {
            FT_Done_Face(face);
        }
    }
};

// The order counts: A then V gives 0x0000004100000056, and V then A is a different key.
uint64_t PairKey(char32_t left, char32_t right) {
    return (static_cast<uint64_t>(left) << 32) | right;
}

}  // namespace

// FreeType reads the fonts: it is made for fonts from anywhere and checks every table, so a
// damaged file is an error here, never a crash.
Expected<void> FontAtlas::ReadFonts(const std::filesystem::path& fontFolder, FontFile& regular,
                                    FontFile& bold) {
    const char* files[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};
    FontFile* fonts[] = {&regular, &bold};
    for (int f = 0; f < 2; ++f) {
        fonts[f]->name = (fontFolder / files[f]).string();
        if (!ReadFile(fonts[f]->name, fonts[f]->bytes)) {
            return Fail("cannot read the font " + fonts[f]->name);
        }
    }
    return Ok();
}

Expected<void> FontAtlas::Build(const std::filesystem::path& fontFolder) {
    FontFile regular, bold;
    if (auto read = ReadFonts(fontFolder, regular, bold); !read) {
        return read;
    }
    return Build(regular, bold);
}

Expected<void> FontAtlas::Load(const std::filesystem::path& fontFolder,
                               const std::filesystem::path& bakedFile) {
    FontFile regular, bold;
    if (auto read = ReadFonts(fontFolder, regular, bold); !read) {
        return read;
    }
    std::vector<uint8_t> baked;
    // The fonts are read before this because Unbake compares the baked bytes with them. An empty
    // path, an unreadable file or a refused one all lead on to Build.
    if (!bakedFile.empty() && ReadFile(bakedFile, baked) &&
        Unbake(std::string_view(reinterpret_cast<const char*>(baked.data()), baked.size()), regular,
               bold)) {
        return Ok();
    }
    return Build(regular, bold);
}

Expected<void> FontAtlas::Build(const FontFile& regular, const FontFile& bold) {
    const FontFile* fonts[] = {&regular, &bold};
    Library library;
    if (const FT_Error e = FT_Init_FreeType(&library.lib)) {
        return Fail("cannot start FreeType: " + FreeTypeError(e));
    }
    // The spread has to be set before any glyph is rendered; it also widens each cell by that many
    // texels on every side.
    FT_Int spread = kPadding;
    if (const FT_Error e = FT_Property_Set(library.lib, "sdf", "spread", &spread)) {
        return Fail("FreeType has no distance-field renderer: " + FreeTypeError(e));
    }
    std::vector<Cell> cells;
    for (int f = 0; f < 2; ++f) {
        Face& face = metrics_[f];
        const std::vector<uint8_t>& ttf = fonts[f]->bytes;
        const auto damaged = [name = fonts[f]->name](const std::string& why) {
            return Fail("the font " + name + " is damaged: " + why);
        };
        OpenFace open;
        // FreeType reads from these bytes without copying them, so they must stay in place until
        // the face is closed at the end of this turn of the loop.
        if (const FT_Error e = FT_New_Memory_Face(
                library.lib, ttf.data(), static_cast<FT_Long>(ttf.size()), 0, &open.face)) {
            return damaged(FreeTypeError(e));
        }
        FT_Face ft = open.face;
        if (!FT_IS_SCALABLE(ft) || ft->units_per_EM == 0) {
            return damaged("it has no outlines");
        }
        if (const FT_Error e = FT_Set_Pixel_Sizes(ft, 0, static_cast<FT_UInt>(kPixelSize))) {
            return damaged(FreeTypeError(e));
        }
        // Pixels per font unit: with 2048 units per em it is 40 / 2048, about 0.0195, so an
        // ascender of 1900 units becomes about 37.1 pixels.
        face.scale = kPixelSize / static_cast<float>(ft->units_per_EM);
        face.ascent = static_cast<float>(ft->ascender) * face.scale;
        face.descent = static_cast<float>(-ft->descender) * face.scale;
        // FreeType's height runs from baseline to baseline and its descender is negative, so what
        // remains is the space between two lines.
        face.lineGap = static_cast<float>(ft->height - ft->ascender + ft->descender) * face.scale;
        std::vector<std::pair<char32_t, FT_UInt>> indices;
        for (char32_t code : AtlasCodePoints()) {
            const FT_UInt glyph = FT_Get_Char_Index(ft, code);
            // Index 0 is the font's missing-glyph shape. Such codes are left out so that Find
            // falls back to '?', which is itself kept in any case so that the fallback exists.
            if (glyph == 0 && code != U'?') {
                continue;
            }
            indices.emplace_back(code, glyph);
            if (const FT_Error e =
                    FT_Load_Glyph(ft, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
                return damaged("glyph " + std::to_string(glyph) + ": " + FreeTypeError(e));
            }
            FT_GlyphSlot slot = ft->glyph;
            FT_BBox box{};
            FT_Outline_Get_CBox(&slot->outline, &box);
            // Outline sizes are in 1/64 pixel, so the limit is 4 * 40 * 64 = 10240, or 160 pixels.
            // It is checked before rendering, which would otherwise allocate a bitmap of whatever
            // size the font asks for.
            const float limit = kMaxGlyphEm * kPixelSize * 64;
            if (slot->format != FT_GLYPH_FORMAT_OUTLINE ||
                static_cast<float>(box.xMax - box.xMin) > limit ||
                static_cast<float>(box.yMax - box.yMin) > limit) {
                return damaged("glyph " + std::to_string(glyph) + " is no outline of a sane size");
            }
            Cell c{f, code, 0, 0, {}};
            Glyph g;
            // The linear advance is 16.16 fixed point and not rounded to whole pixels.
            g.advance = static_cast<float>(slot->linearHoriAdvance) / 65536.0f;
            // A blank such as the space has no outline to render, but still gets an entry with its
            // advance and an empty cell.
            if (slot->outline.n_points > 0) {
                if (const FT_Error e = FT_Render_Glyph(slot, FT_RENDER_MODE_SDF)) {
                    return damaged("glyph " + std::to_string(glyph) + ": " + FreeTypeError(e));
                }
                const FT_Bitmap& bitmap = slot->bitmap;
                c.w = static_cast<int>(bitmap.width);
                c.h = static_cast<int>(bitmap.rows);
                c.sdf.resize(static_cast<size_t>(c.w) * static_cast<size_t>(c.h));
                // Rows are copied one at a time because the bitmap's pitch may differ from its
                // width, while the cell is packed tightly.
                for (int row = 0; row < c.h; ++row) {
                    std::copy_n(bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch,
                                c.w, c.sdf.begin() + static_cast<std::ptrdiff_t>(row) * c.w);
                }
                g.left = static_cast<float>(slot->bitmap_left);
                // FreeType measures the top upwards from the baseline and Glyph downwards, hence
                // the sign: 30 above becomes -30.
                g.top = static_cast<float>(-slot->bitmap_top);
            }
            face.glyphs[code] = g;
            cells.push_back(std::move(c));
        }
        // Kerning between every two glyphs the atlas holds, read now so the font can close.
        face.kerning.clear();
        if (FT_HAS_KERNING(ft)) {
            for (const auto& [left, leftGlyph] : indices) {
                for (const auto& [right, rightGlyph] : indices) {
                    FT_Vector v{};
                    // Glyph indices ask the font, but code points form the key, as callers know
                    // only those. Unscaled values avoid rounding to the pixel grid: -150 units at
                    // 0.0195 give about -2.9 pixels.
                    if (FT_Get_Kerning(ft, leftGlyph, rightGlyph, FT_KERNING_UNSCALED, &v) == 0 &&
                        v.x != 0) {
                        face.kerning[PairKey(left, right)] = static_cast<float>(v.x) * face.scale;
                    }
                }
            }
        }
    }
    // Shelf packing into a 1024-wide atlas, tallest cells first.
    std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) { return a.h > b.h; });
    width_ = 1024;
    int x = 0, y = 0, shelf = 0;
    std::vector<std::pair<int, int>> places(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        // A cell that does not fit starts a new shelf below the tallest cell of the last one, plus
        // a texel of gap: after a shelf 50 high at y = 0 the next begins at 51.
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
    // The height grows to a power of two, so 300 rows take 512.
    while (height_ < y + shelf + 1) {
        height_ *= 2;
    }
    // Zero is the farthest outside an outline, so gaps and unused space draw as empty.
    texels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
    for (size_t i = 0; i < cells.size(); ++i) {
        const Cell& c = cells[i];
        const auto [px, py] = places[i];
        for (int row = 0; row < c.h; ++row) {
            std::copy_n(c.sdf.begin() + static_cast<std::ptrdiff_t>(row) * c.w, c.w,
                        texels_.begin() + static_cast<std::ptrdiff_t>((py + row) * width_ + px));
        }
        // The entry exists since the first pass; only its cell could not be known until the
        // packing was done.
        Glyph& g = metrics_[c.face].glyphs[c.code];
        g.x = static_cast<uint16_t>(px);
        g.y = static_cast<uint16_t>(py);
        g.width = static_cast<uint16_t>(c.w);
        g.height = static_cast<uint16_t>(c.h);
    }
    return Ok();
}

const Glyph& FontAtlas::Find(FontFace face, char32_t codePoint) const {
    const auto& glyphs = metrics_[int(face)].glyphs;
    auto it = glyphs.find(codePoint);
    if (it == glyphs.end()) {
        it = glyphs.find(U'?');
    }
    // Static because the result is a reference; it serves a face with no glyphs at all, such as
    // before a build.
    static const Glyph none{};
    return it == glyphs.end() ? none : it->second;
}

float FontAtlas::Kerning(FontFace face, char32_t left, char32_t right) const {
    const auto& pairs = metrics_[int(face)].kerning;
    const auto it = pairs.find(PairKey(left, right));
    // Pairs without kerning were never stored, so a missing key means 0.
    return it == pairs.end() ? 0.0f : it->second;
}

}  // namespace fd
