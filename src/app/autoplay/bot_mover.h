#pragma once
// The autoplay bot's legs: it moves the player's character or car to a target the way a player
// would, through the on-screen controls and the physics, or places it there at once (fast
// mode). A move is started with WalkTo or DriveTo and then steered by one Tick before every
// frame, until Tick reports it arrived or stuck:
//
//   BotMover bot;
//   bot.WalkTo(mother, triggerPosition, RoadNetwork::OfNodes<WalkNode>(process));
//   while (bot.Tick() == MoveStatus::Moving) { process.RunFrame(1.0 / 60); }
//   bot.Stop();  // gives the controls back
//
// Walking pushes the character's Joystick (through SetAutoDirection) relative to its
// WalkController's camera, straight at the target or along the walking paths' Route; driving
// follows RoadNetwork::Route and works the car's DrivingControls (through SetAutoInput). Controls
// that are hidden give nothing, so a bot that is not meant to move cannot: it is reported stuck.
// Every wait is counted in game seconds, so a paused game is never stuck.

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object_ref.h"
#include "platform/touch/joystick.h"
#include "platform/vehicle/driving_controls.h"

namespace fd {
class RoadNetwork;
class SceneObject;
}  // namespace fd

namespace fd::autoplay {

/// How the current move stands.
enum class MoveStatus { Idle, Moving, Arrived, Stuck };

/// "idle", "moving", "arrived" or "stuck".
const char* MoveStatusName(MoveStatus status);

/// Tuning of one move.
struct MoveOptions {
    /// Arrived once the body is this close to the target on the ground plane (metres).
    float arriveRadius = 0.5f;
    /// Stuck once the body has not come `progress` metres nearer its next point for this many
    /// game seconds.
    double stuckSeconds = 3;
    /// See stuckSeconds (metres).
    float progress = 0.25f;
};

/// Moves one body at a time to a target.
class BotMover {
public:
    /// What DriveTo uses unless told otherwise: a car-sized arrival radius.
    static MoveOptions DriveOptions();

    /// Starts walking `body` (with a WalkController and its Joystick) straight to `target`.
    void WalkTo(SceneObject& body, Vec3 target, MoveOptions options = {});
    /// Starts walking `body` to `target` along the walking paths `paths` (a graph of WalkNode
    /// objects); straight there when there are none. Stuck at once when no path leads there.
    void WalkTo(SceneObject& body, Vec3 target, const RoadNetwork& paths, MoveOptions options = {});
    /// Starts driving `car` (with a CarController and its DrivingControls) to `target` along
    /// `roads`. Stuck at once when no road leads there.
    void DriveTo(SceneObject& car, Vec3 target, const RoadNetwork& roads,
                 MoveOptions options = DriveOptions());
    /// Fast mode: puts `body` at `target` at once (a Rigidbody is teleported, at rest), keeping
    /// its rotation.
    static void PlaceAt(SceneObject& body, Vec3 target);
    /// Fast mode with a rotation too.
    static void PlaceAt(SceneObject& body, Vec3 target, Quat rotation);

    /// Steers for the next frame; call it once before every frame while a move is on. On
    /// arrival a car keeps its brake held until Stop.
    MoveStatus Tick();
    /// Ends the move and lets go of the controls.
    void Stop();

    /// How the current (or last) move stands.
    MoveStatus status() const { return status_; }
    /// Why the move is stuck ("" otherwise).
    const std::string& problem() const { return problem_; }
    /// The points a move passes through, the target last.
    const std::vector<Vec3>& route() const { return route_; }
    /// The index in route() of the point being steered for.
    size_t nextPoint() const { return next_; }
    /// Metres the body has covered on the ground plane since the move began.
    float travelled() const { return travelled_; }

private:
    enum class Mode { None, Walk, Drive };
    void Begin(SceneObject& body, Mode mode, MoveOptions options);
    MoveStatus TickWalk(SceneObject& body);
    MoveStatus TickDrive(SceneObject& car);
    /// Moves route points already reached or left behind; true when one was passed.
    void PassReached(SceneObject& body, float radius);
    /// Tracks progress towards the current point; true when stuck.
    bool NoProgress(SceneObject& body, float distance);
    MoveStatus Fail(const std::string& problem);
    void Release();

    Mode mode_ = Mode::None;
    MoveStatus status_ = MoveStatus::Idle;
    MoveOptions options_;
    ObjectRef body_;
    Ref<Joystick> stick_;
    Ref<DrivingControls> pedals_;
    std::vector<Vec3> route_;
    size_t next_ = 0;
    Vec3 legStart_;
    Vec3 lastAt_;
    float travelled_ = 0;
    float bestDistance_ = 0;
    double lastProgress_ = 0;
    std::string problem_;
};

}  // namespace fd::autoplay
