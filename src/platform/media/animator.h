#pragma once
// Plays an object's animation states. The state machine comes from scene data (see
// animator_controller.h); game code plays states by name, sets boolean parameters and switches
// the avatar (which body the clips drive).
//
// Timing: the media system advances every active animator once per frame, in the late phase
// right after LateUpdate. Each advance first takes at most one transition whose parameter
// matches, then moves the state's clip on by the frame's scaled time times `speed`, and runs
// the state's end events when the clip reaches its length: once per play for a state that does
// not loop, once per cycle for one that does. A state played in a frame's Update (or between
// frames) gets that frame's time, so a 1 s clip played before frame 1 ends in frame 60 at
// 60 frames a second. At time scale 0 nothing moves: no clip time, no transitions, no events.
//
// When the animator becomes active it starts over in its default state (or in the state that
// Play named while it was inactive); parameters keep their values.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/reflection.h"
#include "platform/media/animator_controller.h"

namespace fd {

/// Named animation states, boolean parameters, transitions and an avatar.
class Animator : public Component {
public:
    static constexpr const char* kTypeName = "Animator";
    /// Fields: states, parameters, transitions, defaultState, avatar, speed. Method: Play.
    static void Describe(TypeBuilder<Animator>& t);

    /// Switches to `state` from the start of its clip; playing the state already playing keeps
    /// its time. An unknown state is logged once and changes nothing.
    void Play(const std::string& state);
    /// Sets a boolean parameter; an unknown one is logged once and changes nothing.
    void SetBool(const std::string& name, bool value);
    /// A boolean parameter's value; an unknown one is logged once and reads false.
    bool GetBool(const std::string& name) const;
    /// True when the controller has a parameter `name`.
    bool HasParameter(const std::string& name) const;
    /// True when the controller has a state `name`.
    bool HasState(const std::string& name) const;

    /// The state playing, or "" before the animator first became active (or without states).
    const std::string& currentState() const;
    /// Seconds of clip time spent in the current state (scaled game time times speed).
    double stateTime() const { return stateTime_; }

    /// The animated body the clips drive ("PlayerMother"...).
    const std::string& avatar() const { return avatar_; }
    /// Switches the animated body; the state and its time carry on.
    void SetAvatar(std::string avatar) { avatar_ = std::move(avatar); }
    /// Clip time per second of scaled game time.
    float speed() const { return speed_; }
    /// Sets the speed; negative values are taken as 0.
    void SetSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }

    /// The state entered on activation ("" means the first state).
    const std::string& defaultState() const { return defaultState_; }
    /// Sets the default state (code-built animators; takes effect at the next activation).
    void SetDefaultState(std::string state) { defaultState_ = std::move(state); }
    /// The controller's states, in data order.
    const std::vector<AnimatorState>& states() const { return states_; }
    /// The controller's parameters with their starting values.
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    /// The controller's transitions, in the order they are tried.
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    /// Adds a state (code-built animators; set them up before the object becomes active).
    void AddState(AnimatorState state);
    /// Adds a parameter with its starting value.
    void AddParameter(std::string name, bool value = false);
    /// Adds a transition, tried after the ones already there.
    void AddTransition(AnimatorTransition transition);

    /// Moves the animator on by `seconds` of scaled game time (see the timing note above). The
    /// media system calls it once per frame.
    void Advance(double seconds);

    /// Duplicate names, transitions naming no state or parameter, a default state that is not a
    /// state, negative durations and speed, and end events that resolve to no method.
    Expected<void> CheckFields() const override;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    int FindState(const std::string& name) const;
    int FindParameter(const std::string& name) const;
    int DefaultIndex() const;
    void Enter(int index);
    void ApplyTransitions();
    void RunEndEvents(int index);
    std::string Where() const;

    std::vector<AnimatorState> states_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorTransition> transitions_;
    std::string defaultState_;
    std::string avatar_;
    float speed_ = 1;

    std::vector<char> values_;  // parameter values, by index; filled up to parameters_ on use
    bool active_ = false;
    int current_ = -1;
    int pending_ = -1;  // played while inactive: entered on activation
    double stateTime_ = 0;
    uint64_t endsRun_ = 0;  // end events run in this entry of the state
    uint64_t entries_ = 0;  // entries into any state: end events see whether one happened
};

}  // namespace fd
