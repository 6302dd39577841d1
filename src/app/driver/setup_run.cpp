/*
 * Carries out the parsed setup commands on what VerbRun hands out. Prefs, clock and ads commands
 * work on the environment, and fps and safe area on the host, so these ask for no running game.
 * Load, frames, wait and dump call process(), which throws DriverError until a game has been
 * started.
 */
#include <cmath>
#include <limits>
#include <ostream>

#include "app/driver/driver_error.h"
#include "app/driver/driver_platform.h"
#include "app/driver/object_dump.h"
#include "app/driver/target_resolver.h"
#include "app/driver/verb_run.h"
#include "app/game_host.h"
#include "platform/core/environment.h"
#include "platform/core/prefs.h"
#include "platform/core/process.h"

namespace fd::driver {

void PrefsSet::Run(VerbRun& run) const {
    run.env().prefs().SetInt(key, value);
}

void PrefsSetString::Run(VerbRun& run) const {
    run.env().prefs().SetString(key, text);
}

void PrefsClear::Run(VerbRun& run) const {
    run.env().prefs().Clear();
}

void ClockSet::Run(VerbRun& run) const {
    SetClock(run.env(), time);
}

void ClockAdvance::Run(VerbRun& run) const {
    AdvanceClock(run.env(), seconds);
}

void AdsPolicy::Run(VerbRun& run) const {
    SetAdsPolicy(run.env(), mode, failures);
}

void AdsUnit::Run(VerbRun& run) const {
    // Parse yields only Fill or Fail for a unit, so one bool carries the mode.
    SetAdsUnit(run.env(), unit, mode == AdsMode::Fill);
}

void Start::Run(VerbRun& run) const {
    // Comes before the host's Start because it needs the process that is still running; at the
    // first start there is none.
    if (Process* ending = run.processIfAny()) {
        CarrySounds(*ending, run.mark());
    }
    run.host().Start(scene);
}

void Load::Run(VerbRun& run) const {
    run.process().scenes().LoadNow(scene);
}

void Frames::Run(VerbRun& run) const {
    // Called only for its check that a game is running.
    run.process();
    run.host().RunFrames(count);
}

void Wait::Run(VerbRun& run) const {
    run.process();
    // Rounds up to whole frames: 0.05 s at 0.02 s a frame is 2.5, so 3 frames. The small
    // subtraction keeps a quotient a hair above 3 from becoming 4.
    const double frames = std::ceil(seconds / run.host().frameTime() - 1e-9);
    // Compared as a double, since casting a value beyond int's range is undefined.
    if (frames > std::numeric_limits<int>::max()) {
        throw DriverError("wait: " + nlohmann::json(seconds).dump() +
                          " s is more frames than a run can hold");
    }
    run.host().RunFrames(static_cast<int>(frames));
}

void Fps::Run(VerbRun& run) const {
    run.host().SetFps(fps);
}

void SafeArea::Run(VerbRun& run) const {
    run.host().SetSafeArea({left, top, right, bottom});
}

void Mark::Run(VerbRun& run) const {
    run.MarkNow();
}

void Dump::Run(VerbRun& run) const {
    Process& p = run.process();
    if (!target) {
        run.out() << JsonText(DumpProcess(p), 2) << "\n";
    } else {
        run.out() << JsonText(DumpObject(TargetResolver(p).Object(*target)), 2) << "\n";
    }
}

}  // namespace fd::driver
