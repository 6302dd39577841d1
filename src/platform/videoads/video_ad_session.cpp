/*
 * Plays the part of a video ad network for one process: requests are recorded at once, but their
 * answers are queued and reach the listener from Input. Each answer has an effect, which updates
 * the network's phases or the record, and a call to the listener. A unit goes from Loading to
 * Loaded, then Showing, and back to NotLoaded when the show ends, so each show needs a fresh load.
 * The show in progress is held in showingUnit_ and its companion fields, and ends by Close or by
 * running its full time.
 */
#include "platform/videoads/video_ad_session.h"

#include <stdexcept>
#include <utility>

#include "platform/ads/ad_back_end.h"
#include "platform/ads/ad_overlay.h"
#include "platform/core/process.h"

namespace fd {

VideoAdSession::VideoAdSession(Process& process, VideoAdNetwork& network, AdBackEnd& backEnd)
    : process_(process), network_(network), backEnd_(backEnd) {
    // The network object belongs to the environment and may hold state from an earlier session, so
    // it is wiped here.
    network_.BeginSession();
}

// Never creates the session: it throws unless one was installed in the process beforehand.
VideoAdSession& VideoAdSession::Of(Process& process) {
    if (auto* s = process.FindSystem<VideoAdSession>()) {
        return *s;
    }
    throw std::logic_error(
        "the video ad network is not installed in this process (InstallVideoAds)");
}

double VideoAdSession::Now() const {
    // Unscaled time keeps answers and shows running while the game's time scale is 0.
    return process_.time().unscaledTime();
}

template <class L>
void VideoAdSession::Queue(L& listener, double delay, std::function<void()> effect,
                           std::function<void()> call) {
    // A listener that is also a Component is tracked through a reference, so its call can be
    // dropped once it is gone. Any other listener must outlive its queued calls.
    Pending p{false, {}, std::move(effect), std::move(call)};
    if (auto* c = dynamic_cast<Component*>(&listener)) {
        p.tracked = true;
        p.owner = c->SelfRef<Component>();
    }
    pending_.Schedule(Now() + delay, std::move(p));
}

void VideoAdSession::Initialize(const std::string& gameId, bool testMode,
                                VideoAdsInitializationListener& listener) {
    backEnd_.Record("video initialize " + gameId + (testMode ? " test" : " live"));
    VideoAdsInitializationListener* l = &listener;
    // The helper captures by reference because it is used only before this function returns; the
    // queued lambdas outlive it and so copy what they need.
    auto fail = [&](VideoAdsInitializationError error, std::string message) {
        Queue(
            listener, backEnd_.eventDelay(),
            [this, error] {
                backEnd_.Record("video event initialization-failed: " +
                                std::string(ErrorName(error)));
            },
            [l, error, message] { l->OnInitializationFailed(error, message); });
    };
    if (gameId.empty()) {
        fail(VideoAdsInitializationError::InvalidGameId, "the game id is empty");
    } else if (network_.initializeFails()) {
        fail(VideoAdsInitializationError::Refused, "the video network refused to start");
    } else {
        Queue(
            listener, backEnd_.eventDelay(),
            [this, gameId, testMode] {
                // Start-up counts as complete only when this answer fires, so a Load made right
                // after Initialize still fails with NotInitialized, even with a delay of 0.
                network_.MarkInitialized(gameId, testMode);
                backEnd_.Record("video event initialization-complete");
            },
            [l] { l->OnInitializationComplete(); });
    }
}

void VideoAdSession::Load(const std::string& unit, VideoAdsLoadListener& listener) {
    backEnd_.Record("video load " + unit);
    VideoAdsLoadListener* l = &listener;
    auto fail = [&](double delay, VideoAdsLoadError error, std::string message) {
        Queue(
            listener, delay,
            [this, unit, error] {
                // Only a unit still in Loading is reset, so a failed load leaves one that is on
                // the screen in Showing.
                if (network_.PhaseOf(unit) == VideoUnitPhase::Loading) {
                    network_.SetPhase(unit, VideoUnitPhase::NotLoaded);
                }
                backEnd_.Record("video event failed-to-load " + unit + ": " +
                                std::string(ErrorName(error)));
            },
            [l, unit, error, message] { l->OnOrvoAdsFailedToLoad(unit, error, message); });
    };
    if (!network_.initialized()) {
        fail(0, VideoAdsLoadError::NotInitialized, "the video network has not started");
        return;
    }
    if (unit.empty()) {
        fail(0, VideoAdsLoadError::InvalidUnit, "no ad unit was given");
        return;
    }
    // Loading a unit during its own show must not overwrite Showing, which AnyShowing relies on to
    // keep a second show out. A unit already Loaded does go back to Loading and cannot be shown
    // until the answer comes.
    if (network_.PhaseOf(unit) != VideoUnitPhase::Showing) {
        network_.SetPhase(unit, VideoUnitPhase::Loading);
    }
    if (!backEnd_.DecideLoad(unit)) {
        fail(backEnd_.eventDelay(), VideoAdsLoadError::NoFill, "no ad to show for " + unit);
        return;
    }
    Queue(
        listener, backEnd_.eventDelay(),
        [this, unit] {
            if (network_.PhaseOf(unit) != VideoUnitPhase::Showing) {
                network_.SetPhase(unit, VideoUnitPhase::Loaded);
            }
            backEnd_.Record("video event loaded " + unit);
        },
        [l, unit] { l->OnOrvoAdsAdLoaded(unit); });
}

void VideoAdSession::Show(const std::string& unit, VideoAdsShowListener& listener) {
    backEnd_.Record("video show " + unit);
    VideoAdsShowListener* l = &listener;
    auto fail = [&](VideoAdsShowError error, std::string message) {
        Queue(
            listener, 0,
            [this, unit, error] {
                backEnd_.Record("video event show-failure " + unit + ": " +
                                std::string(ErrorName(error)));
            },
            [l, unit, error, message] { l->OnOrvoAdsShowFailure(unit, error, message); });
    };
    if (!network_.initialized()) {
        fail(VideoAdsShowError::NotInitialized, "the video network has not started");
        return;
    }
    // Checked before the unit's own phase, so showing the same unit twice reports AlreadyShowing
    // and not NotReady.
    if (network_.AnyShowing()) {
        fail(VideoAdsShowError::AlreadyShowing, "another video is showing");
        return;
    }
    if (network_.PhaseOf(unit) != VideoUnitPhase::Loaded) {
        fail(VideoAdsShowError::NotReady, unit + " is not ready");
        return;
    }
    network_.SetPhase(unit, VideoUnitPhase::Showing);
    showingUnit_ = unit;
    showListener_ = l;
    showTracked_ = false;
    showOwner_ = nullptr;
    // The owner is kept for EndShow, which has no listener reference to build it from when it
    // queues the completion.
    if (auto* c = dynamic_cast<Component*>(&listener)) {
        showTracked_ = true;
        showOwner_ = c->SelfRef<Component>();
    }
    shownAt_ = Now();
    std::string label = std::string(network_.testMode() ? "Test video ad\n" : "Video ad\n") + unit;
    overlay_ = ShowFullScreenOverlay(
        process_, "Video", label, [this] { Close(); },
        [this, l, unit] {
            backEnd_.Record("video click " + unit);
            Queue(
                *l, 0, [this, unit] { backEnd_.Record("video event show-click " + unit); },
                [l, unit] { l->OnOrvoAdsShowClick(unit); });
        });
    Queue(
        listener, 0, [this, unit] { backEnd_.Record("video event show-start " + unit); },
        [l, unit] { l->OnOrvoAdsShowStart(unit); });
}

void VideoAdSession::Close() {
    // An empty name means no show is in progress, so closing again after the end does nothing.
    // Load refuses empty units, which keeps the two cases apart.
    if (!showingUnit_.empty()) {
        EndShow(/*watched=*/false);
    }
}

void VideoAdSession::EndShow(bool watched) {
    // Takes the name and listener out of the fields first, which marks the show as over and lets
    // it end only once.
    std::string unit = std::exchange(showingUnit_, {});
    VideoAdsShowListener* l = std::exchange(showListener_, nullptr);
    network_.SetPhase(unit, VideoUnitPhase::NotLoaded);
    RemoveOverlay(process_, overlay_);
    auto state =
        watched ? VideoAdsShowCompletionState::Completed : VideoAdsShowCompletionState::Skipped;
    backEnd_.Record("video close " + unit + (watched ? " (watched to the end)" : " (closed)"));
    Pending p{showTracked_, showOwner_,
              [this, unit, state] {
                  backEnd_.Record("video event show-complete " + unit + ": " +
                                  std::string(CompletionName(state)));
              },
              [l, unit, state] { l->OnOrvoAdsShowComplete(unit, state); }};
    pending_.Schedule(Now(), std::move(p));
}

void VideoAdSession::Input(Process&) {
    const double now = Now();
    // A show begun at 10 s with a length of 5 s ends at the first Input from 15 s on, less the
    // small tolerance for rounding. This runs before FireDue so that the completion, queued for
    // the current time, is already due below.
    if (!showingUnit_.empty() && now - shownAt_ >= backEnd_.fullScreenSeconds() - kTimeEpsilon) {
        EndShow(/*watched=*/true);
    }
    // What answers queue while they run waits for the next frame.
    pending_.FireDue(now, [this](const Pending& p) {
        // The effect runs even if the listener's component is gone, so phases and records stay in
        // step. It also comes before the call, so a listener told that its ad has loaded finds the
        // unit in Loaded and can call Show straight away.
        p.effect();
        if (!p.tracked || p.owner.Get() != nullptr) {
            process_.Guard("video ad listener", p.call);
        }
    });
}

}  // namespace fd
