/*
 * Turns the command line into one call of the part that does the work and returns that call's
 * result. Options are bound by reference to plain structs and variables, so parsing fills them in,
 * and combinations the parser does not judge are checked afterwards. The subcommands that can do
 * without a window are answered first and return; what remains, a screenshot or the game itself,
 * needs the window front end. A start at a chosen scene is the exception, since it falls back to a
 * short headless play when no window can be had.
 */
#include "app/cli/cli.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/autoplay/autoplay.h"
#include "app/cli/validate_command.h"
#include "app/cli/window_loader.h"
#include "app/common/options.h"
#include "app/common/window_size.h"
#include "app/driver/scenario_runner.h"
#include "app/headless_play.h"
#include "app/window/offscreen_probe.h"
#include "platform/ads/ad_policy.h"
#include "platform/core/log.h"
#include "shell/level_plan.h"

namespace fd::app {

namespace {

// Built with FD_WINDOW_MODULE=OFF the window is part of the program.
Expected<const WindowEntry*> WindowFrontEnd() {
#if defined(FD_WINDOW_LINKED_IN)
    return fd_window_entry();
#else
    return LoadWindowFrontEnd();
#endif
}

// Binds the options to fields of `o`, so `o` has to outlive the parse. A check lambda answers with
// an empty string to accept a value, and with the message to print to refuse it.
void AddCommonOptions(CLI::App& app, CommonOptions& o) {
    app.add_option("--data-dir", o.dataDir,
                   "Folder for saves, the log and analytics [default: $XDG_DATA_HOME/familyday; "
                   "run and autoplay: a scratch folder]")
        ->check([](const std::string& dir) {
            // An empty name would be read as absent later and open the player's own saves.
            return dir.empty() ? std::string("an empty folder name; give a folder") : std::string();
        });
    app.add_option("--assets", o.assetsDir,
                   "Folder with settings.json, scenes/ and prefabs/ [default: $FD_ASSETS, else "
                   "share/familyday/assets of the installed program, else the clone's assets "
                   "folder above the built program]")
        ->check(CLI::ExistingDirectory);
    app.add_option("--fps", o.fps, "Headless frames per second of game time")
        ->capture_default_str()
        ->check(CLI::Range(1.0, 1000.0));
    app.add_option("--ads", o.adsPolicy,
                   "Ad back-end policy: fill, fail or fail-first:N [default: as settings.json "
                   "says]")
        ->check([](const std::string& policy) {
            // CLI11 takes "" for a valid value; error() is "" when the text parsed.
            return AdPolicy::Parse(policy).error();
        });
    // CLI11 runs the check before the callback, so value() is reached only with text that has
    // parsed. The text is read twice, once for the error and once for the insets.
    app.add_option_function<std::string>(
           "--safe-area",
           [&o](const std::string& text) { o.safeArea = ParseSafeInsets(text).value(); },
           "Pixels the phone keeps at each edge (a notch, rounded corners), L,T,R,B like "
           "96,0,0,0: the HUD and menus keep out of them [default: none]")
        ->check([](const std::string& text) { return ParseSafeInsets(text).error(); });
    app.add_option("--log-level", o.logLevel, "trace, debug, info, warn, error or off")
        ->capture_default_str()
        ->check([](const std::string& level) {
            return Log::ParseLevel(level)
                       ? std::string()
                       : "unknown level \"" + level + "\" (trace, debug, info, warn, error, off)";
        });
}

}  // namespace

int Main(int argc, char** argv) {
    // Levels count from 0, so the last one is the count less one: with 12 levels the help would
    // read 0-11.
    const std::string lastLevel = std::to_string(game::kLevelCount - 1);
    CLI::App app{"Family Day: a day of family chores in a small town, " +
                 std::to_string(game::kLevelCount) + " levels long."};
    app.set_version_flag("--version", std::string("familyday ") + FD_VERSION);
    CommonOptions options;
    AddCommonOptions(app, options);
    // The common options may stand after the subcommand too: the subcommands (made below, so
    // they inherit this) hand what they do not know up to the main command.
    app.fallthrough();

    // For testers: play opens straight at a scene (and a level of the saves).
    PlayStart start;
    // The option pointers are kept because count() tells an option that was given from one left at
    // its default, which the bound value alone cannot show.
    auto* sceneOption =
        app.add_option("--scene", start.scene, "Open the game at this scene (play only)");
    auto* levelOption =
        app.add_option("--level", start.level,
                       "With --scene: the level to play, 0-" + lastLevel + " (play only)")
            ->check(CLI::Range(0, game::kLevelCount - 1));
    WindowArgs window;
    std::string windowSize;
    // Taken as plain text and parsed after app.parse, where the message can name the limits and
    // the text that was given.
    auto* windowOption = app.add_option("--window", windowSize,
                                        "The window's size in screen points, WxH [default: "
                                        "1280x720] (play only)");
    auto* fullscreenOption = app.add_flag("--fullscreen", window.fullscreen,
                                          "Open full screen (play only; F11 toggles)");
    bool printFrameRate = false;
    app.add_flag("--frame-rate", printFrameRate,
                 "Print the window's frame rate once a second (F3 shows it in the window)");

    auto* run = app.add_subcommand("run", "Run scenario files headless through the game driver");
    std::vector<std::string> scenarios;
    run->add_option("SCENARIO", scenarios, "Scenario files")->required()->check(CLI::ExistingFile);

    auto* validate = app.add_subcommand("validate", "Check every scene and prefab");
    bool listMethods = false;
    auto* listMethodsFlag =
        validate->add_flag("--list-methods", listMethods,
                           "Print every method callable by name, one Type.Method a line");
    bool listFields = false;
    // Giving both flags is a parse error, so the order in which they are tested further down does
    // not matter.
    validate
        ->add_flag("--list-fields", listFields,
                   "Print every registered field, one Type.field, a tab and its type a line")
        ->excludes(listMethodsFlag);

    auto* bot = app.add_subcommand("autoplay", "Let the bot play levels headless");
    autoplay::AutoplayArgs play;
    auto* levels =
        bot->add_option("--levels", play.levels, "Levels to play: N or A-B within 0-" + lastLevel)
            ->capture_default_str();
    bot->add_option("--story", play.story,
                    "A story to play, from its own scene: car-purchase or pet-shop");
    bot->add_flag("--walk", play.walk, "Walk and drive through the physics");
    bot->add_option("--repeat", play.repeat,
                    "Play the levels this many times in one process, then show the memory")
        ->check(CLI::Range(1, 1000));

    auto* screenshot = app.add_subcommand("screenshot", "Render one frame to a PNG file");
    ScreenshotArgs shot;
    screenshot->add_option("OUT", shot.out, "PNG file to write")->required();
    screenshot->add_option("--scenario", shot.scenario, "Scenario to run first")
        ->check(CLI::ExistingFile);
    screenshot->add_option("--size", shot.size, "WxH")->capture_default_str();
    screenshot->add_option("--ids", shot.ids,
                           "Also write the object-ID picture here: a colour per object drawn in "
                           "front, white for the UI");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports --help and --version by throwing as well. exit() prints the text and
        // returns 0 for those, while its various codes for real errors are folded into
        // kExitBadInput.
        int code = app.exit(e);
        return code == 0 ? kExitOk : kExitBadInput;
    }
    const bool testerStart = sceneOption->count() > 0;
    const bool windowOnly = windowOption->count() > 0 || fullscreenOption->count() > 0;
    // Because of the fallthrough, `run FILE --level 2` parses without complaint: the main command
    // takes --level. The mix is turned away here, before any command starts.
    if ((testerStart || levelOption->count() > 0 || windowOnly) && !app.get_subcommands().empty()) {
        std::cerr << "familyday: --scene, --level, --window and --fullscreen open the game; they "
                     "go without a command\n";
        return kExitBadInput;
    }
    if (levelOption->count() > 0 && !testerStart) {
        std::cerr << "familyday: --level goes with --scene (the level is played from that scene); "
                     "the menu's level cards pick the level otherwise\n";
        return kExitBadInput;
    }
    // Without the option, WindowArgs keeps its own size. With it, `1280x720` gives 1280 as the
    // width and 720 as the height.
    if (windowOption->count() > 0) {
        const auto size = ParseWindowSize(windowSize);
        if (!size) {
            std::cerr << "familyday: --window: expected WxH from " << kMinWindowWidth << "x"
                      << kMinWindowHeight << " to " << kMaxWindowSide << "x" << kMaxWindowSide
                      << ", like 1280x720; got \"" << windowSize << "\"\n";
            return kExitBadInput;
        }
        window.width = size->first;
        window.height = size->second;
    }
    // A subcommand converts to true when it was parsed. Each of these branches returns, so the
    // code below one can rely on that command not having been given.
    if (*run) {
        // `expect onscreen` draws offscreen with the window module, loaded only when asked for.
        const driver::ProbeMaker probe =
            []() -> Expected<std::unique_ptr<driver::VisibilityProbe>> {
            // A front end that will not load becomes the probe's error, left to the runner to
            // handle, and does not end the program here.
            const Expected<const WindowEntry*> front = WindowFrontEnd();
            if (!front) {
                return Fail(front.error());
            }
            return (*front)->makeVisibilityProbe(kProbeWidth, kProbeHeight);
        };
        return driver::RunScenarioFiles(options, scenarios, probe);
    }
    if (*validate) {
        if (listFields) {
            return ListFields(std::cout);
        }
        return listMethods ? ListMethods(std::cout) : RunValidate(options);
    }
    if (*bot) {
        // play.levels can hold a default, so this flag is what lets autoplay tell a chosen range
        // from an untouched one.
        play.levelsGiven = levels->count() > 0;
        return autoplay::RunAutoplay(options, play, std::cout, std::cerr);
    }
    // By now run, validate and autoplay have returned, so none of them depends on this load
    // succeeding.
    const Expected<const WindowEntry*> front = WindowFrontEnd();
    // A tester's start without a display (or without the window module) plays headless for a few
    // seconds; the game itself needs the window. The window module looks for the display itself,
    // with SDL's video started once.
    if (testerStart && !*screenshot && !front) {
        // Here the front end could not be had at all; one that loads but finds no display is
        // handled after runWindow.
        return RunHeadlessPlay(options, 3.0, start);
    }
    if (!front) {
        std::cerr << "familyday: " << front.error() << "\n";
        return kExitNoGraphics;
    }
    if (*screenshot) {
        return (*front)->runScreenshot(options, shot);
    }
    window.scene = start.scene;
    window.level = start.level;
    window.printFrameRate = printFrameRate;
    // Passed on because only a tester's start has a headless play to fall back on.
    window.headlessWithoutDisplay = testerStart;
    const int played = (*front)->runWindow(options, window);
    // This value is a signal from the window module and not a result for the shell: the same three
    // seconds of headless play as above take over, with the same scene and level.
    if (played == kWindowHadNoDisplay) {
        return RunHeadlessPlay(options, 3.0, start);
    }
    return played;
}

}  // namespace fd::app
