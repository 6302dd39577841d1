#pragma once
// What the ad network serves: the kinds of ads, the banner sizes and the standard positions, the
// (empty) request a load carries, the reward a rewarded ad grants and the error of a failed load.

#include <string>
#include <string_view>
#include <vector>

namespace fd {

/// The three kinds of ads the network serves; banners come in two sizes.
enum class AdKind { Banner, Interstitial, Rewarded };

/// A banner's size in density-independent pixels (canvas units on the overlay).
enum class AdSize { Banner, MediumRectangle };

/// The standard places a banner view can sit on the screen.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

/// "banner", "interstitial" or "rewarded", as the ads record writes it.
std::string_view AdKindName(AdKind kind);
/// Width of a banner size: 320 or 300.
int AdWidth(AdSize size);
/// Height of a banner size: 50 or 250.
int AdHeight(AdSize size);
/// "320x50" or "300x250".
std::string AdSizeText(AdSize size);
/// "top", "bottom", "top-left", "top-right", "bottom-left" or "bottom-right".
std::string_view AdPositionName(AdPosition position);

/// What a load asks for. The game always sends an empty one; keywords are there for completeness.
struct AdRequest {
    std::vector<std::string> keywords;
};

/// What a watched rewarded ad grants.
struct Reward {
    double amount = 0;
    std::string type;
};

/// Why a load failed.
struct AdError {
    /// A short code ("no-fill", "invalid-unit").
    std::string code;
    /// A sentence for people.
    std::string message;
};

}  // namespace fd
