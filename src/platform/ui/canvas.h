#pragma once

#include <functional>
// A canvas is the root of a UI layout. Layout is in canvas units: the canvas spans its reference
// size (1280x720 by default) on a screen of that size. On other screens it is scaled by
// min(screenWidth / referenceWidth, screenHeight / referenceHeight), so the whole reference area
// always fits, and the spare room on the longer side widens the canvas; corner-anchored widgets
// stay in their corners.

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/reflection.h"
#include "platform/ui/rect_transform.h"

namespace fd {

class SceneObject;
class Screen;
struct SafeInsets;

/// Marks an object as the root of a UI layout.
class Canvas : public Component {
public:
    static constexpr const char* kTypeName = "Canvas";
    /// Fields: referenceWidth, referenceHeight, sortOrder.
    static void Describe(TypeBuilder<Canvas>& t);

    /// The layout size on a screen of the reference size.
    Vec2 referenceSize() const { return {referenceWidth_, referenceHeight_}; }
    /// Sets the reference size; both must be positive (std::invalid_argument otherwise).
    void SetReferenceSize(Vec2 size);
    /// Canvases with a higher order are drawn over, and hit before, lower ones.
    int sortOrder() const { return sortOrder_; }
    /// Sets the draw and hit order.
    void SetSortOrder(int order) { sortOrder_ = order; }

    /// Pixels per canvas unit on a screen of that size.
    float ScaleFor(int screenWidth, int screenHeight) const;
    /// The canvas's size in canvas units on a screen of that size.
    Vec2 SizeOn(int screenWidth, int screenHeight) const;
    /// The canvas's root box on a screen of that size whose device keeps `insets` (pixels) at
    /// its edges; the safe area keeps at least half the screen each way.
    LayoutBox BoxOn(int screenWidth, int screenHeight, const SafeInsets& insets) const;
    /// The same on the process's screen, with its own size and insets.
    LayoutBox BoxOn(const Screen& screen) const;

    /// Reference sizes must be positive.
    Expected<void> CheckFields() const override;

    void OnActivated() override;
    void OnDeactivated() override;

private:
    float referenceWidth_ = 1280;
    float referenceHeight_ = 720;
    int sortOrder_ = 0;
};

/// Calls `fn` for every component under the enabled canvases active in the hierarchy (with
/// their own), in scene order: all that can show or take a press, without walking the world.
void ForEachComponentOnCanvases(Process& process, const std::function<void(Component&)>& fn);

/// The nearest Canvas at or above the object, enabled or not; nullptr when there is none.
Canvas* NearestCanvas(const SceneObject& object);

/// False when a disabled Canvas at or above the object hides it; true under no canvas at all.
bool OnShownCanvas(const SceneObject& object);

/// Whether the object is shown: active in the hierarchy, not hidden by a disabled canvas, and
/// its Text, Image and Button components (those it has) enabled.
bool IsVisible(const SceneObject& object);

}  // namespace fd
