#pragma once
// A test mode of the window: with FD_STATE_LINES=1 in the environment, the window prints a line
// on stdout for each change a player would see, after the frame that made it, so a test that
// drives the window with real input waits for what it needs instead of sleeping:
//   scene NAME                      the active scene changed
//   reachable PATH | unreachable PATH   a button can (or no longer can) be pressed at its centre
//   complete | failed               the level's completion or failure panel came up
//   triggers NAME@X,Y,Z...          the task triggers there to walk into, with their centres
//   walk X Y Z AX AY BX BY          the walking body's position, and the stick that walks
//                                   towards world +X (AX AY) and +Z (BX BY) from this camera

#include <memory>
#include <ostream>
#include <set>
#include <string>

#include "platform/core/math.h"

namespace fd {
class Process;
}

namespace fd::autoplay {
class Observer;
}

namespace fd::app {

class StateLines {
public:
    /// The printer when the environment asks for it, else nullptr.
    static std::unique_ptr<StateLines> FromEnvironment(std::ostream& out);
    explicit StateLines(std::ostream& out);
    ~StateLines();
    StateLines(const StateLines&) = delete;
    StateLines& operator=(const StateLines&) = delete;

    /// Prints what changed since the last call.
    void After(Process& process);

private:
    void Buttons(Process& process);
    void Play();

    std::ostream& out_;
    std::unique_ptr<autoplay::Observer> observer_;
    const Process* observed_ = nullptr;
    std::string scene_;
    std::set<std::string> reachable_;
    std::string triggers_ = "-";
    bool complete_ = false, failed_ = false;
    std::string walk_;
};

}  // namespace fd::app
