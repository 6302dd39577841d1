#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/object_ref.h"
#include "platform/core/scene_object.h"

namespace fd {

/// A loaded scene: owns its objects, knows its root objects in order and its scene-data ids.
class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    /// Position in the settings' scene list; -1 for the persistent scene.
    int buildIndex() const { return buildIndex_; }
    /// True once its objects are live (hooks run, found by tag); false while being built.
    bool isLive() const { return live_; }
    const std::vector<SceneObject*>& roots() const { return roots_; }
    /// The object a scene-data id named ("door" for "#door"), if it is still there.
    SceneObject* FindById(std::string_view id) const;
    /// The object at "/Root/Child/..." by names from the root (a numeric step is a child index).
    SceneObject* FindByPath(std::string_view path) const;
    size_t objectCount() const { return objects_.size(); }

private:
    friend class Process;
    friend class ObjectLifecycle;
    friend class SceneManager;
    friend class SceneBuilder;
    friend class SceneObject;
    void Adopt(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> Release(SceneObject& object);
    void AddRoot(SceneObject& object);
    void RemoveRoot(SceneObject& object);

    std::string name_;
    int buildIndex_;
    bool live_ = false;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> roots_;
    std::unordered_map<std::string, ObjectRef> ids_;
};

}  // namespace fd
