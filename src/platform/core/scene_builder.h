#pragma once

#include <deque>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/field_codec.h"

namespace fd {

class Process;
class Scene;
class SceneObject;
struct TypeInfo;

/// Builds objects from scene or prefab data into a scene, checks everything, and leaves them
/// built but not live. On any error it frees what it built and throws SceneDataError with every
/// message, each as `file:object-path: component.field: message`.
///
/// Object keys: name, id, tag, layer, active, position, rotation (Euler degrees), scale,
/// components [{type, enabled?, ...fields}], children [...], prefab, overrides {path: {...}}.
/// A prefab instance starts from the prefab's root object; its own keys replace the root's,
/// its components merge into the prefab's by type, its children are added after the prefab's,
/// and `overrides` merge into descendants named by path ("Body/Head").
///
/// A prefab may instead hold a group, `{ "objects": [...] }`: what several scenes share. An
/// instance of it stands in a scene's "objects" and takes only `overrides` (paths start at a
/// member's name); its members are built in its place as roots of the scene, their ids the
/// scene's own, so the scene's objects and the group's refer to each other freely.
class SceneBuilder : private FieldReadContext {
public:
    SceneBuilder(Process& process, Scene& scene, std::string fileName);
    ~SceneBuilder() override;

    /// Builds `{ "objects": [...] }` as root objects of the scene.
    void BuildScene(const nlohmann::json& data);
    /// Builds the prefab `name` under `parent` (a root when null) and returns its root.
    SceneObject& BuildPrefab(const std::string& name, SceneObject* parent);

private:
    struct IdScope;
    struct PendingRef;

    SceneObject* BuildObject(const nlohmann::json& data, SceneObject* parent,
                             const std::string& parentPath, IdScope& scope,
                             std::vector<std::string>& prefabStack);
    /// The instance merged onto its prefab; nullopt when that failed (the errors are recorded).
    [[nodiscard]] std::optional<nlohmann::json> ExpandPrefab(const nlohmann::json& instance,
                                                             const std::string& path,
                                                             std::vector<std::string>& prefabStack,
                                                             std::vector<nlohmann::json>& rootIds);
    /// Merges an instance's `overrides` into the prefab data; false when they are not a map.
    bool ApplyOverrides(nlohmann::json& base, const nlohmann::json& instance,
                        const std::string& name, const std::string& path);
    bool IsGroupInstance(const nlohmann::json& data) const;
    /// The members of a group instance, overrides applied.
    std::vector<const nlohmann::json*> ExpandGroup(const nlohmann::json& instance,
                                                   const std::string& name);
    void ReadObjectKeys(SceneObject& object, const nlohmann::json& data, const std::string& path);
    void BuildComponent(SceneObject& object, const nlohmann::json& data, const std::string& path,
                        size_t index);
    void ResolveReferences();
    /// Each component's CheckFields, once its references are resolved.
    void RunChecks();
    void Fail(const std::string& path, const std::string& message);
    std::string CurrentWhere() const;
    void FinishOrThrow(std::vector<SceneObject*> roots);

    // FieldReadContext
    void DeferObject(ObjectRef& dst, const std::string& id) override;
    void DeferComponent(HandleBase& dst, const std::string& id,
                        std::function<Component*(SceneObject&)> pick,
                        const std::string& typeName) override;
    const char* Label() const override { return currentLabel_; }

    Process& process_;
    Scene& scene_;
    std::string fileName_;
    std::vector<std::string> errors_;
    std::vector<std::unique_ptr<IdScope>> scopes_;
    std::deque<nlohmann::json> ownedData_;  // group members changed by overrides
    std::vector<PendingRef> pending_;
    std::vector<std::pair<Component*, std::string>> checks_;  // components built, with their paths
    std::unordered_set<Component*> unresolved_;  // with a reference that failed: not checked
    Component* currentComponent_ = nullptr;
    // Deeper nesting is a data error, not a reason to run out of stack.
    static constexpr long kMaxDepth = 64;
    // Where the field being read sits, for deferred references.
    const char* currentLabel_ = nullptr;
    // The field being read, for the messages of its references.
    const std::string* currentPath_ = nullptr;
    const std::string* currentField_ = nullptr;
    IdScope* currentScope_ = nullptr;
};

}  // namespace fd
