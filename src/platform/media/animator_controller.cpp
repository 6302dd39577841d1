/*
 * Converts an animator's states, parameters and transitions from JSON to structs and back. Each
 * Read takes the same steps: check the shape, check the key names, reset the value, then read
 * member by member through helpers that throw FieldError on bad input. The reset has to come
 * before the members, because an absent optional key leaves its member untouched. Each Write emits
 * every key its Read knows, so written data passes the key check again.
 */
#include "platform/media/animator_controller.h"

#include <initializer_list>

#include "platform/core/basic_codecs.h"

namespace fd {

namespace {

using Json = nlohmann::json;

void ExpectObject(const Json& j, const std::string& shape) {
    if (!j.is_object()) {
        detail::WrongType(shape, j);
    }
}

// Typos in key names would otherwise be dropped silently.
void CheckKeys(const Json& j, std::initializer_list<const char*> known, const char* what) {
    for (const auto& [key, value] : j.items()) {
        bool found = false;
        std::string list;
        // There is no early exit on a match, because the same pass builds the list for the
        // message. A state with the key "lop" gives: unknown key "lop" (a state has name,
        // duration, loop, onEnd).
        for (const char* k : known) {
            found = found || key == k;
            list += (list.empty() ? "" : ", ") + std::string(k);
        }
        if (!found) {
            throw FieldError("unknown key \"" + key + "\" (" + what + " has " + list + ")");
        }
    }
}

// A member read with the codec of its type; errors name the key.
template <class T>
void ReadMember(T& v, const Json& j, const char* key, FieldReadContext& ctx, bool required) {
    if (!j.contains(key)) {
        if (required) {
            throw FieldError(std::string("missing \"") + key + "\"");
        }
        // v keeps what it held, so the caller must have set the default beforehand.
        return;
    }
    try {
        FieldCodec<T>::Read(v, j[key], ctx);
    } catch (const FieldError& e) {
        throw FieldError(std::string(key) + ": " + e.what());
    }
}

void ReadName(std::string& v, const Json& j, const char* key, FieldReadContext& ctx) {
    ReadMember(v, j, key, ctx, true);
    // An empty text gets through ReadMember, so it is caught here. This throw lies outside the try
    // block there and has to add the key itself.
    if (v.empty()) {
        throw FieldError(std::string(key) + ": expected a name, got an empty text");
    }
}

}  // namespace

void FieldCodec<AnimatorState>::Read(AnimatorState& v, const Json& j, FieldReadContext& ctx) {
    ExpectObject(j, "a state {\"name\": \"Idle\", \"duration\": 1}");
    CheckKeys(j, {"name", "duration", "loop", "onEnd"}, "a state");
    // Clears earlier contents, so an omitted onEnd ends up empty and an omitted duration 0. A
    // throw further down leaves v partly filled.
    v = {};
    ReadName(v.name, j, "name", ctx);
    ReadMember(v.duration, j, "duration", ctx, false);
    ReadMember(v.loop, j, "loop", ctx, false);
    ReadMember(v.onEnd, j, "onEnd", ctx, false);
}

void FieldCodec<AnimatorState>::Label(AnimatorState& v, const char* label) {
    FieldCodec<std::vector<Binding>>::Label(v.onEnd, label);
}

Json FieldCodec<AnimatorState>::Write(const AnimatorState& v) {
    // Each inner pair starts with a string, which makes nlohmann::json build an object rather than
    // an array.
    return {{"name", v.name},
            {"duration", FieldCodec<double>::Write(v.duration)},
            {"loop", v.loop},
            {"onEnd", FieldCodec<std::vector<Binding>>::Write(v.onEnd)}};
}

void FieldCodec<AnimatorParameter>::Read(AnimatorParameter& v, const Json& j,
                                         FieldReadContext& ctx) {
    ExpectObject(j, "a parameter {\"name\": \"Walk\", \"value\": false}");
    CheckKeys(j, {"name", "value"}, "a parameter");
    v = {};
    ReadName(v.name, j, "name", ctx);
    ReadMember(v.value, j, "value", ctx, false);
}

Json FieldCodec<AnimatorParameter>::Write(const AnimatorParameter& v) {
    return {{"name", v.name}, {"value", v.value}};
}

void FieldCodec<AnimatorTransition>::Read(AnimatorTransition& v, const Json& j,
                                          FieldReadContext& ctx) {
    ExpectObject(j,
                 "a transition {\"from\": \"Idle\", \"to\": \"Walk\", \"when\": \"Walk\", "
                 "\"is\": true}");
    CheckKeys(j, {"from", "to", "when", "is"}, "a transition");
    v = {};
    // The three names are kept as plain text; nothing here matches them against the states or
    // parameters.
    ReadName(v.from, j, "from", ctx);
    ReadName(v.to, j, "to", ctx);
    ReadName(v.when, j, "when", ctx);
    ReadMember(v.is, j, "is", ctx, false);
}

Json FieldCodec<AnimatorTransition>::Write(const AnimatorTransition& v) {
    return {{"from", v.from}, {"to", v.to}, {"when", v.when}, {"is", v.is}};
}

}  // namespace fd
