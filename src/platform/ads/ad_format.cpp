/*
 * Turns the ad enums into fixed names and sizes. AdSizeText is composed from AdWidth and AdHeight,
 * so a size changed there changes its text too.
 */
#include "platform/ads/ad_format.h"

namespace fd {

// AdNetwork::TestUnit looks up configured test units by these names, so renaming one here must go
// with the settings' keys.
std::string_view AdKindName(AdKind kind) {
    switch (kind) {
        case AdKind::Banner:
            return "banner";
        case AdKind::Interstitial:
            return "interstitial";
        case AdKind::Rewarded:
            return "rewarded";
    }
    // Reached only by a value outside the enum.
    return "banner";
}

int AdWidth(AdSize size) {
    return size == AdSize::Banner ? 320 : 300;
}

int AdHeight(AdSize size) {
    return size == AdSize::Banner ? 50 : 250;
}

std::string AdSizeText(AdSize size) {
    return std::to_string(AdWidth(size)) + "x" + std::to_string(AdHeight(size));
}

std::string_view AdPositionName(AdPosition position) {
    switch (position) {
        case AdPosition::Top:
            return "top";
        case AdPosition::Bottom:
            return "bottom";
        case AdPosition::TopLeft:
            return "top-left";
        case AdPosition::TopRight:
            return "top-right";
        case AdPosition::BottomLeft:
            return "bottom-left";
        case AdPosition::BottomRight:
            return "bottom-right";
    }
    return "bottom";
}

}  // namespace fd
