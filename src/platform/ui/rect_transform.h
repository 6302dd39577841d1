#pragma once
// Layout of UI objects. Each RectTransform places its object's rect inside its parent's rect:
// the anchors pick a box of the parent (fractions, 0,0 = lower-left, 1,1 = upper-right), the
// size delta adds to that box's size, and the pivot of the rect sits at the anchor box's pivot
// point moved by the anchored position. A canvas spans its whole layout size; an object without
// a RectTransform takes its parent's rect. Transform scale and rotation play no part.
// The screen's safe area (clear of a notch and rounded corners) goes down the tree beside the
// rects: along an axis where a rect exactly fills its parent (a backdrop, a dim) it reaches the
// screen's edges; anything placed by an anchor point, an edge or a margin, and every text, is
// laid out in the parent's safe part, so controls and words keep out of the insets.

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/reflection.h"

namespace fd {

class SceneObject;

/// An axis-aligned rectangle in canvas units, y up.
struct Rect {
    float x = 0;  // left
    float y = 0;  // bottom
    float width = 0;
    float height = 0;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    /// True for points with xMin <= x < xMax and yMin <= y < yMax, so neighbouring rects never
    /// both hold a point on their shared edge.
    bool Contains(Vec2 point) const;

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// A rect and the part of it clear of the screen's insets, with the canvas and its safe area that
/// every box under the canvas shares.
struct LayoutBox {
    Rect whole;
    Rect safe;
    Rect canvas;
    Rect area;

    /// The root of a canvas spanning `canvas`, of which `area` is clear of the insets.
    static LayoutBox Root(const Rect& canvas, const Rect& area) {
        return {canvas, area, canvas, area};
    }
    /// A root with nothing kept back.
    static LayoutBox Full(const Rect& r) { return Root(r, r); }
    /// `r` cut back where it reaches across an inset edge into the safe area, so what is laid
    /// out in it stays clear; a rect wholly outside the area (off screen) is left as it is.
    Rect SafePart(const Rect& r) const;
};

/// Where a UI object sits in its parent's rect.
class RectTransform : public Component {
public:
    static constexpr const char* kTypeName = "RectTransform";
    /// Fields: anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot.
    static void Describe(TypeBuilder<RectTransform>& t);

    /// Lower-left anchor, as a fraction of the parent rect.
    Vec2 anchorMin() const { return anchorMin_; }
    /// Sets the lower-left anchor.
    void SetAnchorMin(Vec2 v) { anchorMin_ = v; }
    /// Upper-right anchor, as a fraction of the parent rect.
    Vec2 anchorMax() const { return anchorMax_; }
    /// Sets the upper-right anchor.
    void SetAnchorMax(Vec2 v) { anchorMax_ = v; }
    /// Offset of the pivot from the anchor box's pivot point.
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    /// Sets the pivot's offset.
    void SetAnchoredPosition(Vec2 v) { anchoredPosition_ = v; }
    /// What the rect adds to the anchor box's size (its size when both anchors are equal).
    Vec2 sizeDelta() const { return sizeDelta_; }
    /// Sets the size delta.
    void SetSizeDelta(Vec2 v) { sizeDelta_ = v; }
    /// The rect's own reference point, as a fraction of its size.
    Vec2 pivot() const { return pivot_; }
    /// Sets the pivot.
    void SetPivot(Vec2 v) { pivot_ = v; }

    /// This object's rect inside `parent`.
    Rect RectIn(const Rect& parent) const;
    /// This object's box inside `parent`'s: an axis it fills exactly spans the parent's whole
    /// rect when `mayBleed`, every other axis is laid out in the parent's safe part.
    LayoutBox BoxIn(const LayoutBox& parent, bool mayBleed) const;

    /// Anchors must not cross (anchorMin above or right of anchorMax).
    Expected<void> CheckFields() const override;

private:
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 anchoredPosition_{0, 0};
    Vec2 sizeDelta_{100, 100};
    Vec2 pivot_{0.5f, 0.5f};
};

/// The object's box inside its parent's box `parent` (its own RectTransform, or the parent's box
/// for an object without one); texts never bleed into the insets.
LayoutBox ChildBox(const SceneObject& object, const LayoutBox& parent);
/// The object's box in canvas units, where its nearest canvas (or, under none, the scene root)
/// spans `root`.
LayoutBox ComputeBox(const SceneObject& object, const LayoutBox& root);
/// The object's rect in canvas units, where its nearest canvas (or, under none, the scene root)
/// spans `root`: the rect is laid out in the safe area of the canvas's box.
Rect ComputeRectIn(const SceneObject& object, const LayoutBox& root);
/// As above on a screen with no insets, the root spanning `rootSize` from the origin.
Rect ComputeRect(const SceneObject& object, Vec2 rootSize);
/// As above, with the root spanning its canvas's reference size (1280x720 under no canvas).
Rect ComputeRect(const SceneObject& object);

}  // namespace fd
