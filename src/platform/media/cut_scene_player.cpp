/*
 * Runs a timed clip as a small state machine: activation registers the player and may start it,
 * Advance adds to the clock, and reaching the duration clears the playing flag and then runs the
 * end bindings in list order. Both Play and Advance check active_, so an inactive player neither
 * starts nor moves. Stopping or deactivating leaves time_ as it was; Play is what resets it.
 */
#include "platform/media/cut_scene_player.h"

#include "platform/core/process.h"
#include "platform/core/type_builder.h"
#include "platform/media/media_log.h"
#include "platform/media/media_registry.h"

namespace fd {

namespace {
// Clip time is summed over many frames; this absorbs its rounding.
constexpr double kClipEpsilon = 1e-6;
}  // namespace

void CutScenePlayer::Describe(TypeBuilder<CutScenePlayer>& t) {
    t.Field("duration", &CutScenePlayer::duration_)
        .Field("onEnd", &CutScenePlayer::onEnd_)
        .Field("playOnActivate", &CutScenePlayer::playOnActivate_)
        .Method("Play", &CutScenePlayer::Play)
        .Method("Stop", &CutScenePlayer::Stop);
}

void CutScenePlayer::Play() {
    if (!active_) {
        LogMediaProblemOnce(process(), "CutScenePlayer " + ObjectPath(gameObject()) +
                                           ": Play() while the object is inactive (ignored)");
        return;
    }
    playing_ = true;
    time_ = 0;
}

void CutScenePlayer::Stop() {
    playing_ = false;
}

void CutScenePlayer::AddOnEnd(Binding binding) {
    // Labelled like bindings read from scene data, so a missing target names the field.
    if (binding.target.Label() == nullptr) {
        if (const FieldInfo* f = Type().FindField("onEnd")) {
            binding.target.SetLabel(f->qualifiedName.c_str());
        }
    }
    onEnd_.push_back(std::move(binding));
}

void CutScenePlayer::OnActivated() {
    // Must be set before Play() below, which refuses to start while this is false.
    active_ = true;
    MediaRegistry::Add(MediaRegistry::Of(process()).cutScenes, SelfRef<CutScenePlayer>());
    if (playOnActivate_) {
        Play();
    }
}

void CutScenePlayer::OnDeactivated() {
    active_ = false;
    playing_ = false;
    MediaRegistry::Remove(MediaRegistry::Of(process()).cutScenes, SelfRef<CutScenePlayer>());
}

void CutScenePlayer::Advance(double seconds) {
    if (!active_ || !playing_ || seconds <= 0) {
        return;
    }
    time_ += seconds;
    // With a duration of 1, a sum of 0.9999995 already counts as the end. A duration of 0 ends on
    // the first Advance with a positive step.
    if (time_ + kClipEpsilon < duration_) {
        return;
    }
    // Cleared before the calls, so an end event that calls Play() restarts the clip and the new
    // run stays on.
    playing_ = false;
    // A copy: a bound call may add end events to this very list.
    std::vector<Binding> calls = onEnd_;
    const std::string where = "CutScenePlayer " + ObjectPath(gameObject()) + ": onEnd[";
    Process& p = process();
    for (size_t i = 0; i < calls.size(); ++i) {
        RunBinding(p, calls[i], where + std::to_string(i) + "]");
    }
}

Expected<void> CutScenePlayer::CheckFields() const {
    // Problems are gathered rather than returned at the first, so one failure lists them all,
    // joined by "; ".
    std::string out;
    auto add = [&](const std::string& problem) { out += (out.empty() ? "" : "; ") + problem; };
    if (duration_ < 0) {
        add("duration must be 0 or more, got " + nlohmann::json(duration_).dump());
    }
    for (size_t i = 0; i < onEnd_.size(); ++i) {
        // A binding written with a null target is left empty on purpose.
        if (onEnd_[i].target.IsNull()) {
            continue;
        }
        if (auto bound = CheckBinding(onEnd_[i]); !bound) {
            add("onEnd[" + std::to_string(i) + "]: " + bound.error());
        }
    }
    if (!out.empty()) {
        return Fail(out);
    }
    return Ok();
}

}  // namespace fd
