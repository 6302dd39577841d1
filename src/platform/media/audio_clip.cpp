/*
 * Reads, writes and assigns a clip reference, which scene data holds as a built-in clip's name or
 * null. Read and Assign both check the name before they touch the target, so an unknown name
 * throws and leaves the old reference in place.
 */
#include "platform/media/audio_clip.h"

#include "platform/core/basic_codecs.h"
#include "platform/media/clip_synthesis.h"

namespace fd {

namespace {

void CheckName(const std::string& name) {
    if (!IsBuiltInClip(name)) {
        throw FieldError("unknown clip \"" + name + "\" (one of " + BuiltInClipList() + ")");
    }
}

}  // namespace

void FieldCodec<AudioClipRef>::Read(AudioClipRef& v, const nlohmann::json& j, FieldReadContext&) {
    if (j.is_null()) {
        v = {};
        return;
    }
    if (!j.is_string()) {
        detail::WrongType("a clip name (one of " + BuiltInClipList() + ") or null", j);
    }
    std::string name = j.get<std::string>();
    CheckName(name);
    v = AudioClipRef(std::move(name));
}

nlohmann::json FieldCodec<AudioClipRef>::Write(const AudioClipRef& v) {
    // An unset reference becomes null, which Read turns back into an unset one.
    return v.IsSet() ? nlohmann::json(v.name) : nlohmann::json(nullptr);
}

void FieldCodec<AudioClipRef>::Assign(AudioClipRef& v, const ScalarValue& s) {
    const auto* text = std::get_if<std::string>(&s);
    if (text == nullptr) {
        // The code below dereferences text, so it relies on this call not returning.
        detail::WrongScalar("a clip name (one of " + BuiltInClipList() + ")");
    }
    CheckName(*text);
    v = AudioClipRef(*text);
}

}  // namespace fd
