#pragma once
// The video ad network SDK as one application run (one Process) sees it: start-up with a game id
// and test flag, load and show of a named unit, each answered through the caller's listener. A
// frame system like AdSession: at the input phase it ends shows that have run their time and
// calls the listeners whose answers are due, on the main thread; never from inside a call.
// Start-up and load answers take the back end's eventDelay; show answers come at the next
// delivery. Delays count unscaled time.
//
// A listener that is also a Component is called only while that component lives; any other
// listener must outlive the process.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/frame_system.h"
#include "platform/core/object_ref.h"
#include "platform/core/timed_queue.h"
#include "platform/videoads/video_ad_listeners.h"
#include "platform/videoads/video_ad_network.h"

namespace fd {

class AdBackEnd;
class Component;
class Process;

/// The per-process video ad network SDK.
class VideoAdSession : public FrameSystem {
public:
    /// A session of `network` over `backEnd` in `process`; begins a fresh network session.
    VideoAdSession(Process& process, VideoAdNetwork& network, AdBackEnd& backEnd);

    /// The session of a process; throws std::logic_error when the video ads are not installed.
    static VideoAdSession& Of(Process& process);

    /// Starts the network with `gameId`, in test mode when `testMode`.
    void Initialize(const std::string& gameId, bool testMode,
                    VideoAdsInitializationListener& listener);
    bool isInitialized() const { return network_.initialized(); }
    void Load(const std::string& unit, VideoAdsLoadListener& listener);
    /// Shows the loaded ad of `unit`; a unit without one answers with a show failure.
    void Show(const std::string& unit, VideoAdsShowListener& listener);
    /// Closes the video that is showing, as its close control does (skipped).
    void Close();
    /// The overlay of the video on screen (empty when none).
    ObjectRef overlay() const { return overlay_; }

    VideoAdNetwork& network() { return network_; }

    /// Ends a show that has run its time, then calls the listeners that are due.
    void Input(Process& process) override;

private:
    struct Pending {
        bool tracked;                  // the listener is a component: call only while it lives
        Ref<Component> owner;          // when tracked
        std::function<void()> effect;  // what the network does, listened to or not
        std::function<void()> call;    // the listener's callback
    };
    template <class L>
    void Queue(L& listener, double delay, std::function<void()> effect, std::function<void()> call);
    void EndShow(bool watched);
    double Now() const;

    Process& process_;
    VideoAdNetwork& network_;
    AdBackEnd& backEnd_;
    TimedQueue<Pending> pending_;
    // The show on screen.
    std::string showingUnit_;
    VideoAdsShowListener* showListener_ = nullptr;
    Ref<Component> showOwner_;
    bool showTracked_ = false;
    double shownAt_ = 0;
    ObjectRef overlay_;
};

}  // namespace fd
