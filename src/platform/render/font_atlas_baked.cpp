// The atlas as the build bakes it: a few hundred kilobytes read in a millisecond, in place of the
// distance fields FreeType takes a good part of a second to render.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/core/byte_stream.h"
#include "platform/core/content_hash.h"
#include "platform/render/font_atlas.h"

namespace fd {

namespace {

constexpr char kMagic[4] = {'F', 'D', 'F', 'A'};
// Bumped whenever the layout below or the way glyphs are built changes.
constexpr uint32_t kVersion = 1;
// Unbake turns down any larger side, which also caps the texel count at 4096 * 4096 = 16777216.
constexpr int kMaxSide = 4096;

// Views the bytes in place without copying, so the vector must outlive the view and keep its
// storage.
std::string_view Bytes(const std::vector<uint8_t>& v) {
    return {reinterpret_cast<const char*>(v.data()), v.size()};
}

// What the atlas is built from: both fonts, the sizes, the code points and FreeType's version
// (its distance fields may differ between versions).
uint64_t SourceKey(const FontFile& regular, const FontFile& bold) {
    const auto& points = AtlasCodePoints();
    const uint32_t settings[] = {kVersion,
                                 static_cast<uint32_t>(FontAtlas::kPixelSize),
                                 static_cast<uint32_t>(FontAtlas::kPadding),
                                 FREETYPE_MAJOR,
                                 FREETYPE_MINOR,
                                 FREETYPE_PATCH};
    // Each hash is passed into the next, so the final key depends on the settings, the code points
    // and both fonts in this order. Reordering the steps changes the key, and bakes made before
    // are then turned down.
    uint64_t key =
        ContentHash(std::string_view(reinterpret_cast<const char*>(settings), sizeof settings));
    key = ContentHash(std::string_view(reinterpret_cast<const char*>(points.data()),
                                       points.size() * sizeof(char32_t)),
                      key);
    key = ContentHash(Bytes(regular.bytes), key);
    return ContentHash(Bytes(bold.bytes), key);
}

}  // namespace

// Writes the fields one after another with no tags or offsets, so Unbake has to read the same
// fields in the same order and widths. Change both together and raise kVersion, or an old bake
// would be read as the new layout.
std::string FontAtlas::Baked(const FontFile& regular, const FontFile& bold) const {
    std::string bytes;
    ByteWriter out(bytes);
    out.Append(std::string_view(kMagic, sizeof kMagic));
    out.Put(kVersion);
    out.Put(SourceKey(regular, bold));
    out.Put(static_cast<int32_t>(width_));
    out.Put(static_cast<int32_t>(height_));
    for (const Face& face : metrics_) {
        out.Put(face.scale);
        out.Put(face.ascent);
        out.Put(face.descent);
        out.Put(face.lineGap);
        // In code order, so the same atlas always bakes to the same bytes.
        std::vector<std::pair<char32_t, Glyph>> glyphs(face.glyphs.begin(), face.glyphs.end());
        std::sort(glyphs.begin(), glyphs.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        // The count goes ahead of its entries because it is how Unbake knows where the glyphs end
        // and the kerning begins.
        out.Put(static_cast<uint32_t>(glyphs.size()));
        for (const auto& [code, g] : glyphs) {
            out.Put(static_cast<uint32_t>(code));
            out.Put(g.x);
            out.Put(g.y);
            out.Put(g.width);
            out.Put(g.height);
            out.Put(g.left);
            out.Put(g.top);
            out.Put(g.advance);
        }
        // Sorted by pair key for the same reason as the glyphs: equal kerning has to give equal
        // bytes.
        std::vector<std::pair<uint64_t, float>> pairs(face.kerning.begin(), face.kerning.end());
        std::sort(pairs.begin(), pairs.end());
        out.Put(static_cast<uint32_t>(pairs.size()));
        for (const auto& [pair, value] : pairs) {
            out.Put(pair);
            out.Put(value);
        }
    }
    // No length is written for the texels: they come last, and Unbake works out their number as
    // width times height.
    out.Append(std::string_view(reinterpret_cast<const char*>(texels_.data()), texels_.size()));
    return bytes;
}

// Everything is read into locals and the members are set only after the last check, so a false
// return leaves the atlas as it was.
bool FontAtlas::Unbake(std::string_view baked, const FontFile& regular, const FontFile& bold) {
    ByteReader in(baked);
    std::string_view magic;
    uint32_t version = 0;
    uint64_t key = 0;
    int32_t width = 0, height = 0;
    // The tests run left to right and stop at the first failure, so the fonts are hashed only once
    // magic and version match. A bake made from other fonts or settings fails on the key.
    if (!in.Take(sizeof kMagic, magic) || magic != std::string_view(kMagic, sizeof kMagic) ||
        !in.Get(version) || version != kVersion || !in.Get(key) ||
        key != SourceKey(regular, bold) || !in.Get(width) || !in.Get(height) || width <= 0 ||
        height <= 0 || width > kMaxSide || height > kMaxSide) {
        return false;
    }
    Face faces[2];
    for (Face& face : faces) {
        uint32_t glyphCount = 0, pairCount = 0;
        if (!in.Get(face.scale) || !in.Get(face.ascent) || !in.Get(face.descent) ||
            !in.Get(face.lineGap) || !in.Get(glyphCount)) {
            return false;
        }
        for (uint32_t i = 0; i < glyphCount; ++i) {
            uint32_t code = 0;
            Glyph g;
            // A glyph reaching past the right or bottom edge fails the whole bake: in a width of
            // 512, x 500 with width 12 fits and width 13 does not.
            if (!in.Get(code) || !in.Get(g.x) || !in.Get(g.y) || !in.Get(g.width) ||
                !in.Get(g.height) || !in.Get(g.left) || !in.Get(g.top) || !in.Get(g.advance) ||
                g.x + g.width > width || g.y + g.height > height) {
                return false;
            }
            face.glyphs[code] = g;
        }
        if (!in.Get(pairCount)) {
            return false;
        }
        for (uint32_t i = 0; i < pairCount; ++i) {
            uint64_t pair = 0;
            float value = 0;
            if (!in.Get(pair) || !in.Get(value)) {
                return false;
            }
            face.kerning[pair] = value;
        }
    }
    const size_t texelCount = static_cast<size_t>(width) * static_cast<size_t>(height);
    std::string_view texels;
    // What is left must be exactly the texels: a 512 by 256 atlas needs 131072 bytes, and one more
    // or one fewer is refused.
    if (in.left() != texelCount || !in.Take(texelCount, texels)) {
        return false;
    }
    width_ = width;
    height_ = height;
    metrics_[0] = std::move(faces[0]);
    metrics_[1] = std::move(faces[1]);
    // Copies the texels, so the atlas does not depend on the caller's buffer after this returns.
    texels_.assign(reinterpret_cast<const uint8_t*>(texels.data()),
                   reinterpret_cast<const uint8_t*>(texels.data()) + texelCount);
    return true;
}

}  // namespace fd
