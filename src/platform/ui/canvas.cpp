/*
 * Keeps a per-process list of the canvases that are on, walks the components under them, and
 * converts screen pixels to canvas units. OnActivated and OnDeactivated maintain the list, and
 * ForEachComponentOnCanvases reads it to find the outermost canvases. Sizing runs from BoxOn
 * through SizeOn to ScaleFor, with the reference size as the answer for a screen without a size.
 * NearestCanvas and OnShownCanvas use no list: they climb from an object through its parents.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "platform/core/process.h"
#include "platform/core/scene_object.h"
#include "platform/core/type_builder.h"
#include "platform/device/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace fd {

void Canvas::Describe(TypeBuilder<Canvas>& t) {
    t.Field("referenceWidth", &Canvas::referenceWidth_)
        .Field("referenceHeight", &Canvas::referenceHeight_)
        .Field("sortOrder", &Canvas::sortOrder_);
}

namespace {

// The canvases that are on: enabled and active in the hierarchy.
struct ActiveCanvases {
    std::vector<Ref<Canvas>> list;
};

// Depth first, an object's own components before its children's. Inactive children and disabled
// components are visited too, so `fn` has to filter for itself.
void Walk(SceneObject& object, const std::function<void(Component&)>& fn) {
    for (size_t i = 0; i < object.components().size(); ++i) {
        fn(*object.components()[i]);
    }
    const Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        Walk(t.GetChild(i).gameObject(), fn);
    }
}

}  // namespace

void Canvas::OnActivated() {
    process().Statics<ActiveCanvases>().list.push_back(SelfRef<Canvas>());
}

void Canvas::OnDeactivated() {
    auto& list = process().Statics<ActiveCanvases>().list;
    // Also drops references that no longer resolve, so the list does not gather canvases that are
    // gone.
    std::erase_if(list,
                  [&](const Ref<Canvas>& c) { return c.Get() == this || c.Get() == nullptr; });
}

void ForEachComponentOnCanvases(Process& process, const std::function<void(Component&)>& fn) {
    std::vector<SceneObject*> tops;
    for (const Ref<Canvas>& c : process.Statics<ActiveCanvases>().list) {
        Canvas* canvas = c.Get();
        if (canvas == nullptr) {
            continue;
        }
        // A canvas inside another that is on is walked with the outer one (its ancestors are
        // active, so an enabled canvas above it is on).
        bool inner = false;
        // Without this climb the components of a nested canvas would reach `fn` twice. A disabled
        // canvas above does not count, so an enabled one below it is walked by itself, though
        // OnShownCanvas calls its objects hidden.
        for (const Transform* t = canvas->transform().parent(); t != nullptr && !inner;
             t = t->parent()) {
            const Canvas* above = t->gameObject().GetComponent<Canvas>();
            inner = above != nullptr && above->enabled();
        }
        if (!inner) {
            tops.push_back(&canvas->gameObject());
        }
    }
    // The list holds canvases in order of activation, hence the sort. `fn` runs only after the
    // list has been read, so a callback that switches a canvas on or off does not change a vector
    // being iterated.
    process.SortInSceneOrder(tops);
    for (SceneObject* top : tops) {
        Walk(*top, fn);
    }
}

void Canvas::SetReferenceSize(Vec2 size) {
    // Written as !(x > 0) so that NaN is refused along with zero and negatives. Both sides are
    // tested before either is stored.
    if (!(size.x > 0) || !(size.y > 0)) {
        throw std::invalid_argument("canvas reference size must be positive");
    }
    referenceWidth_ = size.x;
    referenceHeight_ = size.y;
}

// With the default reference, 2560x1080 gives min(2, 1.5) = 1.5. The fallback of 1 keeps callers,
// which divide by the result, from dividing by zero.
float Canvas::ScaleFor(int screenWidth, int screenHeight) const {
    if (screenWidth <= 0 || screenHeight <= 0 || !(referenceWidth_ > 0) ||
        !(referenceHeight_ > 0)) {
        return 1;
    }
    return std::min(static_cast<float>(screenWidth) / referenceWidth_,
                    static_cast<float>(screenHeight) / referenceHeight_);
}

// The side that set the scale comes out at its reference length and the other grows: 2560x1080 at
// scale 1.5 is about 1706.7x720 units.
Vec2 Canvas::SizeOn(int screenWidth, int screenHeight) const {
    if (screenWidth <= 0 || screenHeight <= 0) {
        return referenceSize();
    }
    float scale = ScaleFor(screenWidth, screenHeight);
    return {static_cast<float>(screenWidth) / scale, static_cast<float>(screenHeight) / scale};
}

LayoutBox Canvas::BoxOn(int screenWidth, int screenHeight, const SafeInsets& insets) const {
    const Vec2 size = SizeOn(screenWidth, screenHeight);
    const Rect canvas{0, 0, size.x, size.y};
    if (insets.Empty() || screenWidth <= 0 || screenHeight <= 0) {
        return LayoutBox::Full(canvas);
    }
    // Insets come in pixels and the box is in canvas units, so this is the inverse of the scale.
    const float units = 1.0f / ScaleFor(screenWidth, screenHeight);
    // A wrong inset never leaves the game without room: each pair keeps half the side free.
    auto pair = [units](int a, int b, float side) {
        const float wanted = static_cast<float>(a + b) * units;
        // Both insets shrink by one factor, which keeps their proportion. For a side of 720 and
        // insets of 300 and 500 at scale 1, wanted is 800 and keep is 360 / 800 = 0.45, giving 135
        // and 225. The division happens only when wanted exceeds half the side.
        const float keep = wanted > side / 2 ? side / 2 / wanted : 1.0f;
        return std::pair{static_cast<float>(a) * units * keep,
                         static_cast<float>(b) * units * keep};
    };
    const auto [left, right] = pair(insets.left, insets.right, size.x);
    const auto [bottom, top] = pair(insets.bottom, insets.top, size.y);
    return LayoutBox::Root(canvas,
                           Rect{left, bottom, size.x - left - right, size.y - bottom - top});
}

LayoutBox Canvas::BoxOn(const Screen& screen) const {
    return BoxOn(screen.width(), screen.height(), screen.safeArea());
}

// The same test as SetReferenceSize, for sizes set through the described fields.
Expected<void> Canvas::CheckFields() const {
    if (!(referenceWidth_ > 0) || !(referenceHeight_ > 0)) {
        std::ostringstream out;
        out << "referenceWidth and referenceHeight must be positive, got " << referenceWidth_
            << " x " << referenceHeight_;
        return Fail(out.str());
    }
    return Ok();
}

Canvas* NearestCanvas(const SceneObject& object) {
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) {
            return c;
        }
    }
    return nullptr;
}

bool OnShownCanvas(const SceneObject& object) {
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        // Looks at all components up to the root, so a disabled canvas hides the object even when
        // a nearer canvas is enabled.
        for (const auto& c : t->gameObject().components()) {
            if (dynamic_cast<const Canvas*>(c.get()) != nullptr && !c->enabled()) {
                return false;
            }
        }
    }
    return true;
}

bool IsVisible(const SceneObject& object) {
    if (!object.activeInHierarchy() || !OnShownCanvas(object)) {
        return false;
    }
    // Only the object's own graphics count: a disabled Image on a parent does not hide it, and an
    // object with no graphic passes.
    for (const auto& c : object.components()) {
        const Component* p = c.get();
        bool graphic = dynamic_cast<const Text*>(p) != nullptr ||
                       dynamic_cast<const Image*>(p) != nullptr ||
                       dynamic_cast<const Button*>(p) != nullptr;
        if (graphic && !p->enabled()) {
            return false;
        }
    }
    return true;
}

}  // namespace fd
