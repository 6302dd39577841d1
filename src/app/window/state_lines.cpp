/*
 * Compares what a player could see and press now with what was there at the last call, and writes
 * a text line for each difference. After is the way in: it reports the scene itself, has Buttons
 * and Play report the rest, and flushes once at the end. The members hold the last state, so a
 * frame that changes nothing writes nothing. Play reads the observer that After creates, so it
 * cannot run before that.
 */
#include "app/window/state_lines.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/autoplay/autoplay_observer.h"
#include "platform/core/object_path.h"
#include "platform/core/process.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/touch/walk_controller.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_input.h"

namespace fd::app {

std::unique_ptr<StateLines> StateLines::FromEnvironment(std::ostream& out) {
    const char* value = std::getenv("FD_STATE_LINES");
    if (value == nullptr || std::string_view(value).empty() || std::string_view(value) == "0") {
        return nullptr;
    }
    return std::make_unique<StateLines>(out);
}

StateLines::StateLines(std::ostream& out) : out_(out) {}

StateLines::~StateLines() = default;

void StateLines::After(Process& process) {
    // The observer is made for one process, so a different process gets a new one; the remembered
    // state carries over and is still compared.
    if (observed_ != &process) {
        observer_ = std::make_unique<autoplay::Observer>(process);
        observed_ = &process;
    }
    const std::string& scene = process.scenes().activeScene().name();
    if (scene != scene_) {
        scene_ = scene;
        out_ << "scene " << scene << "\n";
    }
    Buttons(process);
    Play();
    out_.flush();
}

void StateLines::Buttons(Process& process) {
    std::set<std::string> now;
    ForEachComponentOnCanvases(process, [&](Component& c) {
        auto* button = dynamic_cast<Button*>(&c);
        if (button != nullptr && button->IsShown() && UiInput::Reachable(process, *button)) {
            now.insert(ObjectPath(button->gameObject()));
        }
    });
    // Lost buttons are printed before gained ones, both in path order because the sets are sorted.
    for (const std::string& path : reachable_) {
        if (!now.contains(path)) {
            out_ << "unreachable " << path << "\n";
        }
    }
    for (const std::string& path : now) {
        if (!reachable_.contains(path)) {
            out_ << "reachable " << path << "\n";
        }
    }
    reachable_ = std::move(now);
}

void StateLines::Play() {
    const autoplay::Sight sight = observer_->Look();
    // Only the step from hidden to shown prints; a panel that closes and comes back prints again.
    if (sight.completePanel && !complete_) {
        out_ << "complete\n";
    }
    if (sight.failPanel && !failed_) {
        out_ << "failed\n";
    }
    complete_ = sight.completePanel;
    failed_ = sight.failPanel;

    std::string triggers = "triggers";
    for (const autoplay::SeenTrigger& t : sight.triggers) {
        if (const SceneObject* o = t.object.Get()) {
            char at[96];
            std::snprintf(at, sizeof at, "@%.2f,%.2f,%.2f", t.center.x, t.center.y, t.center.z);
            triggers += " " + o->name() + at;
        }
    }
    // triggers_ starts as "-", which no line built here equals, so the first call prints even when
    // there are no triggers.
    if (triggers != triggers_) {
        triggers_ = triggers;
        out_ << triggers << "\n";
    }

    const SceneObject* body = sight.body.Get();
    const WalkController* walk = body != nullptr && sight.control == autoplay::Control::Walking
                                     ? body->GetComponent<WalkController>()
                                     : nullptr;
    if (walk == nullptr) {
        // Forgetting the line makes the next walk print even from the same spot.
        walk_.clear();
        return;
    }
    const Vec3 at = body->transform().position();
    const Vec2 a = walk->StickFor({1, 0, 0});
    const Vec2 b = walk->StickFor({0, 0, 1});
    char line[160];
    std::snprintf(line, sizeof line, "walk %.2f %.2f %.2f %.3f %.3f %.3f %.3f", at.x, at.y, at.z,
                  a.x, a.y, b.x, b.y);
    // Compared after rounding, so a drift from 1.001 to 1.004 prints nothing.
    if (walk_ != line) {
        walk_ = line;
        out_ << line << "\n";
    }
}

}  // namespace fd::app
