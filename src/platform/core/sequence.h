#pragma once
// Timed sequences: C++20 coroutines a behaviour starts with StartSequence. A step ends at
// `co_await Seconds{2}` (scaled time), `co_await NextFrame{}` or `co_await WaitUntil{cond}`;
// the frame loop resumes it after Update and the delayed calls.
//
//   Sequence Door::OpenSlowly() {
//       animator->Play("Open");
//       co_await Seconds{2};
//       collider->SetEnabled(false);
//   }
//   ... StartSequence(OpenSlowly());

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace fd {

/// Wait this many seconds of scaled game time (stops while the game is paused).
struct Seconds {
    double seconds;
};
/// Wait until the next frame.
struct NextFrame {};
/// Wait until the condition holds, checked once a frame.
struct WaitUntil {
    std::function<bool()> condition;
};

/// What a suspended sequence waits for.
struct SequenceWait {
    enum class Kind { None, Seconds, NextFrame, Condition } kind = Kind::None;
    double seconds = 0;  // relative; the sequencer turns it into a due time
    std::function<bool()> condition;
};

/// The coroutine type of a sequence. Move-only; owns its frame until started.
class Sequence {
public:
    struct promise_type {
        SequenceWait wait;
        std::exception_ptr error;

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Seconds s) {
            wait = {SequenceWait::Kind::Seconds, s.seconds, {}};
            return {};
        }
        std::suspend_always await_transform(NextFrame) {
            wait = {SequenceWait::Kind::NextFrame, 0, {}};
            return {};
        }
        std::suspend_always await_transform(WaitUntil w) {
            wait = {SequenceWait::Kind::Condition, 0, std::move(w.condition)};
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Destroy(); }

    /// Hands the coroutine frame over to the sequencer.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Sequence(Handle h) : handle_(h) {}
    void Destroy() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

}  // namespace fd
