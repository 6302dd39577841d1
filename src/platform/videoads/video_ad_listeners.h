#pragma once
// What the video ad network tells the game, through listener interfaces the game's behaviours
// implement: start-up, loads and shows of a named unit. The network's own name is in the method
// names, as its SDK has them.

#include <string>
#include <string_view>

namespace fd {

/// Why start-up failed.
enum class VideoAdsInitializationError { InvalidGameId, Refused };
/// Why a load failed.
enum class VideoAdsLoadError { NotInitialized, InvalidUnit, NoFill };
/// Why a show failed.
enum class VideoAdsShowError { NotInitialized, NotReady, AlreadyShowing };
/// How a show ended.
enum class VideoAdsShowCompletionState { Completed, Skipped };

/// "InvalidGameId" or "Refused".
std::string_view ErrorName(VideoAdsInitializationError error);
/// "NotInitialized", "InvalidUnit" or "NoFill".
std::string_view ErrorName(VideoAdsLoadError error);
/// "NotInitialized", "NotReady" or "AlreadyShowing".
std::string_view ErrorName(VideoAdsShowError error);
/// "Completed" or "Skipped".
std::string_view CompletionName(VideoAdsShowCompletionState state);

/// Hears how start-up ended.
class VideoAdsInitializationListener {
public:
    virtual ~VideoAdsInitializationListener() = default;
    /// The network is ready.
    virtual void OnInitializationComplete() = 0;
    /// The network could not start.
    virtual void OnInitializationFailed(VideoAdsInitializationError error,
                                        const std::string& message) = 0;
};

/// Hears how a load ended.
class VideoAdsLoadListener {
public:
    virtual ~VideoAdsLoadListener() = default;
    /// `unit` has an ad ready to show.
    virtual void OnOrvoAdsAdLoaded(const std::string& unit) = 0;
    /// `unit` could not load.
    virtual void OnOrvoAdsFailedToLoad(const std::string& unit, VideoAdsLoadError error,
                                       const std::string& message) = 0;
};

/// Hears what a show does.
class VideoAdsShowListener {
public:
    virtual ~VideoAdsShowListener() = default;
    /// `unit` could not be shown.
    virtual void OnOrvoAdsShowFailure(const std::string& unit, VideoAdsShowError error,
                                      const std::string& message) = 0;
    /// The ad of `unit` is on the screen.
    virtual void OnOrvoAdsShowStart(const std::string& unit) = 0;
    /// The player pressed the ad.
    virtual void OnOrvoAdsShowClick(const std::string& unit) = 0;
    /// The ad has left the screen.
    virtual void OnOrvoAdsShowComplete(const std::string& unit,
                                       VideoAdsShowCompletionState state) = 0;
};

}  // namespace fd
