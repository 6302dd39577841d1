#include "platform/ads/ad_overlay.h"

#include "platform/core/process.h"
#include "platform/core/type_builder.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace fd {

namespace {

// The overlay canvas of a process (a process service).
struct AdOverlayLayer {
    // Empty until AdOverlayCanvas first runs, and replaced when that canvas is gone.
    ObjectRef canvas;
};

// A full-screen ad's close control: where it is anchored (and pivoted), its size and offset.
constexpr Vec2 kCloseAnchor{0.5f, 1};
constexpr Vec2 kCloseSize{72, 72};
constexpr Vec2 kCloseOffset{0, -16};

// Anchor (and pivot) of each standard position, as fractions of the screen.
Vec2 AnchorOf(AdPosition position) {
    switch (position) {
        case AdPosition::Top:
            return {0.5f, 1};
        case AdPosition::Bottom:
            return {0.5f, 0};
        case AdPosition::TopLeft:
            return {0, 1};
        case AdPosition::TopRight:
            return {1, 1};
        case AdPosition::BottomLeft:
            return {0, 0};
        case AdPosition::BottomRight:
            return {1, 0};
    }
    return {0.5f, 0};
}

// With equal anchors, size is the rect's own extent; with anchors at opposite corners, a zero size
// fills the parent.
void Place(Process& p, SceneObject& o, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 size,
           Vec2 offset) {
    auto& rect = p.AddComponent<RectTransform>(o);
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
}

void Label(Process& p, SceneObject& o, const std::string& text, int size, Color color) {
    auto& t = p.AddComponent<Text>(o);
    t.SetText(text);
    t.SetFontSize(size);
    t.SetColor(color);
    t.SetAlignment(TextAnchor::MiddleCenter);
    t.SetRichText(false);  // unit names are shown as they are
}

}  // namespace

void AdOverlay::Describe(TypeBuilder<AdOverlay>& t) {
    // The buttons below name these methods as "AdOverlay.Close" and "AdOverlay.Click", so a rename
    // must be made in both places.
    t.Method("Close", &AdOverlay::Close).Method("Click", &AdOverlay::Click);
}

void AdOverlay::Close() {
    if (onClose) {
        // A copy: closing destroys this overlay, and the callback with it at the end of the frame.
        auto fn = onClose;
        fn();
    }
}

void AdOverlay::Click() {
    if (onClick) {
        // Copied as in Close, so the function being run survives if it clears or replaces onClick.
        auto fn = onClick;
        fn();
    }
}

SceneObject& AdOverlayCanvas(Process& process) {
    auto& layer = process.services().GetOrCreate<AdOverlayLayer>();
    // A canvas awaiting destruction can still be reached through the reference; an ad placed on it
    // would vanish with it, so a new one is made.
    if (SceneObject* o = layer.canvas.Get(); o != nullptr && !o->IsDestroyPending()) {
        return *o;
    }
    SceneObject& root =
        process.CreateObject("AdsOverlay", nullptr, &process.scenes().persistentScene());
    process.AddComponent<Canvas>(root).SetSortOrder(kAdOverlaySortOrder);
    layer.canvas = root.Self();
    return root;
}

ObjectRef ShowBannerOverlay(Process& process, const std::string& name, AdSize size,
                            AdPosition position, const std::string& label) {
    SceneObject& o = process.CreateObject(name, &AdOverlayCanvas(process));
    Vec2 anchor = AnchorOf(position);
    Vec2 extent{static_cast<float>(AdWidth(size)), static_cast<float>(AdHeight(size))};
    // Using the anchor as pivot keeps the banner inside the screen: at BottomRight both are {1,
    // 0}, so its lower right corner meets the screen's.
    Place(process, o, anchor, anchor, anchor, extent, {0, 0});
    process.AddComponent<Image>(o).SetColor({0.95f, 0.85f, 0.3f, 1});
    Label(process, o, label, size == AdSize::Banner ? 14 : 20, {0.1f, 0.1f, 0.1f, 1});
    return o.Self();
}

ObjectRef ShowFullScreenOverlay(Process& process, const std::string& name, const std::string& label,
                                std::function<void()> onClose, std::function<void()> onClick) {
    SceneObject& o = process.CreateObject(name, &AdOverlayCanvas(process));
    Place(process, o, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    process.AddComponent<Image>(o).SetColor({0.08f, 0.08f, 0.12f, 0.96f});
    Label(process, o, label, 36, {1, 1, 1, 1});
    auto& overlay = process.AddComponent<AdOverlay>(o);
    overlay.onClose = std::move(onClose);
    overlay.onClick = std::move(onClick);
    // The whole ad is a button, so presses meant for the game below land on the ad.
    process.AddComponent<Button>(o).AddOnClick({o.Self(), "AdOverlay.Click", {}});

    SceneObject& close = process.CreateObject("Close", &o);
    Place(process, close, kCloseAnchor, kCloseAnchor, kCloseAnchor, kCloseSize, kCloseOffset);
    process.AddComponent<Image>(close).SetColor({0.9f, 0.9f, 0.9f, 1});
    Label(process, close, "X", 40, {0.1f, 0.1f, 0.1f, 1});
    auto& closeButton = process.AddComponent<Button>(close);
    closeButton.AddOnClick({o.Self(), "AdOverlay.Close", {}});
    // Keys and a controller close the ad, never click it by default.
    closeButton.SetShortcut("Escape");
    closeButton.SetFocusFirst(true);
    return o.Self();
}

Rect FullScreenAdCloseRect(Vec2 canvasSize) {
    const Vec2 corner{canvasSize.x * kCloseAnchor.x + kCloseOffset.x,
                      canvasSize.y * kCloseAnchor.y + kCloseOffset.y};
    return {corner.x - kCloseSize.x * kCloseAnchor.x, corner.y - kCloseSize.y * kCloseAnchor.y,
            kCloseSize.x, kCloseSize.y};
}

void RemoveOverlay(Process& process, ObjectRef& overlay) {
    if (SceneObject* o = overlay.Get()) {
        // Destruction waits for the end of the frame, so deactivating is what takes the ad off the
        // screen now.
        o->SetActive(false);
        process.Destroy(*o);
    }
    // Reset even when the object was already gone, so calling again with the same handle does
    // nothing.
    overlay = nullptr;
}

}  // namespace fd
