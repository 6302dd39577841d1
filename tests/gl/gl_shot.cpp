/*
 * Plays a scenario in a headless game host, then draws the state it ended in with an offscreen
 * renderer and hands the pixels to the tests. GlShot holds the host and the renderer together;
 * PixelAt projects through the view of the last rendered frame, so Render has to come first.
 * MatchesGolden needs no GL: it works on a pixel buffer and a PNG, and either rewrites the golden
 * or counts the pixels that differ.
 */
#include "gl/gl_shot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "app/driver/scenario.h"
#include "app/driver/scenario_runner.h"
#include "app/window/offscreen_probe.h"
#include "platform/render/camera_view.h"
#include "platform/render/png_file.h"

namespace fd::test {

namespace {

const std::filesystem::path kGlTests = std::filesystem::path(FD_TEST_FIXTURES).parent_path() / "gl";

}  // namespace

GlShot::GlShot(const std::string& scenario, int width, int height, const SafeInsets& safeArea)
    : width_(width), height_(height) {
    app::CommonOptions options;
    options.dataDir = data_.path();
    options.logLevel = "warn";
    host_ = std::make_unique<app::GameHost>(options, /*logToConsole=*/false);
    // Size and safe area are set before the scenario runs, so that its steps already meet the
    // screen that is rendered later.
    host_->SetScreenSize(width, height);
    host_->SetSafeArea(safeArea);
    const auto file = kGlTests / "scenarios" / (scenario + ".scenario");
    std::ostringstream out;
    driver::ScenarioRunner runner(*host_, out,
                                  [=] { return app::MakeOffscreenProbe(width, height); });
    runner.Run(driver::LoadScenarioFile(file), file.string());
    EXPECT_EQ(runner.failed(), 0) << out.str();
    // On failure renderer_ stays null, which is what ok() reports; Render, frame and ui all
    // dereference it, so tests assert ok() first.
    auto made = app::OffscreenRenderer::Create(width, height);
    EXPECT_TRUE(made.ok()) << made.error();
    if (made) {
        renderer_ = std::move(*made);
    }
}

std::vector<uint8_t> GlShot::Render() {
    renderer_->Render(host_->process());
    return renderer_->ReadPixels();
}

bool GlShot::PixelAt(const std::vector<uint8_t>& pixels, Vec3 world, uint8_t rgba[4]) const {
    const auto p =
        WorldToScreen(frame().view, world, static_cast<float>(width_), static_cast<float>(height_));
    // The range is checked on the floats, before the casts: -0.5 would be cut to 0 and pass for a
    // pixel on the edge.
    if (!p || p->x < 0 || p->y < 0 || p->x >= static_cast<float>(width_) ||
        p->y >= static_cast<float>(height_)) {
        return false;
    }
    const size_t i =
        (static_cast<size_t>(p->y) * static_cast<size_t>(width_) + static_cast<size_t>(p->x)) * 4;
    std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(i), 4, rgba);
    return true;
}

bool MatchesGolden(const std::string& name, int width, int height,
                   const std::vector<uint8_t>& pixels, std::string& why) {
    const auto golden = kGlTests / "golden" / (name + ".png");
    // Only the first character counts: unset, empty or "0" compares as usual.
    if (const char* update = std::getenv("FD_UPDATE_GOLDENS"); update && *update == '1') {
        if (auto written = WritePng(golden, width, height, pixels); !written) {
            why = written.error();
            return false;
        }
        return true;
    }
    int gw = 0, gh = 0;
    std::vector<uint8_t> expected;
    if (auto read = ReadPng(golden, gw, gh, expected); !read) {
        why = read.error() + " (make it with FD_UPDATE_GOLDENS=1)";
        return false;
    }
    // Must come before the loop, which uses one index for both buffers.
    if (gw != width || gh != height) {
        why = "golden " + golden.string() + " is " + std::to_string(gw) + "x" + std::to_string(gh);
        return false;
    }
    size_t differing = 0;
    std::vector<uint8_t> diff(pixels.size());
    for (size_t i = 0; i < pixels.size(); i += 4) {
        int worst = 0;
        for (size_t c = 0; c < 3; ++c) {
            // The worst colour channel decides and alpha is ignored: 100 against 132 is still
            // equal, 100 against 133 differs.
            worst = std::max(worst, std::abs(int(pixels[i + c]) - int(expected[i + c])));
        }
        // Dividing the sum of three channels by 6 gives half their mean, at most 127, so the red
        // marks stand out.
        const auto grey = static_cast<uint8_t>((pixels[i] + pixels[i + 1] + pixels[i + 2]) / 6);
        const bool differs = worst > 32;
        differing += differs ? 1 : 0;
        diff[i] = differs ? 255 : grey;
        diff[i + 1] = differs ? 0 : grey;
        diff[i + 2] = differs ? 0 : grey;
        diff[i + 3] = 255;
    }
    // At 640x360, 4607 differing pixels of 230400 still pass; 4608 are exactly 2% and fail.
    const double share = static_cast<double>(differing) / (static_cast<double>(width) * height);
    if (share < 0.02) {
        return true;
    }
    const auto out = std::filesystem::current_path() / (name + ".diff.png");
    const auto actual = std::filesystem::current_path() / (name + ".actual.png");
    // The pictures only help to see the difference; the failure says it either way.
    static_cast<void>(WritePng(out, width, height, diff));
    static_cast<void>(WritePng(actual, width, height, pixels));
    std::ostringstream s;
    s << name << ": " << share * 100 << "% of pixels differ from " << golden.string()
      << "; diff in " << out.string() << ", picture in " << actual.string();
    why = s.str();
    return false;
}

}  // namespace fd::test
