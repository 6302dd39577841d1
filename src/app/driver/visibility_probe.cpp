/*
 * Turns an object-ID picture into the share of its pixels a target holds in front and the share
 * the UI covers.
 */
#include "app/driver/visibility_probe.h"

#include "platform/core/scene_object.h"
#include "platform/render/render_frame.h"

namespace fd::driver {

namespace {

// Walks up from the object itself, so the target counts as its own descendant; a null object is
// under nothing.
bool IsUnder(const SceneObject* object, const SceneObject& target) {
    for (const Transform* t = object != nullptr ? &object->transform() : nullptr; t != nullptr;
         t = t->parent()) {
        if (&t->gameObject() == &target) {
            return true;
        }
    }
    return false;
}

}  // namespace

FrontShare CountFront(const IdPicture& picture, const SceneObject& target) {
    if (picture.ids.empty()) {
        return {};
    }
    // Pixels by id first: the hierarchy is walked once per object drawn, not once per pixel.
    std::vector<uint64_t> pixels(picture.objects.size() + 1, 0);
    uint64_t ui = 0;
    for (uint32_t id : picture.ids) {
        if (id == kUiObjectId) {
            // Id 0 lands in slot 0, which the later loop skips.
            ++ui;
        } else if (id < pixels.size()) {
            ++pixels[id];
        }
    }
    uint64_t inFront = 0;
    for (size_t id = 1; id < pixels.size(); ++id) {
        if (pixels[id] > 0 && IsUnder(picture.objects[id - 1], target)) {
            inFront += pixels[id];
        }
    }
    // Empty pixels count too: 30 target and 50 UI pixels of 200 give 0.15 and 0.25.
    const auto total = static_cast<double>(picture.ids.size());
    return {static_cast<double>(inFront) / total, static_cast<double>(ui) / total};
}

}  // namespace fd::driver
