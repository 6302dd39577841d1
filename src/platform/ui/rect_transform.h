#pragma once
// Layout of UI objects. Each RectTransform places its object's rect inside its parent's rect:
// the anchors pick a box of the parent (fractions, 0,0 = lower-left, 1,1 = upper-right), the
// size delta adds to that box's size, and the pivot of the rect sits at the anchor box's pivot
// point moved by the anchored position. A canvas spans its whole layout size; an object without
// a RectTransform takes its parent's rect. Transform scale and rotation play no part.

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

    /// Anchors must not cross (anchorMin above or right of anchorMax).
    Expected<void> CheckFields() const override;

private:
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 anchoredPosition_{0, 0};
    Vec2 sizeDelta_{100, 100};
    Vec2 pivot_{0.5f, 0.5f};
};

/// The object's rect in canvas units, where its nearest canvas (or, under none, the scene root)
/// spans `rootSize` from the origin.
Rect ComputeRect(const SceneObject& object, Vec2 rootSize);
/// As above, with the root spanning its canvas's reference size (1280x720 under no canvas).
Rect ComputeRect(const SceneObject& object);

}  // namespace fd
