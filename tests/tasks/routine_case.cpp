/*
 * Runs one table row against a fresh game: it puts the scene in the state the row describes, calls
 * the routine by name, then compares the scene with the row. Whatever should change is first set
 * to its opposite, so a routine that does nothing cannot pass. Delayed calls are checked last,
 * because following them moves the game clock forward and would disturb the state checks.
 */
#include "tasks/routine_case.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/vehicle_camera.h"

namespace fd::tasktest {
namespace {

// Every method the routines schedule; any a case does not name must not be waiting.
const char* const kScheduled[] = {"TextNoteOff",          "FadeImageOff",     "Complete",
                                  "WaitCutSceneHomeWork", "MomSleepCutScene", "GirlSleepCutScene",
                                  "DishObjectOn",         "LunchBakingWait",  "ChildPickWait",
                                  "ChildHomeDropWait",    "GarbageDone"};

// A method counts as named if it is in `pending` or `delays`. `notPending` is left out, as the
// final sweep expects the same of those methods anyway.
bool Names(const RoutineCase& c, const std::string& method) {
    return std::find(c.pending.begin(), c.pending.end(), method) != c.pending.end() ||
           std::any_of(c.delays.begin(), c.delays.end(),
                       [&](const Delay& d) { return method == d.method; });
}

void SetActive(TaskGame& game, const std::vector<std::string>& ids, bool active) {
    for (const auto& id : ids) {
        game.Object(id).SetActive(active);
    }
}

void ExpectActive(TaskGame& game, const std::vector<std::string>& ids, bool active) {
    for (const auto& id : ids) {
        EXPECT_EQ(game.Active(id), active) << id;
    }
}

}  // namespace

void RunRoutineCase(const RoutineCase& c) {
    TaskGame game(c.levels);
    // Walking or driving, as the level stands before the step.
    for (const char* id : {"Mother", "PlayerControl", "PlayerCamera"}) {
        game.Object(id).SetActive(!c.driving);
    }
    for (const char* id : {"DrivoCanvas", "DrivoCamera"}) {
        game.Object(id).SetActive(c.driving);
    }
    auto* car = game.Object("PlayerCar").GetComponent<CarController>();
    car->SetEnabled(c.driving);
    // Unless the row says otherwise, PlayerCar's body starts held exactly when the row starts
    // driving.
    const bool carHeld = c.carHeld.value_or(c.driving);
    game.Object("PlayerCar").GetComponent<Rigidbody>()->SetKinematic(carHeld);
    auto* newCar = game.Object("PlayerNewCar").GetComponent<CarController>();
    newCar->SetEnabled(false);
    game.Object("PlayerNewCar").GetComponent<Rigidbody>()->SetKinematic(c.newCarHeld);
    auto* chase = game.Object("DrivoCamera").GetComponent<VehicleCamera>();
    // Compares text, not pointers. Any name other than "PlayerCar" selects PlayerNewCar, so a
    // misspelt `camera` surfaces only in the target check at the end.
    chase->SetTarget(std::string(c.camera) == "PlayerCar" ? game.handler().PlayerCar
                                                          : game.handler().PlayerNewCar);
    // The dispatcher's preparation.
    game.Object("FadeImage").SetActive(true);
    game.Object("Mother").GetComponent<Rigidbody>()->SetKinematic(true);
    auto* animator = game.Object("Mother").GetComponent<Animator>();
    // A marker value: an avatar still reading "Unset" afterwards means the routine did not assign
    // one.
    animator->SetAvatar("Unset");
    for (const auto& [name, value] : c.motherBools) {
        animator->SetBool(name, !value);
    }
    SetActive(game, c.on, false);
    SetActive(game, c.off, true);
    SetActive(game, c.keptOn, true);
    SetActive(game, c.keptOff, false);
    // Comes after the row's lists, so these ids start hidden even if a list asked for them to be
    // active.
    for (const char* id : {"tick0", "tick1", "tick2", "TaskInstructionPenal", "noteParent"}) {
        game.Object(id).SetActive(false);
    }
    if (c.flag != nullptr) {
        game.statics().*c.flag = true;
    }
    // Kept for rows without a `pose`, which must leave Mother where she stood.
    const Vec3 from = game.Object("Mother").transform().position();

    // The call is only queued here; the next frame runs it. `ran` is read after that frame and is
    // the zero point for every delay.
    game.handler().Invoke(c.routine, 0);
    game.Frames(1);
    const double ran = game.process().time().time();
    // The extra 0.05 s lets calls due exactly at `after` run, and it passes even when `after` is
    // 0.
    game.Seconds(c.after + 0.05);

    EXPECT_EQ(game.Faults(), 0) << game.LogText();
    if (c.flag != nullptr) {
        EXPECT_EQ(game.statics().*c.flag, c.flagStays);
    }
    ExpectActive(game, c.on, true);
    ExpectActive(game, c.off, false);
    ExpectActive(game, c.keptOn, true);
    ExpectActive(game, c.keptOff, false);
    if (c.note != nullptr) {
        EXPECT_TRUE(game.Active("noteParent"));
        EXPECT_EQ(game.NoteText(), c.note);
    } else {
        EXPECT_FALSE(game.Active("noteParent"));
    }
    for (const auto& [name, value] : c.motherBools) {
        EXPECT_EQ(animator->GetBool(name), value) << name;
    }
    for (const auto& [id, state] : c.states) {
        EXPECT_EQ(game.Object(id).GetComponent<Animator>()->currentState(), state) << id;
    }
    EXPECT_EQ(game.Kinematic("Mother"), c.held);
    if (c.pose) {
        game.ExpectMotherAt(*c.pose);
    } else {
        game.ExpectMotherAt(from);
    }
    for (int i = 0; i < 3; ++i) {
        // With `tick` at 1 only "tick1" may be active. The default of -1 matches no index, so all
        // three lines and the panel must stay hidden.
        EXPECT_EQ(game.Active("tick" + std::to_string(i)), i == c.tick) << "task line " << i;
    }
    EXPECT_EQ(game.Active("TaskInstructionPenal"), c.tick >= 0);
    EXPECT_EQ(animator->avatar(), c.avatar);
    EXPECT_EQ(car->enabled(), c.carEnabled.value_or(c.driving));
    EXPECT_EQ(game.Kinematic("PlayerCar"), c.carKinematic.value_or(carHeld));
    EXPECT_EQ(newCar->enabled(), c.newCarEnabled.value_or(false));
    EXPECT_EQ(game.Kinematic("PlayerNewCar"), c.newCarKinematic.value_or(c.newCarHeld));
    // Compares object addresses, so the camera must follow that very car.
    EXPECT_EQ(chase->target().Get(),
              &game.Object(c.cameraTarget != nullptr ? c.cameraTarget : c.camera));

    for (const auto& name : c.pending) {
        EXPECT_TRUE(game.Pending(name)) << name;
    }
    for (const auto& name : c.notPending) {
        EXPECT_FALSE(game.Pending(name)) << name;
    }
    // Catches calls the row forgot to mention, but only for methods listed in `kScheduled`; a
    // newly scheduled method has to be added there.
    for (const char* method : kScheduled) {
        if (!Names(c, method)) {
            EXPECT_FALSE(game.Pending(method)) << method << " is waiting";
        }
    }
    // Each call waits out its time, then runs.
    for (const Delay& d : c.delays) {
        EXPECT_TRUE(game.Pending(d.method)) << d.method;
        while (game.process().time().time() < ran + d.seconds - 0.05) {
            game.Frames(1);
        }
        EXPECT_TRUE(game.Pending(d.method)) << d.method << " before " << d.seconds << " s";
        while (game.process().time().time() < ran + d.seconds + 0.05) {
            game.Frames(1);
        }
        EXPECT_FALSE(game.Pending(d.method)) << d.method << " after " << d.seconds << " s";
    }
    // Checked again because the delayed calls have run since the first check and may have logged
    // faults of their own.
    EXPECT_EQ(game.Faults(), 0) << game.LogText();
}

}  // namespace fd::tasktest
