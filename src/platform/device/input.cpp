/*
 * Collects key, touch and mouse events in pending_ and turns them into one stable state per frame.
 * The Feed methods only queue; BeginFrame, run by InputSystem, clears what lasted one frame and
 * then applies the queue in order, with ApplyTouch stepping each finger through its phases. A
 * touch event that would hide a phase from the frame goes back into pending_ for the next one. The
 * mouse's button takes the same path as a finger with a reserved id.
 */
#include "platform/device/input.h"

#include <algorithm>
#include <string>

#include "platform/core/missing_reference.h"
#include "platform/core/process.h"

namespace fd {

namespace {

// Indexed by the value of Key, so the order must match the enum; the assertion below checks the
// number of names, not their order.
constexpr std::string_view kKeyNames[] = {"W",
                                          "A",
                                          "S",
                                          "D",
                                          "Q",
                                          "E",
                                          "R",
                                          "F",
                                          "P",
                                          "Space",
                                          "Escape",
                                          "Return",
                                          "Tab",
                                          "Backspace",
                                          "LeftShift",
                                          "UpArrow",
                                          "DownArrow",
                                          "LeftArrow",
                                          "RightArrow",
                                          "LeftShoulder",
                                          "RightShoulder"};
static_assert(std::size(kKeyNames) == static_cast<size_t>(Key::kCount));

}  // namespace

std::string_view KeyName(Key key) {
    auto i = static_cast<size_t>(key);
    return i < std::size(kKeyNames) ? kKeyNames[i] : "?";
}

// The match is exact, case included: "space" gives nullopt.
std::optional<Key> ParseKey(std::string_view name) {
    for (size_t i = 0; i < std::size(kKeyNames); ++i) {
        if (kKeyNames[i] == name) {
            return static_cast<Key>(i);
        }
    }
    return std::nullopt;
}

Input& Input::Of(Process& process) {
    return process.services().GetOrCreate<Input>();
}

void Input::FeedKey(Key key, bool down) {
    // BeginFrame indexes the key arrays without a check, so kCount and values beyond it must be
    // stopped here.
    if (Index(key) >= kKeys) {
        return;
    }
    Event e;
    e.kind = Event::Kind::Key;
    e.key = key;
    e.down = down;
    pending_.push_back(e);
}

void Input::FeedTouch(int fingerId, TouchEvent event, Vec2 position) {
    Event e;
    e.kind = Event::Kind::Touch;
    e.fingerId = fingerId;
    e.touch = event;
    e.position = position;
    pending_.push_back(e);
}

void Input::FeedMouseButton(bool down, Vec2 position) {
    Event move;
    move.kind = Event::Kind::MouseMove;
    move.position = position;
    pending_.push_back(move);
    // Compared with the button as fed, not as applied, since several changes can be queued before
    // a frame runs. Feeding the same state twice queues only the position.
    if (down != mouseFedDown_) {
        mouseFedDown_ = down;
        FeedTouch(kMouseFingerId, down ? TouchEvent::Down : TouchEvent::Up, position);
    }
}

void Input::FeedMouseMove(Vec2 position) {
    Event move;
    move.kind = Event::Kind::MouseMove;
    move.position = position;
    pending_.push_back(move);
    if (mouseFedDown_) {
        FeedTouch(kMouseFingerId, TouchEvent::Move, position);
    }
}

// The pointer goes into touches_, so it holds only until a touch is added or removed.
Touch* Input::FindTouch(int fingerId) {
    for (Touch& t : touches_) {
        if (t.fingerId == fingerId) {
            return &t;
        }
    }
    return nullptr;
}

bool Input::ApplyTouch(const Event& e) {
    Touch* t = FindTouch(e.fingerId);
    bool endedNow =
        t != nullptr && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
    switch (e.touch) {
        case TouchEvent::Down:
            // The lifted touch must stay visible for this frame; BeginFrame removes it in the
            // next, and the waiting Down then starts a fresh one.
            if (endedNow) {
                return false;  // a new touch of the same finger: next frame
            }
            if (t == nullptr) {
                touches_.push_back({e.fingerId, e.position, {}, TouchPhase::Began, false});
                return true;
            }
            [[fallthrough]];  // down again without an up: a move
        case TouchEvent::Move:
            if (t == nullptr) {
                return true;  // hovering, no touch
            }
            // Waits behind the lift; if no new Down comes first, the next frame finds no touch and
            // drops it as hovering.
            if (endedNow) {
                return false;
            }
            // Moves within a frame add up: from x 10 to 14 to 20 gives 4 + 6 = 10.
            t->deltaPosition = t->deltaPosition + (e.position - t->position);
            t->position = e.position;
            // A finger that lands and moves in one frame stays Began, or its start would go
            // unseen.
            if (t->phase != TouchPhase::Began) {
                t->phase = TouchPhase::Moved;
            }
            return true;
        case TouchEvent::Up:
        case TouchEvent::Cancel:
            if (t == nullptr || endedNow) {
                return true;  // nothing to lift
            }
            if (t->phase == TouchPhase::Began) {
                return false;  // let the frame see it begin first
            }
            t->deltaPosition = t->deltaPosition + (e.position - t->position);
            t->position = e.position;
            t->phase = e.touch == TouchEvent::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            return true;
    }
    return true;
}

void Input::BeginFrame(int64_t frame) {
    // A second pass in the same frame would wipe the presses and releases before gameplay reads
    // them. frame_ starts at -1, so frame 0 gets through.
    if (frame == frame_) {
        return;
    }
    frame_ = frame;
    pressed_.fill(false);
    released_.fill(false);
    // These have been shown for their one frame. They must go before the queue is applied, or a
    // waiting Down would find the old touch again.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        // Leaving Began also lets an Up held back from the last frame through.
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    std::vector<Event> events;
    // Emptied first, so that events put back during the loop are not met again in this frame and
    // stand ahead of those fed later.
    events.swap(pending_);
    std::vector<int> waiting;  // fingers whose later events wait, to keep their order
    for (const Event& e : events) {
        switch (e.kind) {
            case Event::Kind::Key: {
                size_t k = Index(e.key);
                // Repeated downs of a held key do not count as new presses. Down and up within one
                // frame set both pressed_ and released_ and leave held_ false.
                if (e.down && !held_[k]) {
                    held_[k] = true;
                    pressed_[k] = true;
                } else if (!e.down && held_[k]) {
                    held_[k] = false;
                    released_[k] = true;
                }
                break;
            }
            case Event::Kind::MouseMove:
                mousePosition_ = e.position;
                break;
            case Event::Kind::Touch:
                // Once one event of a finger waits, its later ones must too. Down, Up, Down, Up
                // fed together take four frames: Began, Ended, Began, Ended.
                if (std::find(waiting.begin(), waiting.end(), e.fingerId) != waiting.end() ||
                    !ApplyTouch(e)) {
                    if (std::find(waiting.begin(), waiting.end(), e.fingerId) == waiting.end()) {
                        waiting.push_back(e.fingerId);
                    }
                    pending_.push_back(e);
                }
                break;
        }
    }
}

void Input::ClaimTouch(int fingerId) {
    if (Touch* t = FindTouch(fingerId)) {
        // BeginFrame resets only phase and movement, so the claim lasts until the touch is
        // removed.
        t->claimed = true;
    }
}

bool Input::anyKey() const {
    return !touches_.empty() || std::any_of(held_.begin(), held_.end(), [](bool h) { return h; });
}

const Touch& Input::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) {
        throw MissingReference("Input.GetTouch", MissingReference::Why::OutOfRange,
                               "no touch " + std::to_string(index) + " (" +
                                   std::to_string(touchCount()) + " this frame)");
    }
    return touches_[static_cast<size_t>(index)];
}

void InputSystem::Input(Process& process) {
    // Qualified because inside this class the plain name Input means the method.
    fd::Input::Of(process).BeginFrame(process.time().frameCount());
}

}  // namespace fd
