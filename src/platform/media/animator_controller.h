#pragma once
// The scene data of an animator's controller: its named states (each a clip with a length, a
// loop flag and the calls made when the clip reaches its end), its boolean parameters and the
// transitions between states that those parameters drive.
//
//   "states":      [{"name": "Wash", "duration": 3, "loop": false,
//                    "onEnd": [{"target": "#hero", "method": "WashDone"}]}]
//   "parameters":  [{"name": "Walk", "value": false}]
//   "transitions": [{"from": "Idle", "to": "Walk", "when": "Walk", "is": true}]
//
// A transition whose "from" is "Any" leaves every state. "is" defaults to true.

#include <string>
#include <vector>

#include "platform/core/binding.h"
#include "platform/core/field_codec.h"

namespace fd {

/// The `from` of a transition that leaves whatever state is playing.
inline constexpr const char* kAnyState = "Any";

/// A named state of an animator and the clip it plays.
struct AnimatorState {
    std::string name;
    double duration = 0;  // seconds of the clip at speed 1
    bool loop = false;
    std::vector<Binding> onEnd;  // called when the clip reaches its end (each cycle when looping)
};

/// A boolean parameter and the value it starts with.
struct AnimatorParameter {
    std::string name;
    bool value = false;
};

/// Switches `from` (or any state) to `to` while parameter `when` equals `is`.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::string when;
    bool is = true;
};

template <>
struct FieldCodec<AnimatorState> {
    static std::string TypeName() { return "animator state"; }
    static void Read(AnimatorState& v, const nlohmann::json& j, FieldReadContext& ctx);
    static nlohmann::json Write(const AnimatorState& v);
    static void Label(AnimatorState& v, const char* label);
};

template <>
struct FieldCodec<AnimatorParameter> {
    static std::string TypeName() { return "animator parameter"; }
    static void Read(AnimatorParameter& v, const nlohmann::json& j, FieldReadContext& ctx);
    static nlohmann::json Write(const AnimatorParameter& v);
};

template <>
struct FieldCodec<AnimatorTransition> {
    static std::string TypeName() { return "animator transition"; }
    static void Read(AnimatorTransition& v, const nlohmann::json& j, FieldReadContext& ctx);
    static nlohmann::json Write(const AnimatorTransition& v);
};

}  // namespace fd
