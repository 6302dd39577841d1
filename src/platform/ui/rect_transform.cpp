/*
 * Turns anchors, size delta, pivot and offset into rects in canvas units. ComputeBox climbs to the
 * nearest canvas or parentless object, then lays boxes out on the way back down, handing each
 * parent's box to BoxIn through ChildBox. A box carries its whole rect and the part clear of the
 * insets, and BoxIn picks between them per axis. Nothing is cached, so each call walks the
 * ancestors again.
 */
#include "platform/ui/rect_transform.h"

#include "platform/core/scene_object.h"
#include "platform/core/type_builder.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace fd {

// A rect of zero or negative width or height holds no point.
bool Rect::Contains(Vec2 p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
}

void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::anchorMin_)
        .Field("anchorMax", &RectTransform::anchorMax_)
        .Field("anchoredPosition", &RectTransform::anchoredPosition_)
        .Field("sizeDelta", &RectTransform::sizeDelta_)
        .Field("pivot", &RectTransform::pivot_);
}

// With a parent spanning x 0..200, both anchors at 0.5, size delta 100 and offset 10, the anchor
// box is the point 100 and the pivot lands at 110. Pivot 0 then gives x = 110, pivot 1 gives x =
// 10.
Rect RectTransform::RectIn(const Rect& parent) const {
    float boxMinX = parent.x + parent.width * anchorMin_.x;
    float boxMaxX = parent.x + parent.width * anchorMax_.x;
    float boxMinY = parent.y + parent.height * anchorMin_.y;
    float boxMaxY = parent.y + parent.height * anchorMax_.y;
    Rect r;
    r.width = boxMaxX - boxMinX + sizeDelta_.x;
    r.height = boxMaxY - boxMinY + sizeDelta_.y;
    float pivotX = boxMinX + (boxMaxX - boxMinX) * pivot_.x + anchoredPosition_.x;
    float pivotY = boxMinY + (boxMaxY - boxMinY) * pivot_.y + anchoredPosition_.y;
    r.x = pivotX - r.width * pivot_.x;
    r.y = pivotY - r.height * pivot_.y;
    return r;
}

Rect LayoutBox::SafePart(const Rect& r) const {
    float x0 = r.xMin(), x1 = r.xMax(), y0 = r.yMin(), y1 = r.yMax();
    // Only the edges the device insets cut; the others never clip (panels slide in from there).
    if (area.xMin() > canvas.xMin() && x0 < area.xMin() && x1 > area.xMin()) {
        x0 = area.xMin();
    }
    if (area.xMax() < canvas.xMax() && x1 > area.xMax() && x0 < area.xMax()) {
        x1 = area.xMax();
    }
    if (area.yMin() > canvas.yMin() && y0 < area.yMin() && y1 > area.yMin()) {
        y0 = area.yMin();
    }
    if (area.yMax() < canvas.yMax() && y1 > area.yMax() && y0 < area.yMax()) {
        y1 = area.yMax();
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

LayoutBox RectTransform::BoxIn(const LayoutBox& parent, bool mayBleed) const {
    // The comparisons are exact: the slightest offset or size delta puts the axis back in the safe
    // part.
    const bool fillsX = mayBleed && anchorMin_.x == 0 && anchorMax_.x == 1 && sizeDelta_.x == 0 &&
                        anchoredPosition_.x == 0;
    const bool fillsY = mayBleed && anchorMin_.y == 0 && anchorMax_.y == 1 && sizeDelta_.y == 0 &&
                        anchoredPosition_.y == 0;
    const Rect& xFrom = fillsX ? parent.whole : parent.safe;
    const Rect& yFrom = fillsY ? parent.whole : parent.safe;
    LayoutBox box = parent;
    box.whole = RectIn(Rect{xFrom.x, yFrom.y, xFrom.width, yFrom.height});
    // Cut by the screen's area, not by parent.safe, so a child reaching outside its parent is not
    // clipped to it.
    box.safe = parent.SafePart(box.whole);
    return box;
}

Expected<void> RectTransform::CheckFields() const {
    if (anchorMin_.x > anchorMax_.x || anchorMin_.y > anchorMax_.y) {
        return Fail("anchorMin must not be above or right of anchorMax");
    }
    return Ok();
}

LayoutBox ChildBox(const SceneObject& object, const LayoutBox& parent) {
    const auto* rt = object.GetComponent<RectTransform>();
    if (rt == nullptr) {
        return parent;
    }
    return rt->BoxIn(parent, object.GetComponent<Text>() == nullptr);
}

// The canvas test comes first, so a canvas nested in another also gets the root box and its own
// RectTransform is ignored.
LayoutBox ComputeBox(const SceneObject& object, const LayoutBox& root) {
    if (object.GetComponent<Canvas>() != nullptr) {
        return root;
    }
    const Transform* parent = object.transform().parent();
    return ChildBox(object, parent != nullptr ? ComputeBox(parent->gameObject(), root) : root);
}

Rect ComputeRectIn(const SceneObject& object, const LayoutBox& root) {
    return ComputeBox(object, root).whole;
}

Rect ComputeRect(const SceneObject& object, Vec2 rootSize) {
    return ComputeRectIn(object, LayoutBox::Full(Rect{0, 0, rootSize.x, rootSize.y}));
}

Rect ComputeRect(const SceneObject& object) {
    const Canvas* canvas = NearestCanvas(object);
    return ComputeRect(object, canvas != nullptr ? canvas->referenceSize() : Vec2{1280, 720});
}

}  // namespace fd
