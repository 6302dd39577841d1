#pragma once
// What each of the ten levels says about itself, by level index, in one table: the HUD's task
// lines and the log line of its case, the mission text the dialogue bar types when the level's
// cut scene ends, and the mission text of the level's card in the main menu. The menu's texts
// differ from the level's at indices 7 and 8, which name the mother, not the father.
// It lives in shell/ because the main menu reads it and shell/ is below level/.

namespace fd::game {

/// One level's texts.
struct LevelPlan {
    /// What the HUD logs when it fills the task lines.
    const char* taskLog;
    /// The HUD's task lines, top to bottom.
    const char* taskLines[3];
    /// Typed into the dialogue bar when the opening cut scene ends.
    const char* mission;
    /// Shown under the level's card in the main menu.
    const char* menuMission;
};

/// Levels of the career, indices 0 to kLevelCount - 1: the one number the program takes the count
/// from (the command line's ranges, autoplay's default, the time limits, the menu's cards). The
/// level table in level_plan.cpp must hold as many plans; tests/shell/level_count_test.cpp checks
/// the scene data (the menu's cards, the time limits, the level roots) against it.
inline constexpr int kLevelCount = 10;

/// The texts of level `index`, or nullptr outside 0 to 9 (10 is stored by "Next" after the
/// last level).
[[nodiscard]] const LevelPlan* FindLevelPlan(int index);

}  // namespace fd::game
