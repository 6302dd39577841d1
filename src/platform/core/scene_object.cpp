/*
 * Keeps a scene object's registrations and active state in step as it is created, retagged,
 * switched, reparented and freed. Construction enters it in the process's object store;
 * destruction takes it and its components out. Tag and activity changes reach the index and
 * lifecycle only once the object is live.
 */
#include "platform/core/scene_object.h"

#include <utility>

#include "platform/core/process.h"

namespace fd {

SceneObject::SceneObject(Process& process, Scene& scene, std::string name)
    : process_(&process), scene_(&scene), name_(std::move(name)), transform_(*this) {
    id_ = process.store().objects.Insert(this);
}

SceneObject::~SceneObject() {
    if (live_) {
        process_->index().RemoveObject(*this);
    }
    ObjectStore& store = process_->store();
    // The components are freed only after this body, so their ids can still be read here.
    for (auto& c : components_) {
        store.components.Erase(c->id_);
    }
    store.objects.Erase(id_);
}

ObjectRef SceneObject::Self() const {
    return ObjectRef(&process_->store(), id_);
}

void SceneObject::SetTag(std::string t) {
    if (t == tag_) {
        return;
    }
    std::string old = std::exchange(tag_, std::move(t));
    if (live_) {
        process_->index().Retag(*this, old);
    }
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    if (!live_) {
        return;
    }
    Transform* parent = transform_.parent();
    // Under an inactive parent, SetActive(true) only records activeSelf_; OnParentChanged acts on
    // it if the object later moves under an active one.
    bool parentActive = parent == nullptr || parent->gameObject().activeInHierarchy_;
    if (active && parentActive) {
        process_->lifecycle().ActivateTree(*this);
    } else if (!active && activeInHierarchy_) {
        process_->lifecycle().DeactivateTree(*this);
    }
}

void SceneObject::OnParentChanged() {
    Transform* parent = transform_.parent();
    if (parent == nullptr) {
        scene_->AddRoot(*this);
    } else {
        scene_->RemoveRoot(*this);
        if (&parent->gameObject().scene() != scene_) {
            process_->MoveToScene(*this, parent->gameObject().scene());
        }
    }
    if (!live_) {
        return;
    }
    // Moving from an active parent to an inactive one gives false, so the tree is deactivated
    // while activeSelf_ stays true.
    bool shouldBeActive =
        activeSelf_ && (parent == nullptr || parent->gameObject().activeInHierarchy_);
    if (shouldBeActive && !activeInHierarchy_) {
        process_->lifecycle().ActivateTree(*this);
    } else if (!shouldBeActive && activeInHierarchy_) {
        process_->lifecycle().DeactivateTree(*this);
    }
}

}  // namespace fd
