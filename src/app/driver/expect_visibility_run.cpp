// Expectations on what the player sees: the frame drawn offscreen with object ids.

#include <cstdio>
#include <string>

#include "app/driver/driver_error.h"
#include "app/driver/target_resolver.h"
#include "app/driver/verb_run.h"
#include "app/driver/verbs_expect.h"
#include "platform/ui/canvas.h"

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

// The ID pass counts all UI as one: a widget would never pass, so say which verb asks about it.
const SceneObject& WorldObject(VerbRun& run, std::string_view verb, const Target& target) {
    const SceneObject& object = TargetResolver(run.process()).Object(target);
    if (NearestCanvas(object) != nullptr) {
        throw DriverError(std::string(verb) + ": " + target.text +
                          " is UI, under a canvas: what is seen is counted for the world's "
                          "objects; expect visible asks about UI");
    }
    return object;
}

}  // namespace

void ExpectOnscreen::Run(VerbRun& run) const {
    const SceneObject& object = WorldObject(run, kName, target);
    const FrontShare share = CountFront(run.DrawIds(), object);
    run.Check(share.target > 0 && share.target * 100 >= percent, target.text,
              "expected in front on at least " + Percent(percent / 100) + " of the frame, got " +
                  Percent(share.target) + UiNote(share));
}

void ExpectOffscreen::Run(VerbRun& run) const {
    const SceneObject& object = WorldObject(run, kName, target);
    const FrontShare share = CountFront(run.DrawIds(), object);
    run.Check(share.target == 0, target.text,
              "expected nothing of it in front, got " + Percent(share.target) + " of the frame");
}

}  // namespace fd::driver
