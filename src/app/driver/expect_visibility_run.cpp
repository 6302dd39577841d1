// Expectations on what the player sees: the frame drawn offscreen with object ids.

#include <cstdio>
#include <string>

#include "app/driver/target_resolver.h"
#include "app/driver/verb_run.h"
#include "app/driver/verbs_expect.h"

namespace fd::driver {

namespace {

std::string Percent(double share) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f%%", share * 100);
    return buf;
}

// Says how much the UI hides: the usual reason a thing in view is not seen.
std::string UiNote(const FrontShare& share) {
    return share.ui > 0 ? " (the UI covers " + Percent(share.ui) + ")" : "";
}

}  // namespace

void ExpectOnscreen::Run(VerbRun& run) const {
    const SceneObject& object = TargetResolver(run.process()).Object(target);
    const FrontShare share = CountFront(run.DrawIds(), object);
    run.Check(share.target > 0 && share.target * 100 >= percent, target.text,
              "expected in front on at least " + Percent(percent / 100) + " of the frame, got " +
                  Percent(share.target) + UiNote(share));
}

void ExpectOffscreen::Run(VerbRun& run) const {
    const SceneObject& object = TargetResolver(run.process()).Object(target);
    const FrontShare share = CountFront(run.DrawIds(), object);
    run.Check(share.target == 0, target.text,
              "expected nothing of it in front, got " + Percent(share.target) + " of the frame");
}

}  // namespace fd::driver
