#pragma once
// Glyphs as signed distances in one single-channel atlas, from DejaVu Sans (regular and bold) by
// FreeType. A distance field stays sharp at any scale and gives outlines and shadows for free
// in the shader. The build bakes it beside the program; a window or screenshot builds it only
// when that baked atlas was made from other fonts or is missing.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/expected.h"

namespace fd {

enum class FontFace : uint8_t { Regular = 0, Bold = 1 };

/// A font file's bytes and the name its errors show.
struct FontFile {
    std::string name;
    std::vector<uint8_t> bytes;
};

struct Glyph {
    // Atlas cell in texels.
    uint16_t x = 0, y = 0, width = 0, height = 0;
    // Placement at the atlas's pixel size: offset of the cell's top left from the pen on the
    // baseline (y down), and the pen's advance.
    float left = 0, top = 0, advance = 0;
};

class FontAtlas {
public:
    /// The size glyphs are rasterised at, in pixels per em.
    static constexpr float kPixelSize = 40;
    /// Texels of distance either side of the outline the field spans.
    static constexpr int kPadding = 6;

    /// Loads both faces from `fontFolder` (DejaVuSans.ttf and DejaVuSans-Bold.ttf) and builds the
    /// atlas; a missing or damaged font is an error naming the file.
    [[nodiscard]] Expected<void> Build(const std::filesystem::path& fontFolder);
    /// Builds the atlas from the two faces' bytes (the font fuzzer's way in).
    [[nodiscard]] Expected<void> Build(const FontFile& regular, const FontFile& bold);
    /// As Build(fontFolder), but takes the atlas from `bakedFile` when that was baked from these
    /// very fonts at these sizes; a missing, stale or damaged file only costs the time to build.
    [[nodiscard]] Expected<void> Load(const std::filesystem::path& fontFolder,
                                      const std::filesystem::path& bakedFile);
    /// The built atlas as a baked file holds it, tied to the fonts it was built from.
    std::string Baked(const FontFile& regular, const FontFile& bold) const;
    /// Takes the atlas from baked bytes made from these fonts; false (and the atlas unchanged)
    /// when they were made from others or are damaged.
    bool Unbake(std::string_view baked, const FontFile& regular, const FontFile& bold);
    /// Reads DejaVuSans.ttf and DejaVuSans-Bold.ttf from `fontFolder`.
    [[nodiscard]] static Expected<void> ReadFonts(const std::filesystem::path& fontFolder,
                                                  FontFile& regular, FontFile& bold);

    /// The glyph for a code point, or the one for '?' when the font has none.
    const Glyph& Find(FontFace face, char32_t codePoint) const;
    /// Pen advance between two glyphs beyond their own advances (kerning), at kPixelSize.
    float Kerning(FontFace face, char32_t left, char32_t right) const;
    /// Ascent and descent (positive, below the baseline) and line gap, at kPixelSize.
    float ascent(FontFace face) const { return metrics_[int(face)].ascent; }
    float descent(FontFace face) const { return metrics_[int(face)].descent; }
    float lineGap(FontFace face) const { return metrics_[int(face)].lineGap; }

    int width() const { return width_; }
    int height() const { return height_; }
    /// Distance texels, 128 on the outline, more inside.
    const std::vector<uint8_t>& texels() const { return texels_; }

private:
    struct Face {
        float scale = 0, ascent = 0, descent = 0, lineGap = 0;
        std::unordered_map<char32_t, Glyph> glyphs;
        // By (left << 32 | right), the pairs whose kerning is not 0.
        std::unordered_map<uint64_t, float> kerning;
    };
    Face metrics_[2];
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> texels_;
};

/// The code points the atlas holds: printable ASCII, Latin-1 and the punctuation and symbols the
/// game's texts use.
const std::vector<char32_t>& AtlasCodePoints();

/// Decodes UTF-8; bad bytes come out as U+FFFD.
std::u32string DecodeUtf8(const std::string& text);

}  // namespace fd
