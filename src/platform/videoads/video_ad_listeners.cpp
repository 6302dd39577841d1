/*
 * Turns the video ad enums into fixed names, which the ad session writes into its records. The
 * views returned point at string literals, so they stay valid for the whole run.
 */
#include "platform/videoads/video_ad_listeners.h"

namespace fd {

std::string_view ErrorName(VideoAdsInitializationError error) {
    return error == VideoAdsInitializationError::InvalidGameId ? "InvalidGameId" : "Refused";
}

std::string_view ErrorName(VideoAdsLoadError error) {
    switch (error) {
        case VideoAdsLoadError::NotInitialized:
            return "NotInitialized";
        case VideoAdsLoadError::InvalidUnit:
            return "InvalidUnit";
        case VideoAdsLoadError::NoFill:
            return "NoFill";
    }
    // Reached only by a value outside the enum, since the switch returns for each named one.
    return "NoFill";
}

std::string_view ErrorName(VideoAdsShowError error) {
    switch (error) {
        case VideoAdsShowError::NotInitialized:
            return "NotInitialized";
        case VideoAdsShowError::NotReady:
            return "NotReady";
        case VideoAdsShowError::AlreadyShowing:
            return "AlreadyShowing";
    }
    return "NotReady";
}

std::string_view CompletionName(VideoAdsShowCompletionState state) {
    return state == VideoAdsShowCompletionState::Completed ? "Completed" : "Skipped";
}

}  // namespace fd
