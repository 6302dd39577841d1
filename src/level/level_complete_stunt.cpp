/*
 * Ends a vehicle course when the player's collider enters the trigger. OnTriggerEnter halts the
 * vehicle picked by start, launches Wait and stores the unlock; Wait plays the effects, pays the
 * reward and opens the panel. start has to run first, or SlectedCarIndex does not reflect the
 * saved car.
 */
#include "level/level_complete_stunt.h"

#include "level/running_level.h"
#include "platform/core/process.h"
#include "platform/core/type_builder.h"
#include "platform/media/audio_listener.h"
#include "platform/media/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "shell/level_plan.h"
#include "shell/saved_progress.h"

namespace fd::game {

void Level_CompleteStunt::Describe(TypeBuilder<Level_CompleteStunt>& t) {
    t.Field("complete", &Level_CompleteStunt::complete)
        .Field("particals", &Level_CompleteStunt::particals)
        .Field("completesound", &Level_CompleteStunt::completesound)
        .Field("Vichale", &Level_CompleteStunt::Vichale)
        .Field("SlectedCarIndex", &Level_CompleteStunt::SlectedCarIndex)
        .Field("a", &Level_CompleteStunt::a)
        .Method("start", &Level_CompleteStunt::start);
}

Expected<void> Level_CompleteStunt::CheckFields() const {
    // Empty entries pass here; only a vehicle that is present without a Rigidbody is reported,
    // with its index and name.
    for (size_t i = 0; i < Vichale.size(); ++i) {
        const SceneObject* vehicle = Vichale[i].Get();
        if (vehicle != nullptr && vehicle->GetComponent<Rigidbody>() == nullptr) {
            return Fail("Vichale[" + std::to_string(i) + "]: the vehicle '" + vehicle->name() +
                        "' has no Rigidbody");
        }
    }
    return Ok();
}

void Level_CompleteStunt::start() {
    SlectedCarIndex = SavedProgress(process().prefs()).SelectedCar();
    process().time().SetTimeScale(1);
}

void Level_CompleteStunt::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) {
        return;
    }
    // No vehicle at the chosen index leaves the finish undone.
    if (SlectedCarIndex < 0 || static_cast<size_t>(SlectedCarIndex) >= Vichale.size()) {
        process().log().Warn("Level_CompleteStunt: Vichale has no entry " +
                             std::to_string(SlectedCarIndex));
        return;
    }
    auto* body = Vichale[static_cast<size_t>(SlectedCarIndex)]->GetComponent<Rigidbody>();
    if (body == nullptr) {
        process().log().Warn("Level_CompleteStunt: the chosen vehicle has no Rigidbody");
        return;
    }
    // A kinematic body is no longer moved by forces, so the physics stops carrying the car onward.
    body->SetKinematic(true);
    StartSequence(Wait());
    SavedProgress saves(process().prefs());
    a = RunningLevelIndex(*this);
    process().log().Info("a = " + std::to_string(a));
    // Unlike the level manager, the finish stores the index itself, not the next one.
    if (a >= 1 && a <= kLevelCount) {
        // Index 3 stores 3 here where Level_Manager::Complete would store 4; index 0 fails the
        // range test and stores nothing.
        saves.SetUnlock(a);
    }
}

Sequence Level_CompleteStunt::Wait() {
    SavedProgress saves(process().prefs());
    // A nonzero Chk skips the effects, reward and panel, while the halted vehicle and the unlock
    // in OnTriggerEnter do not depend on it.
    if (saves.Chk() != 0) {
        co_return;
    }
    particals->SetActive(true);
    completesound->Play();
    co_await Seconds{4};
    // Frozen only after the wait, since Seconds counts game time and would not elapse at scale 0.
    process().time().SetTimeScale(0);
    saves.SetSecore(saves.Secore() + 200);
    AudioListener::Of(process()).SetVolume(0);
    complete->SetActive(true);
}

}  // namespace fd::game
