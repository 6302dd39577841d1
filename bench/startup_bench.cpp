// What a window or a screenshot pays before its first frame for the text: building the
// distance-field atlas from the fonts, against reading the atlas the build baked.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "app/window/offscreen_renderer.h"
#include "platform/render/font_atlas.h"
#include "support/bench_world.h"

namespace fd::bench {

namespace {

void BM_FontAtlasBuild(benchmark::State& state) {
    for (auto _ : state) {
        FontAtlas atlas;
        if (!atlas.Build(app::FontFolder())) {
            state.SkipWithError("no fonts");
            return;
        }
        benchmark::DoNotOptimize(atlas.texels().data());
    }
}
BENCHMARK(BM_FontAtlasBuild)->Unit(benchmark::kMillisecond);

// The fonts are still read: the baked atlas is used only when it was made from them.
void BM_FontAtlasLoadBaked(benchmark::State& state) {
    FontFile regular, bold;
    FontAtlas built;
    if (!FontAtlas::ReadFonts(app::FontFolder(), regular, bold) || !built.Build(regular, bold)) {
        state.SkipWithError("no fonts");
        return;
    }
    TempData folder;
    const std::filesystem::path file = folder.path() / "font_atlas.bin";
    {
        const std::string bytes = built.Baked(regular, bold);
        std::ofstream(file, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    for (auto _ : state) {
        FontAtlas atlas;
        if (!atlas.Load(app::FontFolder(), file)) {
            state.SkipWithError("cannot load");
            return;
        }
        benchmark::DoNotOptimize(atlas.texels().data());
    }
}
BENCHMARK(BM_FontAtlasLoadBaked)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace fd::bench
