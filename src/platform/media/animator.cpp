/*
 * Runs a state machine of named clips, driven by boolean parameters and by end events that call
 * bound methods. Activation enters a starting state; each Advance then tries the transitions, adds
 * clip time and runs the end events that have come due. Play, activation and transitions all
 * switch state through Enter, which resets the clip's counters and raises entries_. Advance
 * compares entries_ between cycles to notice that an event switched state under it. States and
 * parameters are found by name but held by index, so their vectors must keep their order.
 */
#include "platform/media/animator.h"

#include <algorithm>
#include <set>

#include "platform/core/process.h"
#include "platform/core/quoted.h"
#include "platform/core/type_builder.h"
#include "platform/media/media_log.h"
#include "platform/media/media_registry.h"

namespace fd {

namespace {

// Clip time is summed over many frames; this absorbs its rounding.
constexpr double kClipEpsilon = 1e-6;
// A clip far shorter than a frame would otherwise run its end events without bound.
constexpr int kMaxCyclesPerAdvance = 1000;

// currentState returns a reference, so its no-state result needs an object that outlives the call.
const std::string kNoState;

}  // namespace

void Animator::Describe(TypeBuilder<Animator>& t) {
    // AddState looks this field up as "states" to label bindings, so the two spellings must agree.
    t.Field("states", &Animator::states_)
        .Field("parameters", &Animator::parameters_)
        .Field("transitions", &Animator::transitions_)
        .Field("defaultState", &Animator::defaultState_)
        .Field("avatar", &Animator::avatar_)
        .Field("speed", &Animator::speed_)
        .Method("Play", &Animator::Play);
}

std::string Animator::Where() const {
    return "Animator " + ObjectPath(gameObject());
}

// The first match wins, so a later state of the same name cannot be reached; CheckFields reports
// such duplicates.
int Animator::FindState(const std::string& name) const {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int Animator::FindParameter(const std::string& name) const {
    for (size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int Animator::DefaultIndex() const {
    if (defaultState_.empty()) {
        return states_.empty() ? -1 : 0;
    }
    // A named default that is not found gives -1; it does not fall back to the first state.
    return FindState(defaultState_);
}

bool Animator::HasParameter(const std::string& name) const {
    return FindParameter(name) >= 0;
}

bool Animator::HasState(const std::string& name) const {
    return FindState(name) >= 0;
}

const std::string& Animator::currentState() const {
    // The reference points into states_, so adding a state may invalidate it.
    return current_ >= 0 ? states_[static_cast<size_t>(current_)].name : kNoState;
}

void Animator::Play(const std::string& state) {
    int index = FindState(state);
    if (index < 0) {
        LogMediaProblemOnce(process(),
                            Where() + ": Play(" + Quoted(state) + "): no such state (ignored)");
        return;
    }
    // While inactive, the latest valid Play replaces any earlier one, and no clip time is reset
    // yet.
    if (!active_) {
        pending_ = index;
        return;
    }
    if (index != current_) {
        Enter(index);
    }
}

void Animator::SetBool(const std::string& name, bool value) {
    int index = FindParameter(name);
    if (index < 0) {
        LogMediaProblemOnce(
            process(), Where() + ": SetBool(" + Quoted(name) + "): no such parameter (ignored)");
        return;
    }
    // Fills in starting values up to the full parameter list, so the index below exists even for
    // parameters added after an earlier SetBool.
    while (values_.size() < parameters_.size()) {
        values_.push_back(parameters_[values_.size()].value);
    }
    values_[static_cast<size_t>(index)] = value;
}

bool Animator::GetBool(const std::string& name) const {
    int index = FindParameter(name);
    if (index < 0) {
        LogMediaProblemOnce(process(),
                            Where() + ": GetBool(" + Quoted(name) + "): no such parameter (false)");
        return false;
    }
    auto i = static_cast<size_t>(index);
    // A parameter that SetBool has not yet filled in still reads its starting value.
    return i < values_.size() ? values_[i] != 0 : parameters_[i].value;
}

void Animator::AddState(AnimatorState state) {
    // Labelled like states read from scene data, so a missing target names the field.
    if (const FieldInfo* f = Type().FindField("states")) {
        for (Binding& b : state.onEnd) {
            if (b.target.Label() == nullptr) {
                b.target.SetLabel(f->qualifiedName.c_str());
            }
        }
    }
    states_.push_back(std::move(state));
}

void Animator::AddParameter(std::string name, bool value) {
    parameters_.push_back({std::move(name), value});
}

void Animator::AddTransition(AnimatorTransition transition) {
    transitions_.push_back(std::move(transition));
}

void Animator::OnActivated() {
    active_ = true;
    MediaRegistry::Add(MediaRegistry::Of(process()).animators, SelfRef<Animator>());
    // A state asked for while inactive wins over the default. Clearing pending_ makes it count for
    // this activation alone.
    int index = pending_ >= 0 ? pending_ : DefaultIndex();
    pending_ = -1;
    if (index >= 0) {
        Enter(index);
    }
}

void Animator::OnDeactivated() {
    // The state and its time are left alone, so they can still be read while inactive.
    active_ = false;
    MediaRegistry::Remove(MediaRegistry::Of(process()).animators, SelfRef<Animator>());
}

void Animator::Enter(int index) {
    current_ = index;
    stateTime_ = 0;
    endsRun_ = 0;
    // Raised even when the same state is entered again, so a restart is noticed where comparing
    // indexes would miss it.
    ++entries_;
}

void Animator::ApplyTransitions() {
    const std::string& current = currentState();
    for (const AnimatorTransition& t : transitions_) {
        if (t.from != kAnyState && t.from != current) {
            continue;
        }
        int param = FindParameter(t.when);
        int target = FindState(t.to);
        // Skipping the current state keeps an "any state" transition from restarting its own
        // target every frame while its parameter still matches. Names that resolve to nothing are
        // passed over silently here; CheckFields reports them.
        if (param < 0 || target < 0 || target == current_) {
            continue;
        }
        auto p = static_cast<size_t>(param);
        bool value = p < values_.size() ? values_[p] != 0 : parameters_[p].value;
        if (value == t.is) {
            Enter(target);
            return;  // one transition per frame
        }
    }
}

void Animator::Advance(double seconds) {
    if (!active_ || seconds <= 0) {
        return;
    }
    ApplyTransitions();
    if (current_ < 0) {
        return;
    }
    stateTime_ += seconds * speed_;
    // Taken after the transitions, so a switch made by this advance does not look like an
    // interruption by an event.
    const uint64_t entry = entries_;
    for (int cycle = 0; cycle < kMaxCyclesPerAdvance; ++cycle) {
        // Re-read each time: an end event may play another state or deactivate the object.
        if (!active_ || entries_ != entry) {
            return;
        }
        const AnimatorState& s = states_[static_cast<size_t>(current_)];
        // stateTime_ is not wrapped at each cycle; the next end is a multiple of the duration.
        // With a 0.5 s loop at 1.2 s, the ends at 0.5 and 1.0 run, 1.5 is not due, and endsRun_
        // stops at 2.
        const double end = s.loop ? s.duration * static_cast<double>(endsRun_ + 1) : s.duration;
        bool due = stateTime_ + kClipEpsilon >= end && (s.loop ? s.duration > 0 : endsRun_ == 0);
        if (!due) {
            return;
        }
        // Counted before the events run: an event that enters another state resets endsRun_, and a
        // later increment would be charged to that new state.
        ++endsRun_;
        RunEndEvents(current_);
    }
    // Cycles beyond the cap are skipped, not owed to later frames.
    const AnimatorState& s = states_[static_cast<size_t>(current_)];
    // For a 0.001 s loop at 5.0005 s, 1000 cycles run and endsRun_ then jumps to 5000. The max
    // keeps a cycle that the epsilon counted slightly early from running twice.
    if (active_ && entries_ == entry && s.loop && s.duration > 0) {
        endsRun_ = std::max(endsRun_, static_cast<uint64_t>(stateTime_ / s.duration));
    }
}

void Animator::RunEndEvents(int index) {
    const AnimatorState& s = states_[static_cast<size_t>(index)];
    // A copy: a bound call may change this animator's states.
    std::vector<Binding> calls = s.onEnd;
    // Built before the first call, because a call that changes states_ may leave `s` dangling.
    // Later calls in the list still run after one switches state or deactivates the animator;
    // Advance checks for that between cycles.
    const std::string where = Where() + ": state " + Quoted(s.name) + ": onEnd[";
    Process& p = process();
    for (size_t i = 0; i < calls.size(); ++i) {
        RunBinding(p, calls[i], where + std::to_string(i) + "]");
    }
}

// Gathers every problem into one message, joined with "; ", instead of stopping at the first.
Expected<void> Animator::CheckFields() const {
    std::vector<std::string> problems;
    std::set<std::string> seen;
    std::string stateList;
    for (const AnimatorState& s : states_) {
        stateList += (stateList.empty() ? "" : ", ") + s.name;
    }
    for (const AnimatorState& s : states_) {
        const std::string at = "state " + Quoted(s.name) + ": ";
        if (!seen.insert(s.name).second) {
            problems.push_back(at + "listed twice");
        }
        if (s.name == kAnyState) {
            problems.push_back(at + "the name is kept for transitions from any state");
        }
        if (s.duration < 0) {
            problems.push_back(at + "duration must be 0 or more, got " +
                               nlohmann::json(s.duration).dump());
        }
        // Advance does not run end events for a loop without length, so they would be silently
        // lost.
        if (s.loop && s.duration <= 0 && !s.onEnd.empty()) {
            problems.push_back(at + "a looping state with end events needs a duration above 0");
        }
        for (size_t i = 0; i < s.onEnd.size(); ++i) {
            // A binding written with a null target is left empty on purpose.
            if (s.onEnd[i].target.IsNull()) {
                continue;
            }
            if (auto bound = CheckBinding(s.onEnd[i]); !bound) {
                problems.push_back(at + "onEnd[" + std::to_string(i) + "]: " + bound.error());
            }
        }
    }
    std::set<std::string> params;
    for (const AnimatorParameter& p : parameters_) {
        if (!params.insert(p.name).second) {
            problems.push_back("parameter " + Quoted(p.name) + ": listed twice");
        }
    }
    const std::string states = states_.empty() ? "there are no states" : "states: " + stateList;
    // An empty default is allowed, since DefaultIndex then picks the first state.
    if (!defaultState_.empty() && FindState(defaultState_) < 0) {
        problems.push_back("defaultState " + Quoted(defaultState_) + " is not a state (" + states +
                           ")");
    }
    for (size_t i = 0; i < transitions_.size(); ++i) {
        const AnimatorTransition& t = transitions_[i];
        const std::string at = "transitions[" + std::to_string(i) + "]: ";
        if (t.from != kAnyState && FindState(t.from) < 0) {
            problems.push_back(at + "from " + Quoted(t.from) + " is not a state (" + states +
                               ", or \"Any\")");
        }
        if (FindState(t.to) < 0) {
            problems.push_back(at + "to " + Quoted(t.to) + " is not a state (" + states + ")");
        }
        if (FindParameter(t.when) < 0) {
            problems.push_back(at + "when " + Quoted(t.when) + " is not a parameter");
        }
    }
    if (speed_ < 0) {
        problems.push_back("speed must be 0 or more, got " + nlohmann::json(speed_).dump());
    }
    std::string out;
    for (const std::string& p : problems) {
        out += (out.empty() ? "" : "; ") + p;
    }
    if (!out.empty()) {
        return Fail(out);
    }
    return Ok();
}

}  // namespace fd
