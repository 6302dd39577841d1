#pragma once
// Live objects by tag, so a search by tag costs the few objects that carry it rather than a walk
// of every scene. The process keeps it as objects go live, change tag and are freed.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace fd {

class SceneObject;

class TagIndex {
public:
    void Add(SceneObject& object);
    void Remove(SceneObject& object);
    void Retag(SceneObject& object, std::string_view oldTag);
    /// Every live object with the tag, in no particular order (empty when none).
    const std::vector<SceneObject*>& With(std::string_view tag) const;

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    void RemoveFrom(std::string_view tag, SceneObject& object);

    std::unordered_map<std::string, std::vector<SceneObject*>, Hash, std::equal_to<>> byTag_;
};

}  // namespace fd
