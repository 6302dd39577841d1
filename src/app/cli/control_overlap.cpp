/*
 * Gathers the rects of buttons in use by walking the scene's object trees from the roots, adds the
 * full-screen ad's close control, then compares the rects pair by pair. The walk hands the nearest
 * canvas down to children, and that pointer later decides whether two controls may be compared.
 * Rects are all laid out for one 1280x720 screen, so they can be compared directly across
 * canvases.
 */
#include "app/cli/control_overlap.h"

#include <algorithm>
#include <sstream>

#include "platform/ads/ad_overlay.h"
#include "platform/core/object_path.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace fd::app {

namespace {

constexpr int kReferenceWidth = 1280, kReferenceHeight = 720;

struct LiveControl {
    std::string path;
    const Canvas* canvas = nullptr;  // nullptr: the ads' overlay
    Rect rect;
};

// Strict comparisons let rects touch: one ending at x = 100 and one starting at 100 do not
// overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

std::string Describe(const Rect& r) {
    std::ostringstream s;
    s << "[" << r.xMin() << ", " << r.yMin() << " .. " << r.xMax() << ", " << r.yMax() << "]";
    return s.str();
}

// Buttons under `object` while it and everything above it are active and its canvas is on.
void Collect(const SceneObject& object, const Canvas* canvas, std::vector<LiveControl>& out) {
    if (!object.activeSelf()) {
        return;
    }
    if (const Canvas* own = object.GetComponent<Canvas>()) {
        // A disabled canvas drops the whole subtree, even enabled canvases nested in it.
        if (!own->enabled()) {
            return;
        }
        // From here down the nested canvas replaces the outer one, so buttons on the two count as
        // being on different canvases.
        canvas = own;
    }
    const Button* button = object.GetComponent<Button>();
    // A button with no canvas above it is skipped, so a collected button never has a null canvas.
    if (canvas != nullptr && button != nullptr && button->enabled() &&
        object.GetComponent<RectTransform>() != nullptr) {
        out.push_back({ObjectPath(object), canvas,
                       ComputeRect(object, canvas->SizeOn(kReferenceWidth, kReferenceHeight))});
    }
    const Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        Collect(t.GetChild(i).gameObject(), canvas, out);
    }
}

}  // namespace

std::vector<std::string> OverlappingControls(const Scene& scene, const std::string& file) {
    std::vector<LiveControl> controls;
    for (const SceneObject* root : scene.roots()) {
        Collect(*root, nullptr, controls);
    }
    // The null canvas differs from that of every collected button, so the ad's control is compared
    // with them all. Added last, it is always the second one named in a message.
    controls.push_back({"a full-screen ad's Close", nullptr,
                        FullScreenAdCloseRect({kReferenceWidth, kReferenceHeight})});
    std::vector<std::string> problems;
    for (size_t i = 0; i < controls.size(); ++i) {
        // Starting at i + 1 meets each pair once: three controls give 0-1, 0-2 and 1-2.
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const LiveControl& a = controls[i];
            const LiveControl& b = controls[j];
            if (a.canvas != b.canvas && Overlap(a.rect, b.rect)) {
                problems.push_back(file + ":" + a.path + ": Button: its hit area " +
                                   Describe(a.rect) + " overlaps " + b.path + " " +
                                   Describe(b.rect) +
                                   " on another canvas that is on at the same time");
            }
        }
    }
    return problems;
}

}  // namespace fd::app
