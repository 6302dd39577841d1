#pragma once
// Shown ads as visible state. The ad and video stand-ins draw what they show as labelled
// overlays on a top canvas of their own, "AdsOverlay" in the persistent scene (so a banner shown
// in one scene is still there after the next loads), drawn by the window front end like any UI:
// - a banner is a rect of its size at its position ("Banner" or "MediumRectangle");
// - a full-screen ad ("Interstitial", "Rewarded", "Video") covers the screen, takes presses
//   meant for the game below, and has a "Close" button in its top-right corner.

#include <functional>
#include <string>

#include "platform/ads/ad_format.h"
#include "platform/core/component.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"
#include "platform/ui/rect_transform.h"

namespace fd {

class Process;
class SceneObject;

/// Sort order of the overlay canvas: above every canvas of the game.
inline constexpr int kAdOverlaySortOrder = 30000;

/// The behaviour of a full-screen overlay: its close button and its body call these.
class AdOverlay : public Component {
public:
    static constexpr const char* kTypeName = "AdOverlay";
    /// Methods: Close, Click.
    static void Describe(TypeBuilder<AdOverlay>& t);

    /// The close control was pressed.
    void Close();
    /// The ad itself was pressed.
    void Click();

    /// What Close does (set by the stand-in that showed the ad).
    std::function<void()> onClose;
    /// What Click does.
    std::function<void()> onClick;
};

/// The overlay canvas of a process, created on first use.
SceneObject& AdOverlayCanvas(Process& process);
/// Puts a banner of `size` at `position` on the overlay, showing `label`.
ObjectRef ShowBannerOverlay(Process& process, const std::string& name, AdSize size,
                            AdPosition position, const std::string& label);
/// Puts a full-screen ad on the overlay, showing `label`, with its close control.
ObjectRef ShowFullScreenOverlay(Process& process, const std::string& name, const std::string& label,
                                std::function<void()> onClose, std::function<void()> onClick);
/// Where a full-screen ad's close control sits on an overlay canvas of `canvasSize` (layout
/// units): the top middle, where no control of the HUD or the menu is, so a press aimed at the
/// close never lands on the game once the ad is gone (`familyday validate` checks it).
Rect FullScreenAdCloseRect(Vec2 canvasSize);
/// Takes an overlay off the screen at once (it is destroyed at the end of the frame) and empties
/// the handle.
void RemoveOverlay(Process& process, ObjectRef& overlay);

}  // namespace fd
