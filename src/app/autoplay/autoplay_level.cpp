// The bot's loop over one level: a frame, a look, one decision (see autoplay.h for the order).
#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/autoplay/autoplay.h"
#include "app/autoplay/autoplay_hands.h"
#include "app/autoplay/autoplay_observer.h"
#include "app/autoplay/autoplay_report.h"
#include "app/autoplay/bot_mover.h"
#include "app/game_host.h"
#include "platform/core/binding.h"
#include "platform/core/process.h"
#include "platform/physics/collider.h"
#include "platform/touch/walk_node.h"
#include "platform/vehicle/road_network.h"

namespace fd::autoplay {

namespace {

// Frames a press needs before its effect can be seen (a tap's click lands in its second frame).
constexpr int kSettleFrames = 2;
// How often a press that changed nothing is tried again (game seconds).
constexpr double kPressAgainSeconds = 2;
// Stuck walks or drives tried again from where the body stands, before the level is failed.
constexpr int kMoveRetries = 2;
// How long the bot stands on a garbage piece the vacuum did not take before it gives it up.
constexpr double kGarbageGiveUpSeconds = 1.5;
// How long the bot waits where it reached a trigger that is still there, outside its volume,
// before it heads in again.
constexpr double kWaitAtTargetSeconds = 3;
// How close to a piece a walk goes, so the vacuum passes over it.
constexpr float kGarbageRadius = 0.15f;
// Log lines worth naming when a level fails.
constexpr std::string_view kTellingLog[] = {"that call was ended"};
constexpr size_t kLogLinesShown = 3;

float Flat(Vec3 a, Vec3 b) {
    return Vec3{a.x - b.x, 0, a.z - b.z}.Length();
}

class LevelBot {
public:
    LevelBot(app::GameHost& host, int index, std::string scene, std::string story,
             const PlayOptions& options, std::ostream& out)
        : host_(host), index_(index), scene_(std::move(scene)), options_(options), out_(out) {
        result_.index = index;
        result_.story = std::move(story);
        played_ = Played(result_);
    }

    LevelResult Play();

private:
    Process& process() { return host_.process(); }
    double GameTime() { return process().time().time(); }
    void Say(const std::string& what) { ProgressLine(out_, played_, GameTime(), what); }
    void Progress() { lastProgress_ = process().time().unscaledTime(); }
    void End(bool completed, std::string reason) {
        done_ = true;
        result_.completed = completed;
        result_.reason = std::move(reason);
    }

    /// Ends the level, not completed, when the game must stop (a save it could not write, a
    /// scene that failed to load).
    bool Stopped() {
        if (!(result_.stop = host_.MustStop())) {
            return false;
        }
        End(false, result_.stop->exitCode == app::kExitNoDataDir
                       ? "the game stopped: the saves can no longer be written"
                       : "the game stopped: a scene failed to load");
        return true;
    }
    void Step(const Sight& s);
    bool Budget(const Sight& s);
    bool KeepHolding(const Sight& s);
    void Tap(const ObjectRef& button, const std::string& name);
    void Vacuum(const Sight& s);
    void Trigger(const Sight& s);
    /// Heads for `point` (for the target object `target`, named `what` in reports): placed at
    /// once, or one more tick of a walk or drive.
    void GoTo(const Sight& s, const ObjectRef& target, Vec3 point, const std::string& what,
              Vec3 offset, float arriveRadius);
    void StopMove();
    /// The game answered a walk or drive under way (a button, the fade, a hold on the body):
    /// the target was reached; the move ends.
    void Arrive();
    std::string Stalled(const Sight& s);
    std::string LogTail();

    app::GameHost& host_;
    int index_;
    std::string scene_;
    std::string played_;
    PlayOptions options_;
    std::ostream& out_;
    std::optional<Hands> hands_;
    BotMover mover_;

    ObjectRef moveTarget_;  // what the mover heads for
    std::string moveWhat_;  // its name in reports
    bool moveDrives_ = false;
    int retries_ = 0;
    ObjectRef reached_;  // the target last reached, waited at
    double reachedAt_ = 0;
    std::vector<ObjectRef> missedGarbage_;
    size_t garbageLeft_ = 0;

