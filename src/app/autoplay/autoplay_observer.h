#pragma once
// What the autoplay bot sees of a running level, read between frames the way a player reads the
// screen: the panels, the buttons shown, the task triggers that are there to walk into, whether
// the body or the car can be moved at all, the fade and the text note. Reading never changes
// the game.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object_ref.h"

namespace fd {
class CarController;
class Collider;
class Process;
class SceneObject;
class WalkController;
}  // namespace fd

namespace fd::game {
class Dance;
class TimeController;
}  // namespace fd::game

namespace fd::autoplay {

/// How the player controls the game at the moment.
enum class Control { None, Walking, Driving };

/// A task trigger there to be reached: a trigger volume, active in the hierarchy, tagged with a
/// tag the task machine answers to.
struct SeenTrigger {
    ObjectRef object;
    Ref<Collider> volume;
    std::string tag;
    /// The volume's centre in the world.
    Vec3 center;
};

/// A button of a task step that is shown.
struct SeenButton {
    ObjectRef object;
    std::string name;
    /// Works while held down (pointer-down bindings and no click bindings).
    bool hold = false;
};

/// What the player sees in one frame.
struct Sight {
    bool completePanel = false;
    bool failPanel = false;
    /// The level the level manager runs (-1 without one).
    int playedLevel = -1;
    /// The action button, when shown.
    ObjectRef action;
    /// Task buttons shown (brushing, cooking, exercise, dance, talk), hold and click ones.
    std::vector<SeenButton> buttons;
    /// The vacuum cleaner is in the hand, and where it sucks (its collider's centre).
    bool vacuumInHand = false;
    Vec3 vacuumAt;
    /// Garbage pieces still lying about.
    std::vector<ObjectRef> garbage;
    std::vector<SeenTrigger> triggers;

    Control control = Control::None;
    /// The walking body or the car being driven.
    ObjectRef body;
    /// Why the body cannot be moved now ("" when it can).
    std::string held;
    bool fadeUp = false;
    /// The text note, when shown.
    std::string note;
    /// Seconds left on the level's timer; the level's limit (0 without a timer).
    double timeLeft = 0;
    double timeLimit = 0;

    /// A short account for reports: "fade up; body held (...); note \"...\"; triggers: none".
    std::string Describe() const;
    /// Changes whenever something a player would notice changes.
    std::string Signature() const;
};

/// Looks at the running game. The volumes, dance panels, garbage and timer worth looking at are
/// gathered once and again every second of looks (objects made since), so a look costs only
/// what is there to see.
class Observer {
public:
    explicit Observer(Process& process);
    /// What the player sees now.
    Sight Look();

private:
    void Scan();

    Process& process_;
    std::vector<Ref<Collider>> volumes_;
    std::vector<Ref<game::Dance>> dances_;
    // Without a PlayerHandler, the first walking body and car found are the ones in play.
    std::vector<Ref<WalkController>> walkers_;
    std::vector<Ref<CarController>> cars_;
    std::vector<ObjectRef> garbage_;
    Ref<game::TimeController> timer_;
    int sinceScan_ = 0;
};

/// True for the tags of the task triggers (and "Home").
bool IsTaskTag(std::string_view tag);

/// True when `point` lies in the trigger volume.
bool InVolume(const Collider& volume, Vec3 point);

/// The ground under `point` (the nearest surface below it that is not `self` or part of it),
/// or `point` itself when there is none.
Vec3 GroundBelow(Process& process, Vec3 point, const SceneObject* self);

}  // namespace fd::autoplay
