#pragma once
// One step routine run from a known state, as a table row: the state before (on foot or in a
// car, the fade shown, the character held, as the dispatcher's preparation leaves it), the
// routine called by name, and everything it must leave behind, down to the delayed calls it
// schedules and their due times.

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tasks/player_handler_test_game.h"

namespace fd::tasktest {

/// A delayed call a routine schedules.
struct Delay {
    const char* method;
    double seconds;  // after the routine's frame
};

struct RoutineCase {
    const char* name;
    const char* routine;  // called by name; the starters of the two sequences stand for them
    int levels;
    bool game::PlayerHandlerStatics::*flag = nullptr;  // armed before; cleared after unless
                                                       // `flagStays`
    bool flagStays = false;
    bool driving = false;                  // starts in driving mode (else walking)
    std::optional<bool> carHeld = {};      // PlayerCar's body kinematic before; nullopt: `driving`
    bool newCarHeld = false;               // PlayerNewCar's body kinematic before
    const char* camera = "PlayerNewCar";   // the chase camera's target before
    double after = 0;                      // seconds run after the call's frame (a sequence's wait)
    std::vector<std::string> on = {};      // inactive before, active after
    std::vector<std::string> off = {};     // active before, inactive after
    std::vector<std::string> keptOn = {};  // active before and after
    std::vector<std::string> keptOff = {};  // inactive before and after
    const char* note = nullptr;             // the text note shown; nullptr: its panel stays hidden
    std::vector<std::string> pending = {};  // delayed calls waiting once `after` has run
    std::vector<std::string> notPending = {};
    std::vector<Delay> delays = {};  // delayed calls waiting, each followed to its due time
    std::vector<std::pair<std::string, bool>> motherBools = {};    // the opposite before
    std::vector<std::pair<std::string, std::string>> states = {};  // animator state by object
    bool held = true;                                              // Mother's body kinematic after
    std::optional<Pose> pose = {};             // Mother's pose after; nullopt: not moved
    int tick = -1;                             // the one task line ticked, or none
    const char* avatar = "Unset";              // of Mother's animator after ("Unset" before)
    std::optional<bool> carEnabled = {};       // PlayerCar's controller after; nullopt: `driving`
    std::optional<bool> carKinematic = {};     // PlayerCar's body after; nullopt: as before
    std::optional<bool> newCarEnabled = {};    // PlayerNewCar's controller after; nullopt: off
    std::optional<bool> newCarKinematic = {};  // PlayerNewCar's body after; nullopt: as before
    const char* cameraTarget = nullptr;        // the chase camera's target after; nullptr: `camera`
};

inline void PrintTo(const RoutineCase& c, std::ostream* os) {
    *os << c.name;
}

/// Sets up the state before case `c`, runs its routine, and checks all it names; any call of
/// the routines' delayed methods that the case does not name must not be waiting.
void RunRoutineCase(const RoutineCase& c);

}  // namespace fd::tasktest
