#pragma once
// `familyday autoplay`: a bot plays levels headless, from the gameplay scene, or one of the
// stories from its own scene, as a player would. Each frame it looks at what the player sees
// (autoplay_observer.h) and does the first thing that applies:
//   completion panel -> the level is done; failure panel -> failed;
//   the fade is up -> wait;
//   the action button -> press it; a hold button (brushing, exercise, dance) -> hold it until
//   it goes; another task button (cooking, talk) -> press it;
//   the body or the car cannot be moved (controls hidden, held) -> wait;
//   the vacuum cleaner in the hand -> go to the nearest garbage piece;
//   otherwise -> go to the nearest task trigger, walking the body or driving the car.
// "Go" places the body at the target at once (fast mode, the default: the physics still
// reports the trigger as usual) or, with `walk`, walks along the walking paths and drives along
// the roads (BotMover). Presses are touches at the button (autoplay_hands.h). The bot never
// calls a task routine or writes a task flag: the game answers as it answers a player.
//
// A level that makes no progress for `stallSeconds`, or runs past its time limit plus
// `marginSeconds`, is failed with what the bot saw.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "app/autoplay/level_result.h"
#include "app/common/options.h"
#include "app/game_host.h"
#include "platform/core/expected.h"
#include "shell/level_plan.h"

namespace fd::autoplay {

/// The levels to play, first to last.
struct LevelRange {
    int first = 0;
    int last = 9;
};

/// "N" or "A-B" with 0 <= A <= B <= 9.
[[nodiscard]] Expected<LevelRange> ParseLevels(std::string_view text);

/// How the bot plays.
struct PlayOptions {
    /// Walk and drive through the physics instead of placing the body at each target.
    bool walk = false;
    /// A level with nothing changing for this many game seconds is failed.
    double stallSeconds = 30;
    /// Time allowed past the level's own limit.
    double marginSeconds = 30;
    /// The limit of a level without a timer.
    double noTimerLimit = 900;
};

/// A story that no level index plays: its scene arms it in the root of `index`.
struct Story {
    std::string_view name;
    std::string_view scene;
    int index = 0;
};

/// The story called `name` ("car-purchase", "pet-shop"), or nullptr.
[[nodiscard]] const Story* FindStory(std::string_view name);
/// The stories' names, quoted and separated by " or ".
[[nodiscard]] std::string StoryNames();

/// Plays level `index` in a fresh process of `host` from "Gameplay" ("Levels" = index in the
/// saves), printing one line per step to `out`. Throws SceneDataError for bad scene data.
LevelResult PlayLevel(app::GameHost& host, int index, const PlayOptions& options,
                      std::ostream& out);
/// Plays `story` the same way, from its own scene ("Levels" = its index).
LevelResult PlayStory(app::GameHost& host, const Story& story, const PlayOptions& options,
                      std::ostream& out);

/// The command's own arguments, as typed.
struct AutoplayArgs {
    std::string levels = "0-" + std::to_string(game::kLevelCount - 1);
    /// --levels was given (it cannot go with --story).
    bool levelsGiven = false;
    std::string story;
    bool walk = false;
    /// How many times the levels (or the story) are played, one after another in this process.
    int repeat = 1;
};

/// The command: a scratch data folder unless --data-dir is given; the levels in order, or the
/// story, a summary line each, `repeat` times over; then the memory at its peak and at the end.
/// Exit 0 when every level completed, 1 when one did not, 2 for a bad command line or bad scene
/// data, 3 when the data folder cannot be used.
int RunAutoplay(const app::CommonOptions& options, const AutoplayArgs& args, std::ostream& out,
                std::ostream& err);

}  // namespace fd::autoplay
