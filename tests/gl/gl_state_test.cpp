// The stages each pass declares are what GL has after any order of passes, though only the
// changes are sent; and the shaders' shared parts go in where they are included.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/gl/gl_context.h"
#include "platform/render/gl/pass_state.h"
#include "platform/render/gl/shader_sources.h"

namespace fd::gl {

namespace {

// Checks the state cache against GL itself: after each Apply, Query must give back the declared
// pass, whatever pass came before. The shader tests below need no context; they run ExpandIncludes
// first on a small made-up table of sources, where results and errors can be compared word for
// word, then on every embedded shader.
TEST(GlState, EveryOrderOfPassesLeavesGlAsTheLastDeclared) {
    auto context = GlContext::CreateOffscreen(64, 64);
    if (!context) {
        GTEST_SKIP() << "no GL context: " << context.error();
    }
    const PassState cullOnly{false, false, Blend::None, true};
    const PassState premultipliedWithDepth{true, true, Blend::Premultiplied, false};
    const struct {
        const char* label;
        std::vector<PassState> passes;
    } cases[] = {
        {"a frame: world, sky, shadows, glow, UI",
         {kOpaquePass, kSkyPass, kSeeThroughPass, kSeeThroughPass, kUiPass}},
        {"the next frame starts where the UI left off", {kUiPass, kOpaquePass, kUiPass}},
        // Blending off and on again with the other function: the function must still change.
        {"blend functions across a pass without blending",
         {kSeeThroughPass, kOpaquePass, kUiPass, kUiIdPass, kSeeThroughPass}},
        {"blend functions back to back", {kUiPass, kSeeThroughPass, premultipliedWithDepth}},
        {"the ID passes", {kOpaquePass, kGlowIdPass, kUiIdPass, kOpaquePass}},
        {"one stage at a time", {cullOnly, PassState{}, cullOnly, kSkyPass}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The cache is new for each case but the GL context is shared, and still holds kUiPass
        // from the case before. Reset therefore has to bring GL itself to the defaults, which the
        // first query proves.
        GlState state;
        state.Reset();
        EXPECT_EQ(GlState::Query(), PassState{});
        for (size_t i = 0; i < c.passes.size(); ++i) {
            state.Apply(c.passes[i]);
            // Querying after every pass, not just the last, shows which change of pass went wrong.
            EXPECT_EQ(GlState::Query(), c.passes[i]) << "after pass " << i;
        }
        // A depth clear needs writes on; the next pass declares its own again.
        state.AllowDepthWrite();
        EXPECT_TRUE(GlState::Query().depthWrite);
        // Apply has to take the AllowDepthWrite call into account. The first case ends in kUiPass
        // and applies it again here, so comparing with the last declared pass alone would find
        // nothing to send.
        state.Apply(kUiPass);
        EXPECT_EQ(GlState::Query(), kUiPass);
    }
}

TEST(ShaderIncludes, GoInPlaceOrNameTheMissingFile) {
    const std::vector<ShaderSource> files = {
        {"maths.glsl", "float Twice(float x) { return x * 2.0; }\n"},
        {"a.frag",
         "#version 300 es\nprecision highp float;\n#include \"maths.glsl\"\nvoid main() {}\n"},
        {"missing.frag", "#version 300 es\n#include \"nowhere.glsl\"\n"},
        {"unclosed.frag", "#version 300 es\n#include \"maths.glsl\n"},
        {"last.frag", "void main() {}\n#include \"maths.glsl\""},
    };
    Expected<std::string> a = ExpandIncludes(files[1], files);
    ASSERT_TRUE(a) << a.error();
    // The included text takes the place of the whole directive line: its own line end is the only
    // one left, with no blank line before main.
    EXPECT_EQ(*a,
              "#version 300 es\nprecision highp float;\nfloat Twice(float x) { return x * 2.0; "
              "}\nvoid main() {}\n");
    Expected<std::string> last = ExpandIncludes(files[4], files);
    ASSERT_TRUE(last) << last.error();
    // A directive on the last line, with no line end after it, must still be found.
    EXPECT_EQ(*last, "void main() {}\nfloat Twice(float x) { return x * 2.0; }\n");

    Expected<std::string> missing = ExpandIncludes(files[2], files);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error(), "missing.frag includes \"nowhere.glsl\", which is no shader file");
    // maths.glsl is in the table, so it is the missing closing quote that must be refused here.
    EXPECT_FALSE(ExpandIncludes(files[3], files));
}

TEST(ShaderIncludes, EveryEmbeddedShaderExpandsFully) {
    // The full list is passed as the lookup table too, so an include can name any embedded source,
    // wherever it stands in the list.
    for (const ShaderSource& source : ShaderSources()) {
        Expected<std::string> text = ExpandIncludes(source, ShaderSources());
        ASSERT_TRUE(text) << text.error();
        // Included parts include nothing themselves.
        EXPECT_EQ(text->find("#include"), std::string::npos) << source.name;
    }
}

}  // namespace

}  // namespace fd::gl
