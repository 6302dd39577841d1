#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object_ref.h"
#include "platform/core/transform.h"

namespace fd {

class Process;
class Scene;

/// An entity of a scene: name, tag, layer, active flag, transform and components. Created and
/// destroyed through its Process; Destroy takes effect at the end of the frame.
class SceneObject {
public:
    SceneObject(Process& process, Scene& scene, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t);
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int l) { layer_ = l; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activates or deactivates the object; hooks of it and its children run at once.
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    Process& process() const { return *process_; }
    SlotId Id() const { return id_; }
    /// A handle to this object.
    ObjectRef Self() const;
    bool IsDestroyPending() const { return destroyPending_; }

    /// The first component that is a T, or nullptr.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }
    /// The first T on this object or below it (active or not), depth first.
    template <class T>
    T* GetComponentInChildren() const {
        if (T* t = GetComponent<T>()) {
            return t;
        }
        for (int i = 0; i < transform_.childCount(); ++i) {
            if (T* t = transform_.GetChild(i).gameObject().template GetComponentInChildren<T>()) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    Ref<T> GetRef() const {
        T* t = GetComponent<T>();
        return t != nullptr ? t->template SelfRef<T>() : Ref<T>{};
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Process;
    friend class ObjectLifecycle;
    friend class WorldIndex;
    friend class Transform;
    friend class Scene;
    friend class Component;
    friend class TagIndex;
    void OnParentChanged();

    Process* process_;
    Scene* scene_;
    SlotId id_{};
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // set when the object goes live
    bool live_ = false;               // false while a scene is being built and checked
    bool destroyPending_ = false;
    size_t tagSlot_ = 0;    // place in the process's tag index while live
    size_t sceneSlot_ = 0;  // place among its scene's objects
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace fd
