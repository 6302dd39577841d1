/*
 * Keeps a scene's objects and finds them by id or by path. objects_ owns them, and each object
 * remembers its slot there, so Release takes one out without searching that list. roots_ holds
 * plain pointers in root order, and ids_ holds references that can tell when their object is gone.
 */
#include "platform/core/scene.h"

#include <algorithm>
#include <charconv>

#include "platform/core/scene_object.h"

namespace fd {

Scene::~Scene() {
    // Children before parents is not needed: objects only unregister themselves.
    roots_.clear();
    // Cleared in the body, while ids_ and the other members still exist for object destructors
    // that reach back to the scene.
    objects_.clear();
}

void Scene::Adopt(std::unique_ptr<SceneObject> object) {
    object->scene_ = this;
    object->sceneSlot_ = objects_.size();
    objects_.push_back(std::move(object));
}

std::unique_ptr<SceneObject> Scene::Release(SceneObject& object) {
    RemoveRoot(object);
    const size_t slot = object.sceneSlot_;
    // The slot is trusted only if it really holds this object; otherwise the scene does not own it
    // and the caller gets nullptr.
    if (slot >= objects_.size() || objects_[slot].get() != &object) {
        return nullptr;
    }
    std::unique_ptr<SceneObject> out = std::move(objects_[slot]);
    // The last object fills the gap, so the order of objects_ is not kept. When the released
    // object is itself last, back() is the emptied pointer and must not be dereferenced.
    if (slot + 1 < objects_.size()) {
        objects_[slot] = std::move(objects_.back());
        objects_[slot]->sceneSlot_ = slot;
    }
    objects_.pop_back();
    return out;
}

void Scene::AddRoot(SceneObject& object) {
    if (std::find(roots_.begin(), roots_.end(), &object) == roots_.end()) {
        roots_.push_back(&object);
    }
}

void Scene::RemoveRoot(SceneObject& object) {
    auto it = std::find(roots_.begin(), roots_.end(), &object);
    if (it != roots_.end()) {
        roots_.erase(it);
    }
}

SceneObject* Scene::FindById(std::string_view id) const {
    auto it = ids_.find(std::string(id));
    return it == ids_.end() ? nullptr : it->second.Get();
}

namespace {
bool ParseIndex(std::string_view step, int& out) {
    if (step.empty()) {
        return false;
    }
    auto [p, ec] = std::from_chars(step.data(), step.data() + step.size(), out);
    // The whole step must be a number: "12a", "-1" or a value too big for int is treated as a
    // name.
    return ec == std::errc() && p == step.data() + step.size() && out >= 0;
}
}  // namespace

// "/Door/2/Lamp" takes the root Door, its child at index 2, then that child's Lamp. Roots match by
// name only. "/" alone gives nullptr, and a trailing slash is ignored.
SceneObject* Scene::FindByPath(std::string_view path) const {
    if (path.empty() || path.front() != '/') {
        return nullptr;
    }
    path.remove_prefix(1);
    SceneObject* current = nullptr;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        SceneObject* next = nullptr;
        if (current == nullptr) {
            for (SceneObject* r : roots_) {
                if (r->name() == step) {
                    next = r;
                    break;
                }
            }
        } else {
            int index;
            Transform& t = current->transform();
            // A numeric step is an index even if a child has that number as its name; an index
            // past the end fails without trying names.
            if (ParseIndex(step, index)) {
                next = index < t.childCount() ? &t.GetChild(index).gameObject() : nullptr;
            } else if (Transform* c = t.Find(step)) {
                next = &c->gameObject();
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        current = next;
    }
    return current;
}

}  // namespace fd
