/*
 * Counts swallowed garbage pieces and ends the vacuum step once enough are gone. A tagged piece
 * touching the trigger raises the total on the player's behaviour, and the total from before that
 * piece is kept here. The per-frame check polls that kept value, shows the fade image and
 * schedules the handover by name, which calls the player's routine through reflection.
 */
#include "tasks/vacume_cleaner.h"

#include "platform/core/log.h"
#include "platform/core/process.h"
#include "platform/core/require.h"
#include "platform/core/scene_object.h"
#include "platform/core/type_builder.h"
#include "platform/media/audio_source.h"
#include "platform/physics/collider.h"
#include "tasks/player_handler.h"

namespace fd::game {

namespace {

// The count before the last piece must pass this: the eleventh piece ends the task.
constexpr int kPiecesBeforeLast = 9;

}  // namespace

void VacumeCleaner::Describe(TypeBuilder<VacumeCleaner>& t) {
    t.Field("ValueCheck", &VacumeCleaner::ValueCheck)
        .Field("VacumeCollectSound", &VacumeCleaner::VacumeCollectSound)
        .Method("GarbageDone", &VacumeCleaner::GarbageDone);
}

void VacumeCleaner::Update() {
    if (doneScheduled_ || ValueCheck <= kPiecesBeforeLast) {
        return;
    }
    // Set before scheduling because the count stays above nine; without it the next frames would
    // schedule the ending again.
    doneScheduled_ = true;
    process().log().Info("Garbage is Done");
    PlayerHandler::Instance(process())->FadeImage->SetActive(true);
    Invoke("GarbageDone", 3);
}

void VacumeCleaner::OnTriggerEnter(Collider& other) {
    SceneObject& piece = other.gameObject();
    if (!piece.CompareTag("Wasteted")) {
        return;
    }
    process().Destroy(piece);
    PlayerHandler& player = *PlayerHandler::Instance(process());
    // Keeps the total before this piece: at ten, ValueCheck becomes 10, the total 11, and the next
    // Update passes the limit.
    ValueCheck = player.GarbageValue;
    player.GarbageValue = ValueCheck + 1;
    Require<AudioSource>(VacumeCollectSound, "VacumeCleaner.VacumeCollectSound").Play();
}

void VacumeCleaner::GarbageDone() {
    // Reached by its registered name: the routine belongs to the player's behaviour.
    PlayerHandler& player = *PlayerHandler::Instance(process());
    const TypeInfo& type = player.Type();
    const MethodInfo* collect = type.FindMethod("GarbageCollect");
    if (collect == nullptr) {
        process().log().Warn("PlayerHandler.GarbageCollect is not registered");
        return;
    }
    collect->call(player, {});
}

}  // namespace fd::game
