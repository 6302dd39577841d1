/*
 * Turns its object towards the tagged marker every frame and measures how far the tagged player is
 * from it. Both objects are looked up by tag again on each Update, so no pointer to them is kept
 * between frames. The measured distance is added to a running total only while distancecheck is
 * false.
 */
#include "props/arrow_controller.h"

#include <string>

#include "platform/core/math.h"
#include "platform/core/process.h"
#include "platform/core/type_builder.h"
#include "platform/device/screen.h"

namespace fd::game {

void ArrowController::Describe(TypeBuilder<ArrowController>& t) {
    t.Field("_distance", &ArrowController::_distance)
        .Field("distancetraveled", &ArrowController::distancetraveled)
        .Field("totaldistance", &ArrowController::totaldistance)
        .Field("firstdistance", &ArrowController::firstdistance)
        .Field("seconddistance", &ArrowController::seconddistance)
        .Field("check", &ArrowController::check)
        .Field("distancecheck", &ArrowController::distancecheck)
        .Field("distancecountercheck", &ArrowController::distancecountercheck)
        .Static<ArrowControllerStatics>("instance", &ArrowControllerStatics::instance)
        .Method("GetActiveCheckPoint", &ArrowController::GetActiveCheckPoint)
        .Method("GetActivePlayer", &ArrowController::GetActivePlayer);
}

Ref<ArrowController>& ArrowController::instance(Process& process) {
    return process.Statics<ArrowControllerStatics>().instance;
}

void ArrowController::Awake() {
    Ref<ArrowController>& first = instance(process());
    // The first controller to wake keeps the shared slot; a later one takes it only if the
    // reference there no longer resolves.
    if (first.Get() == nullptr) {
        first = SelfRef<ArrowController>();
    }
}

void ArrowController::Start() {
    Screen::Of(process()).SetSleepTimeout(Screen::kNeverSleep);
}

Transform* ArrowController::GetActiveCheckPoint() {
    SceneObject* marker = process().FindWithTag(kMarkerTag);
    return marker != nullptr ? &marker->transform() : nullptr;
}

Transform* ArrowController::GetActivePlayer() {
    SceneObject* player = process().FindWithTag(kPlayerTag);
    return player != nullptr ? &player->transform() : nullptr;
}

void ArrowController::Update() {
    Transform* marker = GetActiveCheckPoint();
    if (marker != nullptr) {
        transform().LookAt(marker->position(), Vec3::Up());
    }
    Transform* player = GetActivePlayer();
    // With either object missing, _distance keeps its last value, and the step below would use
    // that value.
    if (marker != nullptr && player != nullptr) {
        _distance = Vec3::Distance(player->position(), marker->position());
    }
    // Takes one reading, then shuts itself off until the flag is false again. With a distance of
    // 120 and a total of 300, the total becomes 420 and later frames leave it there.
    if (!distancecheck) {
        // A body placed anywhere (the driver, a fault) may be farther than a whole number holds.
        distancetraveled = SaturatedInt(_distance);
        process().log().Info("Current Distance: " + std::to_string(distancetraveled));
        // The sum stops at the integer limit, since signed overflow would be undefined behaviour.
        totaldistance = AddSaturated(totaldistance, distancetraveled);
        process().log().Info("Total Distance: " + std::to_string(totaldistance));
        distancecheck = true;
    }
}

}  // namespace fd::game
