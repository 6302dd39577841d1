/*
 * Gives verbs access to the host and its process, and keeps the mark and check counts in the
 * RunState shared by the whole run.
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

// Works before the first start too, passing a null process to SetMark.
void VerbRun::MarkNow() {
    state_.marked = true;
    SetMark(env(), processIfAny(), state_.mark);
}

// A failure is printed and counted, not thrown, so later commands still run; passes print nothing.
void VerbRun::Check(bool ok, const std::string& subject, const std::string& detail) {
    if (ok) {
        ++state_.passed;
        return;
    }
    ++state_.failed;
    state_.out << state_.file << ":" << command_.line << ": " << CommandName(command_)
               << (subject.empty() ? "" : " ") << subject << ": " << detail << "\n";
}

}  // namespace fd::driver
