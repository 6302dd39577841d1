/*
 * Gives a verb its access to the game and to the state shared by the whole run. A VerbRun is made
 * for each command, while the mark, the frame probe and the counts sit in RunState, so what one
 * command sets there is seen by those after it.
 */
#include "app/driver/verb_run.h"

#include <ostream>

#include "app/driver/driver_error.h"
#include "app/game_host.h"

namespace fd::driver {

Environment& VerbRun::env() {
    return state_.host.env();
}

Process& VerbRun::process() {
    if (!state_.host.hasProcess()) {
        throw DriverError("no game is running yet: begin with \"start SCENE\"");
    }
    return state_.host.process();
}

Process* VerbRun::processIfAny() {
    return state_.host.hasProcess() ? &state_.host.process() : nullptr;
}

void VerbRun::MarkNow() {
    // The runner sets a first mark without this flag, so it tells that a command asked for one.
    state_.marked = true;
    SetMark(env(), processIfAny(), state_.mark);
}

IdPicture VerbRun::DrawIds() {
    const std::string name(CommandName(command_));
    // The probe is made at first need and either outcome is kept: a stored failure text prevents a
    // second attempt and is repeated in later messages.
    if (state_.probe == nullptr && state_.probeFailure.empty()) {
        if (!state_.makeProbe) {
            state_.probeFailure = "this front end draws no frames";
        } else if (auto made = state_.makeProbe(); made) {
            state_.probe = std::move(*made);
        } else {
            state_.probeFailure = made.error();
        }
    }
    if (state_.probe == nullptr) {
        throw DriverError(name +
                          " draws the frame offscreen and cannot here: " + state_.probeFailure);
    }
    auto picture = state_.probe->Draw(process());
    if (!picture) {
        throw DriverError(name + " cannot draw the frame: " + picture.error());
    }
    return std::move(*picture);
}

void VerbRun::Check(bool ok, const std::string& subject, const std::string& detail) {
    if (ok) {
        ++state_.passed;
        return;
    }
    ++state_.failed;
    // Reads like "FILE:12: expect text SUBJECT: DETAIL"; an empty subject drops its leading space
    // as well.
    state_.out << state_.file << ":" << command_.line << ": " << CommandName(command_)
               << (subject.empty() ? "" : " ") << subject << ": " << detail << "\n";
}

}  // namespace fd::driver
