/*
 * Turns the command's typed arguments into a run of levels or of one story and reports how it
 * went. RunAutoplay first settles what to play, through FindStory or ParseLevels, and refuses bad
 * input before a folder or a game host exists. It then plays everything on one host inside
 * RunGuarded, adding up completed runs and game seconds. A stop requested by the game ends all
 * passes early and decides the exit code; otherwise that depends on whether every planned run
 * completed.
 */
#include "app/autoplay/autoplay.h"

#include "app/scratch_folder.h"

#include <stdlib.h>

#include <charconv>
#include <filesystem>
#include <ostream>

#include "app/autoplay/autoplay_report.h"
#include "app/common/run_guarded.h"
#include "app/game_host.h"
#include "app/process_memory.h"
#include "app/process_time.h"
#include "shell/level_plan.h"

namespace fd::autoplay {

namespace {

constexpr int kLastLevel = game::kLevelCount - 1;

// Each story's scene arms it in the root of the level whose references it shares.
constexpr Story kStories[] = {
    {"car-purchase", "CarPurchase", 5},
    {"pet-shop", "PetShop", 6},
};

// A level index in decimal digits only: no sign, no blanks, nothing after it.
std::optional<int> Level(std::string_view text) {
    int level = 0;
    const char* end = text.data() + text.size();
    // The first character is checked here because from_chars would accept a minus sign and read
    // "-3" as a number.
    if (text.empty() || text.front() < '0' || text.front() > '9') {
        return std::nullopt;
    }
    const auto [stop, error] = std::from_chars(text.data(), end, level);
    // A number too large for int sets the error, and trailing text leaves `stop` short of `end`:
    // "3x" is refused although 3 was read. Leading zeros pass, so "07" is level 7.
    if (error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return level;
}

}  // namespace

// The match is exact, including case. The pointer leads into the constant table, so it stays valid
// for the whole run and the caller doesn't own it.
const Story* FindStory(std::string_view name) {
    for (const Story& story : kStories) {
        if (story.name == name) {
            return &story;
        }
    }
    return nullptr;
}

std::string StoryNames() {
    std::string names;
    for (const Story& story : kStories) {
        names += (names.empty() ? "" : " or ") + Quoted(story.name);
    }
    return names;
}

// Splits at the first dash: "2-5" gives 2 to 5, while "4" gives 4 to 4. In "-3" the part before
// the dash is empty, and in "1-2-3" the second part is "2-3"; Level refuses both. No check against
// 0 is needed, since Level never returns a negative number.
Expected<LevelRange> ParseLevels(std::string_view text) {
    std::optional<int> first, last;
    if (const size_t dash = text.find('-'); dash == std::string_view::npos) {
        first = last = Level(text);
    } else {
        first = Level(text.substr(0, dash));
        last = Level(text.substr(dash + 1));
    }
    if (first && last && *first <= *last && *last <= kLastLevel) {
        return LevelRange{*first, *last};
    }
    return Fail("--levels " + Quoted(text) +
                ": expected one level \"N\" or a range \"A-B\" (A not above B) of levels 0 to " +
                std::to_string(kLastLevel));
}

int RunAutoplay(const app::CommonOptions& given, const AutoplayArgs& args, std::ostream& out,
                std::ostream& err) {
    const Story* story = nullptr;
    std::optional<LevelRange> levels;
    if (!args.story.empty()) {
        story = FindStory(args.story);
        if (story == nullptr) {
            err << "familyday autoplay: --story " << Quoted(args.story) << ": no such story; "
                << "the stories are " << StoryNames() << "\n";
            return app::kExitBadInput;
        }
        // The flag is needed because `levels` holds the full range by default, so its text can't
        // tell whether the user typed it.
        if (args.levelsGiven) {
            err << "familyday autoplay: --story and --levels go one at a time: a story is played "
                   "from its own scene\n";
            return app::kExitBadInput;
        }
    } else {
        const Expected<LevelRange> parsed = ParseLevels(args.levels);
        if (!parsed) {
            err << "familyday autoplay: " << parsed.error() << "\n";
            return app::kExitBadInput;
        }
        levels = *parsed;
    }
    if (args.repeat < 1) {
        err << "familyday autoplay: --repeat " << args.repeat << ": expected 1 or more\n";
        return app::kExitBadInput;
    }
    app::CommonOptions options = given;
    // Without --data-dir the bot never touches a player's saves.
    app::ScratchFolder scratch;
    if (!options.dataDir) {
        options.dataDir = scratch.Make("familyday-autoplay");
        if (!options.dataDir) {
            err << "familyday autoplay: cannot make a scratch data folder in "
                << std::filesystem::temp_directory_path() << "\n";
            return app::kExitNoDataDir;
        }
    }
    PlayOptions play;
    // The stall time, margin and no-timer limit keep their PlayOptions defaults.
    play.walk = args.walk;
    int completed = 0;
    double gameSeconds = 0;
    std::optional<app::GameStop> stop;
    // `levels` is set exactly when `story` is null, so this dereference is sound. Levels 2-5 make
    // 4 runs per pass, and with a repeat of 3 `count` is 12.
    const int perPass = story != nullptr ? 1 : levels->last - levels->first + 1;
    const int count = perPass * args.repeat;
    const char* how =
        args.walk ? "walking and driving through the physics" : "placing the body at each target";
    const int played = app::RunGuarded({err}, [&]() -> int {
        // All passes share this host, so the memory printed after each pass shows what builds up
        // from one to the next.
        app::GameHost host(options, /*logToConsole=*/false);
        for (int pass = 1; pass <= args.repeat && !stop; ++pass) {
            if (args.repeat > 1) {
                out << "autoplay: pass " << pass << " of " << args.repeat << "\n";
            }
            if (story != nullptr) {
                out << "autoplay: story " << story->name << " from scene " << story->scene << ", "
                    << how << "\n";
                const LevelResult result = PlayStory(host, *story, play, out);
                out << SummaryLine(result) << "\n";
                // Flushed after each run, so finished results are already out if a later one
                // crashes or hangs.
                out.flush();
                completed += result.completed ? 1 : 0;
                gameSeconds += result.gameSeconds;
                stop = result.stop;
            } else {
                out << "autoplay: levels " << levels->first << " to " << levels->last << ", " << how
                    << "\n";
                for (int index = levels->first; index <= levels->last; ++index) {
                    const LevelResult result = PlayLevel(host, index, play, out);
                    out << SummaryLine(result) << "\n";
                    out.flush();
                    completed += result.completed ? 1 : 0;
                    gameSeconds += result.gameSeconds;
                    // The assignment is intended: it keeps the stop for the code after the loops.
                    // The break leaves this pass, and the outer loop's condition prevents another.
                    if ((stop = result.stop)) {
                        break;
                    }
                }
            }
            if (args.repeat > 1) {
                const app::ProcessMemory memory = app::ReadProcessMemory();
                out << "autoplay: after pass " << pass << " memory "
                    << app::FormatMemory(memory.current) << "\n";
            }
        }
        // Levels that failed and a requested stop also return kExitOk here; both are judged below
        // from `completed` and `stop`.
        return app::kExitOk;
    });
    if (played != app::kExitOk) {
        return played;
    }
    // Comes before the totals, so a stopped run prints its messages and returns the game's own
    // exit code rather than a plain failure.
    if (stop) {
        for (const std::string& line : stop->messages) {
            err << line << "\n";
        }
        return stop->exitCode;
    }
    if (story != nullptr && args.repeat == 1) {
        out << "autoplay: story " << story->name
            << (completed == 1 ? " completed" : " not completed") << "\n";
    } else if (story != nullptr) {
        out << "autoplay: story " << story->name << " completed " << completed << " of " << count
            << " time(s)\n";
    } else {
        out << "autoplay: " << completed << " of " << count << " level(s) completed\n";
    }
    {
        const app::ProcessMemory memory = app::ReadProcessMemory();
        out << "autoplay: memory peak " << app::FormatMemory(memory.peak) << ", final "
            << app::FormatMemory(memory.current) << "\n";
    }
    out << "autoplay: " << app::FormatGameSpeed(gameSeconds, app::ProcessCpuSeconds()) << "\n";
    // `count` covers every pass, so a level that fails once in 12 runs fails the command.
    return completed == count ? app::kExitOk : app::kExitFailed;
}

}  // namespace fd::autoplay
