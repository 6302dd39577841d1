// The font atlas the build bakes: read back it is the atlas FreeType builds, and it is only used
// for the fonts and sizes it was built from.

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "app/window/offscreen_renderer.h"
#include "platform/render/font_atlas.h"
#include "support/test_game.h"

namespace fd::test {
namespace {

// Building takes most of a second: once for every case.
class BakedFontAtlas : public ::testing::Test {
protected:
    // Runs once before the first case, and the cases share what it leaves in fonts_. The order
    // matters: the font files are read, the atlas is built from them, and Baked is handed that
    // same pair, because Unbake later accepts the bytes only together with those fonts.
    static void SetUpTestSuite() {
        fonts_ = new Fonts();
        ASSERT_TRUE(FontAtlas::ReadFonts(app::FontFolder(), fonts_->regular, fonts_->bold));
        ASSERT_TRUE(fonts_->built.Build(fonts_->regular, fonts_->bold));
        fonts_->baked = fonts_->built.Baked(fonts_->regular, fonts_->bold);
    }
    static void TearDownTestSuite() {
        delete fonts_;
        fonts_ = nullptr;
    }

    // Floats are compared exactly, since a baked atlas must give back the very values that were
    // built. The size checks are ASSERTs, which end this helper early but not the case that called
    // it.
    static void ExpectSameAtlas(const FontAtlas& got, const FontAtlas& want) {
        ASSERT_EQ(got.width(), want.width());
        ASSERT_EQ(got.height(), want.height());
        EXPECT_TRUE(got.texels() == want.texels());
        for (FontFace face : {FontFace::Regular, FontFace::Bold}) {
            EXPECT_EQ(got.ascent(face), want.ascent(face));
            EXPECT_EQ(got.descent(face), want.descent(face));
            EXPECT_EQ(got.lineGap(face), want.lineGap(face));
            for (char32_t c : AtlasCodePoints()) {
                const Glyph& a = got.Find(face, c);
                const Glyph& b = want.Find(face, c);
                EXPECT_EQ(std::tie(a.x, a.y, a.width, a.height),
                          std::tie(b.x, b.y, b.width, b.height))
                    << int(c);
                EXPECT_EQ(std::tie(a.left, a.top, a.advance), std::tie(b.left, b.top, b.advance))
                    << int(c);
            }
            // The literal's closing zero is an element too, so each loop takes 10 code points and
            // 100 pairs are compared per face.
            for (char32_t l : U"AVTaoy.,W") {
                for (char32_t r : U"AVTaoy.,W") {
                    EXPECT_EQ(got.Kerning(face, l, r), want.Kerning(face, l, r));
                }
            }
        }
    }

    struct Fonts {
        FontFile regular, bold;
        FontAtlas built;
        std::string baked;
    };
    static Fonts* fonts_;
};

BakedFontAtlas::Fonts* BakedFontAtlas::fonts_ = nullptr;

TEST_F(BakedFontAtlas, ReadsBackTheAtlasFreeTypeBuilds) {
    FontAtlas atlas;
    ASSERT_TRUE(atlas.Unbake(fonts_->baked, fonts_->regular, fonts_->bold));
    ExpectSameAtlas(atlas, fonts_->built);
    // Guards the comparison above: if no kerning were read at all, both atlases would answer zero
    // and still agree.
    EXPECT_NE(fonts_->built.Kerning(FontFace::Regular, U'A', U'V'), 0.0f);
}

TEST_F(BakedFontAtlas, IsRefusedForOtherFontsAndWhenDamaged) {
    // One atlas goes through every refusal below, so the width check at the end covers them all.
    FontAtlas atlas;
    // The faces swapped: other fonts than it was built from.
    EXPECT_FALSE(atlas.Unbake(fonts_->baked, fonts_->bold, fonts_->regular));
    FontFile edited = fonts_->regular;
    // One flipped bit leaves the length unchanged, so the refusal has to come from the font's
    // contents.
    edited.bytes[edited.bytes.size() / 2] ^= 1;
    EXPECT_FALSE(atlas.Unbake(fonts_->baked, edited, fonts_->bold));
    // Cut short anywhere, or one byte longer.
    for (size_t n = 0; n < fonts_->baked.size(); n += 1 + n / 3) {
        // The lengths tried are 0, 1, 2, 3, 5, 7, 10, 14 and so on: close together at the start,
        // then growing by about a third.
        EXPECT_FALSE(atlas.Unbake(std::string_view(fonts_->baked).substr(0, n), fonts_->regular,
                                  fonts_->bold))
            << n;
    }
    EXPECT_FALSE(atlas.Unbake(fonts_->baked + "x", fonts_->regular, fonts_->bold));
    // A refused file leaves the atlas as it was.
    EXPECT_EQ(atlas.width(), 0);
}

TEST_F(BakedFontAtlas, LoadBuildsTheAtlasWhenTheBakedFileIsMissingOrStale) {
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "font_atlas.bin";
    {
        FontAtlas missing;
        ASSERT_TRUE(missing.Load(app::FontFolder(), file));
        ExpectSameAtlas(missing, fonts_->built);
    }
    {
        // Baked for other fonts, but holding other glyphs: used, it would show.
        FontAtlas other;
        // Built and baked with the same swapped pair, so the file is whole and consistent in
        // itself; only the fonts it belongs to rule it out.
        ASSERT_TRUE(other.Build(fonts_->bold, fonts_->regular));
        const std::string stale = other.Baked(fonts_->bold, fonts_->regular);
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // Load opens it.
        std::ofstream(file, std::ios::binary) << stale;
        FontAtlas atlas;
        ASSERT_TRUE(atlas.Load(app::FontFolder(), file));
        ExpectSameAtlas(atlas, fonts_->built);
    }
    {
        FontAtlas fonts;
        // The stale file still lies at that path, yet Load fails when the fonts themselves can't
        // be read.
        EXPECT_FALSE(fonts.Load(folder.path() / "no-fonts", file));
    }
}

TEST_F(BakedFontAtlas, TheBuildBakedItFromTheGamesFonts) {
    const std::filesystem::path baked =
        std::filesystem::path(FD_FAMILYDAY_EXE).parent_path() / "baked" / "font_atlas.bin";
    std::ifstream in(baked, std::ios::binary);
    // A file that can't be opened gives an empty string, which Unbake refuses, and the failure
    // then prints the path.
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    FontAtlas atlas;
    ASSERT_TRUE(atlas.Unbake(bytes, fonts_->regular, fonts_->bold)) << baked;
    ExpectSameAtlas(atlas, fonts_->built);
}

}  // namespace
}  // namespace fd::test
