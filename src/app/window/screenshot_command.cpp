/*
 * Plays a scenario, or the first scene for one frame, and writes the state it ends in as a PNG,
 * with an optional second picture of object ids and its legend. The size and the output paths are
 * checked before the game starts, so bad arguments fail early. The game then runs to its end under
 * RunGuarded, and only after that is the renderer made and the final state drawn. Pictures go
 * through a partial file and a rename.
 */
#include "app/window/screenshot_command.h"

#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/common/run_guarded.h"
#include "app/driver/scenario.h"
#include "app/driver/scenario_runner.h"
#include "app/game_host.h"
#include "app/scratch_folder.h"
#include "app/window/id_colors.h"
#include "app/window/offscreen_probe.h"
#include "app/window/offscreen_renderer.h"
#include "platform/core/process.h"
#include "platform/core/settings.h"
#include "platform/render/png_file.h"

namespace fd::app {

namespace {

constexpr int kMaxSide = 8192;
constexpr size_t kLegendLines = 20;

// The picture is written under this name beside OUT and renamed when it is whole, so a run that
// fails leaves nothing at OUT (and keeps a picture that was there).
std::filesystem::path PartialName(const std::string& out) {
    // The process id keeps two runs with the same OUT apart, and staying in the same folder lets
    // the rename replace the file without copying across file systems.
    return out + ".partial-" + std::to_string(getpid());
}

// Checked before the scenario runs, so a typo in the path does not cost the whole run.
Expected<void> CanWrite(const std::string& path) {
    const std::filesystem::path probe = PartialName(path);
    // Tries the partial name, not the path itself, since opening that for writing would empty a
    // picture already there. The temporary stream is closed by the end of this statement, before
    // the file is removed.
    const bool writable = static_cast<bool>(std::ofstream(probe, std::ios::binary));
    std::error_code ec;
    std::filesystem::remove(probe, ec);
    if (!writable) {
        return fd::Fail("cannot write " + path);
    }
    return Ok();
}

Expected<void> WritePngWhole(const std::string& out, int width, int height,
                             const std::vector<uint8_t>& rgba) {
    const std::filesystem::path partial = PartialName(out);
    std::error_code ec;
    if (auto written = WritePng(partial, width, height, rgba); !written) {
        // The removal's own result is ignored, so the caller gets the error from writing the
        // picture.
        std::filesystem::remove(partial, ec);
        return written;
    }
    std::filesystem::rename(partial, out, ec);
    if (ec) {
        // Copied first, because the removal below reuses ec and would overwrite the reason the
        // rename failed.
        const std::string why = ec.message();
        std::filesystem::remove(partial, ec);
        return fd::Fail("cannot write " + out + " (" + why + ")");
    }
    return Ok();
}

}  // namespace

// Accepts exactly two whole numbers around a lowercase x. For "1280x720" the x is at index 4, so
// the first number must end there and the second at the end of the text. "1280x", "1280x720px" and
// " 1280x720" are refused, as are numbers too large for an int.
std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
    const auto x = text.find('x');
    if (x == std::string::npos) {
        return std::nullopt;
    }
    int w = 0, h = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [wEnd, wErr] = std::from_chars(begin, begin + x, w);
    auto [hEnd, hErr] = std::from_chars(begin + x + 1, end, h);
    if (wErr != std::errc() || hErr != std::errc() || wEnd != begin + x || hEnd != end || x == 0 ||
        w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) {
        return std::nullopt;
    }
    return std::pair{w, h};
}

int RunScreenshot(const CommonOptions& given, const ScreenshotArgs& args) {
    const StopReport report{std::cerr, "familyday screenshot: ", "familyday screenshot: "};
    const auto size = ParseSize(args.size);
    if (!size) {
        return report.Stop(kExitBadInput, "--size: expected WxH with each side 1 to " +
                                              std::to_string(kMaxSide) + ", like 1280x720; got \"" +
                                              args.size + "\"");
    }
    // Two names, not a structured binding: clang 14 (the browser build) cannot capture one.
    const int width = size->first;
    const int height = size->second;
    for (const std::string& path : {args.out, args.ids}) {
        // An empty path, such as ids when no ID picture is asked for, has nothing to check.
        if (path.empty()) {
            continue;
        }
        if (auto writable = CanWrite(path); !writable) {
            return report.Stop(kExitBadInput, writable.error());
        }
    }

    CommonOptions options = given;
    // Declared before the host and so destroyed after it: the data folder has to outlast the game
    // that saves into it. It is put to use only when the caller named no data folder.
    ScratchFolder scratch;
    if (!options.dataDir) {
        options.dataDir = scratch.Make("familyday-screenshot");
        if (!options.dataDir) {
            return report.Stop(kExitNoDataDir, "cannot make a scratch data folder");
        }
    }

    // Kept outside the lambda because the runner that counts the failures is gone when the lambda
    // returns.
    int failed = 0;
    std::unique_ptr<GameHost> host;
    const int started = RunGuarded(report, [&]() -> int {
        host = std::make_unique<GameHost>(options, /*logToConsole=*/false);
        // The game lays out for the screen the picture shows (--safe-area is in its pixels).
        host->SetScreenSize(width, height);
        if (args.scenario.empty()) {
            host->Start(host->env().settings().scenes().front());
            // One frame is run so that the scene has been stepped before it is drawn.
            host->RunFrames(1);
        } else {
            // Expectations on what is seen see the picture's own size.
            driver::ScenarioRunner runner(
                *host, std::cout, [w = width, h = height] { return MakeOffscreenProbe(w, h); });
            // Failed expectations do not stop the command here. The picture is still made, which
            // helps to show why they failed, and the count decides the exit code at the end.
            runner.Run(driver::LoadScenarioFile(args.scenario), args.scenario);
            failed = runner.failed();
        }
        return kExitOk;
    });
    if (started != kExitOk) {
        return started;
    }
    // A scenario can finish without an error and never start a scene, and the drawing below needs
    // a process.
    if (!host->hasProcess()) {
        return report.Stop(kExitBadInput,
                           "the scenario starts no scene, so there is nothing to draw");
    }

    // Separate from any renderer the scenario's probes made; this one draws the state the game was
    // left in.
    auto renderer = OffscreenRenderer::Create(width, height);
    if (!renderer) {
        return report.Stop(kExitNoGraphics, renderer.error());
    }
    (*renderer)->Render(host->process());
    if (auto written = WritePngWhole(args.out, width, height, (*renderer)->ReadPixels());
        !written) {
        return report.Stop(kExitBadInput, written.error());
    }
    if (!args.ids.empty()) {
        // Draws ids from the frame Render has just built, without building it again, so both
        // pictures and the legend's object list describe the same moment.
        if (auto drawn = (*renderer)->DrawIds(); !drawn) {
            return report.Stop(kExitNoGraphics, drawn.error());
        }
        const std::vector<uint32_t> ids = (*renderer)->ReadIds();
        if (auto written = WritePngWhole(args.ids, width, height, IdColors(ids)); !written) {
            return report.Stop(kExitBadInput, written.error());
        }
        // The picture's key: which colour is which object, largest first.
        std::cout << args.ids << ": in front, by share of the frame:\n"
                  << IdLegend(ids, (*renderer)->frame().objects, kLegendLines);
    }
    // Reached with the pictures already written, so kExitFailed here means that expectations
    // failed, not that the output is lacking.
    return failed > 0 ? kExitFailed : kExitOk;
}

}  // namespace fd::app