    std::string signature_;
    ObjectRef pressed_;  // the button pressed last, and what was seen then
    std::string pressedSignature_;
    double pressedAt_ = 0;
    int presses_ = 0;
    double lastProgress_ = 0;
    int settle_ = 0;
    bool done_ = false;
    LevelResult result_;
};

LevelResult LevelBot::Play() {
    host_.env().log().ClearRecord();
    host_.env().prefs().SetInt("Levels", index_);
    host_.Start(scene_);
    hands_.emplace(process());
    Observer eyes(process());
    Progress();
    while (!done_) {
        if (Stopped()) {
            break;
        }
        host_.RunFrames(1);
        Step(eyes.Look());
    }
    // The completion's saves are written in the frame that shows its panel: the level counts
    // only once they are durable.
    if (result_.completed) {
        Stopped();
    }
    mover_.Stop();
    hands_->Release();
    result_.gameSeconds = GameTime();
    result_.frames = process().time().frameCount();
    return result_;
}

void LevelBot::Step(const Sight& s) {
    if (s.completePanel) {
        // Only this level's own completion counts: a game that started another one (its save
        // of the level to play lost, say) completed nothing of what was asked.
        if (s.playedLevel != index_) {
            End(false, "the game played level " + std::to_string(s.playedLevel) + " instead");
        } else {
            End(true, "");
        }
        return;
    }
    if (s.failPanel) {
        End(false, s.timeLimit > 0 && s.timeLeft <= 0
                       ? "the failure panel is shown: the time ran out (limit " +
                             OneDecimal(s.timeLimit) + " s)"
                       : "the failure panel is shown");
        return;
    }
    if (std::string signature = s.Signature(); signature != signature_) {
        signature_ = std::move(signature);
        Progress();
    }
    if (s.vacuumInHand && s.garbage.size() < garbageLeft_) {
        Say("garbage swallowed, " + std::to_string(s.garbage.size()) + " left");
    }
    garbageLeft_ = s.vacuumInHand ? s.garbage.size() : 0;
    if (Budget(s) || KeepHolding(s)) {
        return;
    }
    if (settle_ > 0) {
        --settle_;
        return;
    }
    // Between steps: wait while the fade covers the screen.
    if (s.fadeUp) {
        Arrive();
        return;
    }
    if (s.action.IsValid()) {
        Arrive();
        Tap(s.action, "action");
        return;
    }
    for (const SeenButton& b : s.buttons) {
        if (b.hold) {
            Arrive();
            if (SceneObject* object = b.object.Get()) {
                hands_->Hold(*object);
                Progress();
            }
            return;
        }
    }
    for (const SeenButton& b : s.buttons) {
        Arrive();
        Tap(b.object, b.name);
        return;
    }
    if (s.control == Control::None || !s.held.empty()) {
        Arrive();
        return;
    }
    if (s.vacuumInHand && !s.garbage.empty()) {
        Vacuum(s);
        return;
    }
    Trigger(s);
}

// True when the level has run out of time or of progress (and is failed).
bool LevelBot::Budget(const Sight& s) {
    const double limit =
        s.timeLimit > 0 ? s.timeLimit + options_.marginSeconds : options_.noTimerLimit;
    if (GameTime() > limit) {
        End(false, "still going past the time limit (" + OneDecimal(limit) +
                       " game s with the margin): " + s.Describe() + LogTail());
        return true;
    }
    const double idle = process().time().unscaledTime() - lastProgress_;
    if (idle > options_.stallSeconds) {
        End(false, "no progress for " + OneDecimal(options_.stallSeconds) +
                       " game s: " + Stalled(s) + LogTail());
        return true;
    }
    return false;
}

// A hold lasts until its button goes; true while one is on.
bool LevelBot::KeepHolding(const Sight& s) {
    if (!hands_->holding()) {
        return false;
    }
    hands_->Count();
    const SceneObject* button = hands_->held().Get();
    const bool shown = std::any_of(s.buttons.begin(), s.buttons.end(), [&](const SeenButton& b) {
        return button != nullptr && b.object.Get() == button;
    });
    if (shown) {
        Progress();
        return true;
    }
    const std::string name = button != nullptr ? button->name() : "the button";
    const int64_t frames = hands_->holdFrames();
    hands_->Release();
    Say("held " + name + " " + std::to_string(frames) + " frames");
    settle_ = kSettleFrames;
    Progress();
    return true;
}

void LevelBot::Tap(const ObjectRef& button, const std::string& name) {
    SceneObject* object = button.Get();
    if (object == nullptr) {
        return;
    }
    // A press that changed nothing is tried again now and then, and is no progress.
    const bool again = button == pressed_ && signature_ == pressedSignature_;
    if (again && GameTime() - pressedAt_ < kPressAgainSeconds) {
        return;
    }
    hands_->Tap(*object);
    settle_ = kSettleFrames;
    pressedAt_ = GameTime();
    if (!again) {
        pressed_ = button;
        pressedSignature_ = signature_;
        presses_ = 1;
        Say("pressed " + name);
        Progress();
        return;
    }
    if (++presses_ == 2) {
        Say("pressed " + name + " again: nothing came of the last press");
    }
}

void LevelBot::Vacuum(const Sight& s) {
    SceneObject& body = *s.body.Get();
    const Vec3 at = body.transform().position();
    const ObjectRef* nearest = nullptr;
    float best = 0;
    for (const ObjectRef& piece : s.garbage) {
        if (std::find(missedGarbage_.begin(), missedGarbage_.end(), piece) !=
            missedGarbage_.end()) {
            continue;
        }
        const float d = Vec3::Distance(piece->transform().position(), at);
        if (nearest == nullptr || d < best) {
            nearest = &piece;
            best = d;
        }
    }
    if (nearest == nullptr) {
        End(false, "the vacuum cleaner took none of the " + std::to_string(s.garbage.size()) +
                       " garbage piece(s) left, the first at " +
                       ObjectPath(*s.garbage.front().Get()) + LogTail());
        return;
    }
    const Vec3 piece = (*nearest)->transform().position();
    // Placed so the vacuum, not the body, lands on the piece; a walk passes the vacuum over it.
    const Vec3 offset{s.vacuumAt.x - at.x, 0, s.vacuumAt.z - at.z};
    if (reached_ == *nearest) {
        if (GameTime() - reachedAt_ > kGarbageGiveUpSeconds) {
            Say("garbage " + Quoted((*nearest)->name()) + " not taken; on to the next");
            missedGarbage_.push_back(*nearest);
            reached_ = ObjectRef{};
        }
        return;
    }
    GoTo(s, *nearest, piece, "garbage " + Quoted((*nearest)->name()), offset, kGarbageRadius);
}

void LevelBot::Trigger(const Sight& s) {
    SceneObject& body = *s.body.Get();
    const Vec3 at = body.transform().position();
    const SeenTrigger* target = nullptr;
    float best = 0;
    for (const SeenTrigger& t : s.triggers) {
        // The trigger already headed for stays the target while it is there.
        if (t.object == moveTarget_ || t.object == reached_) {
            target = &t;
            break;
        }
        const float d = Vec3::Distance(t.center, at);
        if (target == nullptr || d < best) {
            target = &t;
            best = d;
        }
    }
    if (target == nullptr) {
        StopMove();
        return;
    }
    const Collider* volume = target->volume.Get();
    const bool inside = volume != nullptr && InVolume(*volume, at);
    const bool justThere =
        target->object == reached_ && GameTime() - reachedAt_ < kWaitAtTargetSeconds;
    if (inside || justThere) {
        // There: what comes next is the game's answer.
        if (mover_.status() == MoveStatus::Moving) {
            Arrive();
            Progress();
        }
        if (reached_ != target->object) {
            reached_ = target->object;
            reachedAt_ = GameTime();
        }
        return;
    }
    const float radius = s.control == Control::Driving ? BotMover::DriveOptions().arriveRadius
                                                       : MoveOptions{}.arriveRadius;
    GoTo(s, target->object, target->center, "trigger " + Quoted(target->tag), {}, radius);
}

void LevelBot::GoTo(const Sight& s, const ObjectRef& target, Vec3 point, const std::string& what,
                    Vec3 offset, float arriveRadius) {
    SceneObject& body = *s.body.Get();
    const bool driving = s.control == Control::Driving;
    if (target != moveTarget_) {
        mover_.Stop();
        moveTarget_ = target;
        moveWhat_ = what;
        moveDrives_ = driving;
        retries_ = 0;
    }
    if (!options_.walk) {
        const Vec3 at = body.transform().position();
        // Looked for from a little above, so a body whose origin is at its feet finds the floor
        // it stands on; it keeps its height over the floor.
        const Vec3 up{0, 1, 0};
        const Vec3 feet = GroundBelow(process(), at + up, &body);
        const float lift = std::clamp(at.y - feet.y, 0.0f, 3.0f);
        const Vec3 ground = GroundBelow(process(), point + up, &body);
        const Vec3 to{point.x - offset.x, ground.y + lift, point.z - offset.z};
        BotMover::PlaceAt(body, to);
        Say(what + " reached (placed, " + OneDecimal(Flat(at, to)) + " m away)");
        if (reached_ != target) {
            Progress();
        }
        reached_ = target;
        reachedAt_ = GameTime();
        moveTarget_ = ObjectRef{};
        settle_ = kSettleFrames;
        return;
    }
    if (mover_.status() != MoveStatus::Moving) {
        MoveOptions o = driving ? BotMover::DriveOptions() : MoveOptions{};
        o.arriveRadius = arriveRadius;
        if (driving) {
            mover_.DriveTo(body, point, RoadNetwork::Of(process()), o);
        } else {
            mover_.WalkTo(body, point, RoadNetwork::OfNodes<WalkNode>(process()), o);
        }
    }
    switch (mover_.Tick()) {
        case MoveStatus::Moving:
            Progress();
            return;
        case MoveStatus::Arrived:
            Say(what + " reached (" + (driving ? "drive " : "walk ") +
                OneDecimal(mover_.travelled()) + " m)");
            if (!driving) {
                mover_.Stop();
            }
            // Coming back to the same place again and again is no progress.
            if (reached_ != target) {
                Progress();
            }
            reached_ = target;
            reachedAt_ = GameTime();
            return;
        case MoveStatus::Stuck:
        case MoveStatus::Idle: {
            const std::string problem =
                (driving ? "drive to " : "walk to ") + what + " stuck: " + mover_.problem();
            if (retries_ >= kMoveRetries) {
                mover_.Stop();
                End(false, problem + " at " + OneDecimal(body.transform().position().x) + ", " +
                               OneDecimal(body.transform().position().y) + ", " +
                               OneDecimal(body.transform().position().z) + LogTail());
                return;
            }
            ++retries_;
            Say(problem + "; trying again");
            mover_.Stop();
            return;
        }
    }
}

void LevelBot::Arrive() {
    // The target may be gone already: the "Home" stop destroys its trigger on entry.
    if (mover_.status() == MoveStatus::Moving && !moveWhat_.empty()) {
        Say(moveWhat_ + " reached (" + (moveDrives_ ? "drive " : "walk ") +
            OneDecimal(mover_.travelled()) + " m)");
        reached_ = moveTarget_;
        reachedAt_ = GameTime();
    }
    StopMove();
}

void LevelBot::StopMove() {
    if (mover_.status() == MoveStatus::Moving || mover_.status() == MoveStatus::Arrived) {
        mover_.Stop();
    }
    moveTarget_ = ObjectRef{};
    moveWhat_.clear();
}

std::string LevelBot::Stalled(const Sight& s) {
    const bool nothing = s.triggers.empty() && s.buttons.empty() && !s.action.IsValid() &&
                         !(s.vacuumInHand && !s.garbage.empty());
    if (nothing) {
        return "no active task trigger and nothing to press (" + s.Describe() + ")";
    }
    if (presses_ > 1 && pressed_.IsValid()) {
        return "pressed " + Quoted(pressed_->name()) + " " + std::to_string(presses_) +
               " times, but nothing came of it (" + s.Describe() + ")";
    }
    if (const SceneObject* there = reached_.Get()) {
        return "reached " + Quoted(there->name()) + ", but nothing came of it (" + s.Describe() +
               ")";
    }
    return "waiting (" + s.Describe() + ")";
}

std::string LevelBot::LogTail() {
    std::vector<std::string> lines;
    const auto& record = host_.env().log().Lines();
    for (auto it = record.rbegin(); it != record.rend() && lines.size() < kLogLinesShown; ++it) {
        const bool telling =
            std::any_of(std::begin(kTellingLog), std::end(kTellingLog),
                        [&](std::string_view t) { return it->find(t) != std::string::npos; });
        if (telling && std::find(lines.begin(), lines.end(), *it) == lines.end()) {
            lines.push_back(*it);
        }
    }
    std::string tail;
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        tail += "; log: " + Quoted(*it);
    }
    return tail;
}

}  // namespace

LevelResult PlayLevel(app::GameHost& host, int index, const PlayOptions& options,
                      std::ostream& out) {
    return LevelBot(host, index, "Gameplay", "", options, out).Play();
}

LevelResult PlayStory(app::GameHost& host, const Story& story, const PlayOptions& options,
                      std::ostream& out) {
    return LevelBot(host, story.index, std::string(story.scene), std::string(story.name), options,
                    out)
        .Play();
}

}  // namespace fd::autoplay
