/*
 * Turns anchors, pivot, offset and size delta into rects. ComputeRect climbs from an object to its
 * nearest canvas or the scene root, then RectIn places each rect inside its parent's on the way
 * back down.
 */
#include "platform/ui/rect_transform.h"

#include "platform/core/scene_object.h"
#include "platform/core/type_builder.h"
#include "platform/ui/canvas.h"

namespace fd {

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

// With anchors at 0 and 1, pivot 0.5, no offset and a size delta of -20, a parent 1280 wide from x
// = 0 gives width 1260, pivotX 640 and x = 640 - 630 = 10: a margin of 10 on both sides.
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

Expected<void> RectTransform::CheckFields() const {
    // Equal anchors are allowed: the box is then a point and the size delta is the whole size.
    if (anchorMin_.x > anchorMax_.x || anchorMin_.y > anchorMax_.y) {
        return Fail("anchorMin must not be above or right of anchorMax");
    }
    return Ok();
}

namespace {

Rect RectOf(const SceneObject& object, Vec2 rootSize) {
    const Rect root{0, 0, rootSize.x, rootSize.y};
    // Ends the climb at the nearest canvas, so a RectTransform on the canvas object itself and
    // anything above it are ignored.
    if (object.GetComponent<Canvas>() != nullptr) {
        return root;
    }
    const Transform* parent = object.transform().parent();
    Rect parentRect = parent != nullptr ? RectOf(parent->gameObject(), rootSize) : root;
    const auto* rt = object.GetComponent<RectTransform>();
    return rt != nullptr ? rt->RectIn(parentRect) : parentRect;
}

}  // namespace

Rect ComputeRect(const SceneObject& object, Vec2 rootSize) {
    return RectOf(object, rootSize);
}

Rect ComputeRect(const SceneObject& object) {
    const Canvas* canvas = NearestCanvas(object);
    return RectOf(object, canvas != nullptr ? canvas->referenceSize() : Vec2{1280, 720});
}

}  // namespace fd
