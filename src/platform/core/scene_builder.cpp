/*
 * Turns parsed scene or prefab data into the objects and components of a scene. BuildObject walks
 * the data depth first: it expands a prefab instance into plain object data, creates the object,
 * then reads its keys, components and children. A reference to an id is only noted during the
 * walk, since its target may come later; FinishOrThrow binds the noted references and then runs
 * the components' own checks. Mistakes are gathered in errors_ instead of stopping the build, and
 * if there are any, the built roots are discarded and one SceneDataError carries the whole list.
 */
#include "platform/core/scene_builder.h"

#include <algorithm>
#include <cctype>

#include "platform/core/basic_codecs.h"
#include "platform/core/process.h"
#include "platform/core/scene_data_error.h"

namespace fd {

// The ids visible at one level: the scene, or one prefab instance inside it. Two instances of a
// prefab can use the same ids because each has a scope of its own.
struct SceneBuilder::IdScope {
    IdScope* parent = nullptr;
    std::unordered_map<std::string, SceneObject*> ids;

    SceneObject* Find(const std::string& id) const {
        // The search goes outwards, so an id inside a prefab instance hides the same id in the
        // scene around it, while the scene never sees ids inside the instance.
        for (const IdScope* s = this; s != nullptr; s = s->parent) {
            auto it = s->ids.find(id);
            if (it != s->ids.end()) {
                return it->second;
            }
        }
        return nullptr;
    }
};

// A reference read from data but not bound yet. `dst` points straight at the handle in the
// component, so that handle must not move before ResolveReferences; a list of handles needs its
// final size before its entries are deferred.
struct SceneBuilder::PendingRef {
    HandleBase* dst;
    std::string id;
    IdScope* scope;
    std::string where;
    std::function<Component*(SceneObject&)> pick;  // empty for object references
    std::string typeName;
    Component* owner;  // whose field it is
};

namespace {

// Object keys hold no references.
class NullContext final : public FieldReadContext {
public:
    void DeferObject(ObjectRef&, const std::string&) override {}
    void DeferComponent(HandleBase&, const std::string&, std::function<Component*(SceneObject&)>,
                        const std::string&) override {}
    const char* Label() const override { return nullptr; }
};

constexpr std::string_view kObjectKeys[] = {"name",       "id",       "tag",      "layer",
                                            "active",     "position", "rotation", "scale",
                                            "components", "children", "prefab",   "overrides"};

bool IsObjectKey(std::string_view key) {
    return std::find(std::begin(kObjectKeys), std::end(kObjectKeys), key) != std::end(kObjectKeys);
}

bool IsValidId(const std::string& id) {
    // all_of is true for an empty text, hence the separate test. The cast keeps isalnum defined
    // for bytes of 0x80 and up, which are negative where char is signed.
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
    });
}

// With stack A, B and last A the result is "A -> B -> A".
std::string Chain(const std::vector<std::string>& stack, const std::string& last) {
    std::string out;
    for (const auto& s : stack) {
        out += s + " -> ";
    }
    return out + last;
}

// Merges an instance's or override's keys into an object's data.
void MergeObject(nlohmann::json& into, const nlohmann::json& from) {
    // The keys of `from` win. Components are matched by type and children are appended; another
    // key replaces the old value whole, so a new "position" is not mixed with the old one.
    // "prefab" and "overrides" steer the expansion and are not object data.
    for (const auto& [key, value] : from.items()) {
        if (key == "prefab" || key == "overrides") {
            continue;
        }
        if (key == "components" && value.is_array() && into.contains("components") &&
            into["components"].is_array()) {
            for (const auto& comp : value) {
                auto& list = into["components"];
                // The first component of the same type is updated key by key: fields that `from`
                // does not mention keep the prefab's values. update is shallow, so a field holding
                // a list or an object is replaced whole.
                auto same = std::find_if(list.begin(), list.end(), [&](const nlohmann::json& c) {
                    return c.is_object() && comp.is_object() && c.contains("type") &&
                           comp.contains("type") && c["type"] == comp["type"];
                });
                if (same != list.end()) {
                    same->update(comp);
                } else {
                    list.push_back(comp);
                }
            }
        } else if (key == "children" && value.is_array() && into.contains("children") &&
                   into["children"].is_array()) {
            for (const auto& child : value) {
                into["children"].push_back(child);
            }
        } else {
            into[key] = value;
        }
    }
}

// Follows names only, unlike Scene::FindByPath: "Frame/Lamp" looks for Frame among the root's
// children, then for Lamp among Frame's. The first child of a name wins. An empty path does not
// mean the root itself; it looks for a child with an empty name.
nlohmann::json* FindChildData(nlohmann::json& root, const std::string& relPath) {
    nlohmann::json* current = &root;
    size_t start = 0;
    while (start <= relPath.size()) {
        size_t slash = relPath.find('/', start);
        std::string step =
            relPath.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!current->contains("children") || !(*current)["children"].is_array()) {
            return nullptr;
        }
        nlohmann::json* next = nullptr;
        for (auto& child : (*current)["children"]) {
            if (child.is_object() && child.value("name", std::string()) == step) {
                next = &child;
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        current = next;
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    return current;
}

}  // namespace

SceneBuilder::SceneBuilder(Process& process, Scene& scene, std::string fileName)
    : process_(process), scene_(scene), fileName_(std::move(fileName)) {}

SceneBuilder::~SceneBuilder() = default;

std::string SceneBuilder::CurrentWhere() const {
    // Made only for a field that holds a reference: most fields never need it.
    if (currentPath_ == nullptr || currentField_ == nullptr) {
        return fileName_;
    }
    return fileName_ + ":" + *currentPath_ + ": " + *currentField_;
}

void SceneBuilder::Fail(const std::string& path, const std::string& message) {
    errors_.push_back(fileName_ + ":" + (path.empty() ? "/" : path) + ": " + message);
}

void SceneBuilder::BuildScene(const nlohmann::json& data) {
    // Scopes are allocated one by one and kept in scopes_, because pending references hold
    // pointers to them until the end of the build.
    scopes_.push_back(std::make_unique<IdScope>());
    IdScope& top = *scopes_.back();
    std::vector<SceneObject*> roots;
    if (!data.is_object()) {
        Fail("", "expected an object with \"objects\"");
    } else {
        for (const auto& [key, value] : data.items()) {
            if (key != "objects") {
                Fail("", "unknown key \"" + key + "\"");
            }
        }
        if (!data.contains("objects") || !data["objects"].is_array()) {
            Fail("", "\"objects\" must be a list of objects");
        } else {
            // Names of the prefabs being expanded around the current object, used to detect
            // cycles. Each push is paired with a pop.
            std::vector<std::string> stack;
            for (const auto& obj : data["objects"]) {
                if (!IsGroupInstance(obj)) {
                    if (SceneObject* o = BuildObject(obj, nullptr, "", top, stack)) {
                        roots.push_back(o);
                    }
                    continue;
                }
                // A group's objects are the scene's own: built in place, their ids the scene's.
                std::string name = obj["prefab"].get<std::string>();
                // The group's name stays on the stack while its members are built, so a member
                // that uses the same prefab is reported as a cycle.
                stack.push_back(name);
                for (const nlohmann::json* member : ExpandGroup(obj, name)) {
                    if (SceneObject* o = BuildObject(*member, nullptr, "", top, stack)) {
                        roots.push_back(o);
                    }
                }
                stack.pop_back();
            }
        }
    }
    // The scene's id table is filled only after this returns, so a failed build leaves no ids
    // behind. Only the top scope is copied: an id inside a prefab instance cannot be found through
    // Scene::FindById.
    FinishOrThrow(roots);
    for (const auto& [id, object] : top.ids) {
        scene_.ids_[id] = object->Self();
    }
}

// Treats the prefab as an instance with no keys of its own, so both entry points share
// BuildObject. The scope has no parent, so references inside the prefab cannot reach ids of the
// scene it is put into.
SceneObject& SceneBuilder::BuildPrefab(const std::string& name, SceneObject* parent) {
    scopes_.push_back(std::make_unique<IdScope>());
    nlohmann::json instance = {{"prefab", name}};
    std::vector<std::string> stack;
    SceneObject* root = BuildObject(instance, parent, "", *scopes_.back(), stack);
    FinishOrThrow(root != nullptr ? std::vector<SceneObject*>{root} : std::vector<SceneObject*>{});
    // The dereference relies on BuildObject recording an error whenever it returns nullptr, since
    // FinishOrThrow then throws first.
    return *root;
}

void SceneBuilder::FinishOrThrow(std::vector<SceneObject*> roots) {
    // Checked even after other errors, so one run reports every mistake of the file.
    ResolveReferences();
    // Must follow ResolveReferences: the checks look at bound handles, and components whose
    // references failed are known only then.
    RunChecks();
    if (errors_.empty()) {
        return;
    }
    for (SceneObject* root : roots) {
        process_.Discard(*root);
    }
    throw SceneDataError(std::move(errors_));
}

// Gives the prefab's data with the instance's keys and overrides merged in, or nullopt after
// recording why not. A prefab may itself be an instance of another: if Gate is based on Door,
// Door's data comes first, then Gate's keys, then those of the instance, and the latest wins.
// `rootIds` collects the ids that these layers give the root.
std::optional<nlohmann::json> SceneBuilder::ExpandPrefab(const nlohmann::json& instance,
                                                         const std::string& path,
                                                         std::vector<std::string>& stack,
                                                         std::vector<nlohmann::json>& rootIds) {
    const auto& nameJson = instance["prefab"];
    if (!nameJson.is_string()) {
        Fail(path, "\"prefab\" must be the name of a prefab");
        return std::nullopt;
    }
    std::string name = nameJson.get<std::string>();
    // Tested before the prefab is loaded, so that prefabs which contain each other end in a
    // message instead of endless recursion.
    if (std::find(stack.begin(), stack.end(), name) != stack.end()) {
        Fail(path, "prefab cycle: " + Chain(stack, name));
        return std::nullopt;
    }
    if (!process_.env().PrefabExists(name)) {
        Fail(path,
             "unknown prefab \"" + name + "\" (no " + process_.env().PrefabFileName(name) + ")");
        return std::nullopt;
    }
    nlohmann::json base;
    try {
        // `base` is a copy, since the steps below change it and the next instance needs the
        // prefab's data as it was.
        base = process_.env().PrefabData(name);
    } catch (const SceneDataError& e) {
        // The prefab's own messages are taken over as they are, because they already name the
        // place in its file.
        errors_.insert(errors_.end(), e.Messages().begin(), e.Messages().end());
        return std::nullopt;
    }
    if (!base.is_object()) {
        Fail(path, "prefab \"" + name + "\" must hold one object");
        return std::nullopt;
    }
    if (base.contains("objects")) {
        Fail(path, "prefab \"" + name +
                       "\" holds a group of objects: it stands only in a scene's \"objects\"");
        return std::nullopt;
    }
    if (base.contains("prefab")) {
        // On the stack only while its base is expanded; BuildObject pushes the name again for the
        // children.
        stack.push_back(name);
        std::optional<nlohmann::json> inner = ExpandPrefab(base, path, stack, rootIds);
        stack.pop_back();
        if (!inner) {
            return std::nullopt;
        }
        base = std::move(*inner);
    }
    // Set before the merge, so a name given by the instance still replaces it.
    if (!base.contains("name")) {
        base["name"] = name;
    }
    // The prefab root's own id is local to the instance. The instance's id names it in the
    // enclosing scope; BuildObject reads that one from the instance.
    if (base.contains("id")) {
        // Taken out before the merge, or the instance's id would overwrite it and references
        // inside the prefab to its own root would fail. With Gate based on Door, the inner call
        // collects Door's id and this one Gate's, and both then name the same object.
        rootIds.push_back(base["id"]);
        base.erase("id");
    }
    MergeObject(base, instance);
    // Comes after the instance's keys, so an override can also reach children that the instance
    // added.
    if (!ApplyOverrides(base, instance, name, path)) {
        return std::nullopt;
    }
    base.erase("prefab");
    base.erase("overrides");
    return base;
}

bool SceneBuilder::ApplyOverrides(nlohmann::json& base, const nlohmann::json& instance,
                                  const std::string& name, const std::string& path) {
    if (!instance.contains("overrides")) {
        return true;
    }
    const auto& overrides = instance["overrides"];
    if (!overrides.is_object()) {
        Fail(path, "\"overrides\" must map child paths to object data");
        return false;
    }
    // A bad entry is recorded and the others still go on, so the result stays true; false means
    // that "overrides" as a whole could not be used.
    for (const auto& [rel, data] : overrides.items()) {
        nlohmann::json* target = FindChildData(base, rel);
        if (target == nullptr) {
            Fail(path, "overrides: prefab \"" + name + "\" has no child \"" + rel + "\"");
            continue;
        }
        if (!data.is_object()) {
            Fail(path, "overrides: \"" + rel + "\" must be object data");
            continue;
        }
        MergeObject(*target, data);
    }
    return true;
}

// Tells only whether the instance takes the group route. Whatever is wrong with it gives false,
// which sends it to BuildObject, where ExpandPrefab looks again and records the error.
bool SceneBuilder::IsGroupInstance(const nlohmann::json& data) const {
    if (!data.is_object() || !data.contains("prefab") || !data["prefab"].is_string()) {
        return false;
    }
    const std::string name = data["prefab"].get<std::string>();
    if (!process_.env().PrefabExists(name)) {
        return false;
    }
    try {
        const nlohmann::json& base = process_.env().PrefabData(name);
        return base.is_object() && base.contains("objects");
    } catch (const SceneDataError&) {
        return false;  // BuildObject reports it
    }
}

// Returns one pointer per member, in order, into the prefab's data or into ownedData_. Neither may
// move its elements while the group's objects are built. An empty list after an error means that
// nothing of the group is built.
std::vector<const nlohmann::json*> SceneBuilder::ExpandGroup(const nlohmann::json& instance,
                                                             const std::string& name) {
    const std::string path = "/" + name;
    for (const auto& [key, value] : instance.items()) {
        if (key != "prefab" && key != "overrides") {
            Fail(path, "a group of objects takes only \"overrides\", not \"" + key + "\"");
        }
    }
    const nlohmann::json& base = process_.env().PrefabData(name);
    for (const auto& [key, value] : base.items()) {
        if (key != "objects") {
            Fail(path, "prefab \"" + name + "\": unknown key \"" + key + "\"");
        }
    }
    if (!base.contains("objects") || !base.at("objects").is_array()) {
        Fail(path, "prefab \"" + name + "\": \"objects\" must be a list of objects");
        return {};
    }
    const nlohmann::json& members = base.at("objects");
    std::vector<const nlohmann::json*> out;
    out.reserve(members.size());
    for (const auto& member : members) {
        out.push_back(&member);
    }
    if (!instance.contains("overrides")) {
        return out;
    }
    // Only the members an override names are copied (a town is large); overrides name a member by
    // its name first ("Levels/Level 5"), the first of that name.
    std::vector<size_t> named;
    if (instance["overrides"].is_object()) {
        for (const auto& [rel, data] : instance["overrides"].items()) {
            const std::string first = rel.substr(0, rel.find('/'));
            for (size_t i = 0; i < members.size(); ++i) {
                if (members[i].is_object() && members[i].value("name", std::string()) == first) {
                    named.push_back(i);
                    break;
                }
            }
        }
    }
    // Overrides "Inn/Door" and "Inn/Lamp" both name the member Inn. It must be copied once: with
    // two copies, both changes would go to the first while the result pointed at the second.
    std::sort(named.begin(), named.end());
    named.erase(std::unique(named.begin(), named.end()), named.end());
    // The copies are dressed up as the children of one object, so ApplyOverrides can find them by
    // path. An override that names no member finds nothing here and is reported there.
    nlohmann::json holder = {{"children", nlohmann::json::array()}};
    for (size_t i : named) {
        holder["children"].push_back(members[i]);
    }
    if (!ApplyOverrides(holder, instance, name, path)) {
        return {};
    }
    for (size_t k = 0; k < named.size(); ++k) {
        // Copy k belongs to member named[k]: if only member 4 is overridden, k is 0 and out[4] is
        // redirected to the changed copy. The other entries still point into the prefab's data.
        ownedData_.push_back(std::move(holder["children"][k]));
        out[named[k]] = &ownedData_.back();
    }
    return out;
}

// Returns nullptr only before the object is created, so a refusal leaves nothing to undo. Later
// mistakes are recorded and the object is still returned, so that its components and children are
// examined too.
SceneObject* SceneBuilder::BuildObject(const nlohmann::json& data, SceneObject* parent,
                                       const std::string& parentPath, IdScope& scope,
                                       std::vector<std::string>& stack) {
    if (!data.is_object()) {
        Fail(parentPath, "expected object data, got " + detail::JsonKind(data));
        return nullptr;
    }
    // The path has one slash per ancestor: under "/Town/Inn" the count is 2. Roots have an empty
    // parent path and count 0.
    if (std::count(parentPath.begin(), parentPath.end(), '/') >= kMaxDepth) {
        Fail(parentPath, "children nested deeper than " + std::to_string(kMaxDepth) + " levels");
        return nullptr;
    }
    std::string givenName = data.contains("name") && data["name"].is_string()
                                ? data["name"].get<std::string>()
                                : std::string();
    IdScope* objectScope = &scope;
    const nlohmann::json* effective = &data;
    nlohmann::json expanded;
    std::string prefabName;
    std::vector<nlohmann::json> rootIds;
    if (data.contains("prefab")) {
        // Messages show an unnamed instance under its prefab's name rather than "?".
        std::string shownName = givenName;
        if (shownName.empty()) {
            shownName = data["prefab"].is_string() ? data["prefab"].get<std::string>() : "?";
        }
        std::optional<nlohmann::json> prefab =
            ExpandPrefab(data, parentPath + "/" + shownName, stack, rootIds);
        if (!prefab) {
            return nullptr;
        }
        expanded = std::move(*prefab);
        effective = &expanded;
        prefabName = data["prefab"].get<std::string>();
        // The instance's inner objects get a scope of their own, linked to the one around it so
        // that they can still refer outwards.
        scopes_.push_back(std::make_unique<IdScope>());
        scopes_.back()->parent = &scope;
        objectScope = scopes_.back().get();
    }
    const nlohmann::json& d = *effective;
    std::string name = "GameObject";
    if (d.contains("name")) {
        if (!d["name"].is_string()) {
            Fail(parentPath + "/?", "name: expected a text, got " + detail::JsonKind(d["name"]));
        } else {
            name = d["name"].get<std::string>();
        }
    }
    std::string path = parentPath + "/" + name;
    // A slash would split the name into two steps wherever paths are followed.
    if (name.find('/') != std::string::npos) {
        Fail(path, "name: must not contain '/'");
    }

    auto owned = std::make_unique<SceneObject>(process_, scene_, name);
    SceneObject& object = *owned;
    // The scene takes ownership, but the object itself does not move, so `object` stays valid.
    scene_.Adopt(std::move(owned));
    if (parent != nullptr) {
        object.transform().SetParent(&parent->transform(), false);
    } else {
        scene_.AddRoot(object);
    }

    auto addId = [&](IdScope& into, const nlohmann::json& id) {
        if (!id.is_string() || !IsValidId(id.get<std::string>())) {
            Fail(path, "id: expected a name of letters, digits, '_', '-' or '.'");
            return;
        }
        // emplace keeps the first owner of an id. The same id for the same object is no mistake: a
        // prefab and the one it is based on may both give it to their shared root.
        auto [it, added] = into.ids.emplace(id.get<std::string>(), &object);
        if (!added && it->second != &object) {
            Fail(path, "id: duplicate id \"" + id.get<std::string>() + "\"");
        }
    };
    // The instance's own id lives in the scope that holds the instance, the prefab root's in the
    // instance's own scope.
    if (data.contains("id")) {
        addId(scope, data["id"]);
    }
    for (const auto& id : rootIds) {
        addId(*objectScope, id);
    }
    ReadObjectKeys(object, d, path);

    if (d.contains("components")) {
        if (!d["components"].is_array()) {
            Fail(path, "components: expected a list");
        } else {
            // Fields that hold references pick up currentScope_ when they are deferred. Merged
            // components no longer show which layer set a field, so a reference written on the
            // instance is also looked up inside the prefab first, then outside.
            IdScope* saved = currentScope_;
            currentScope_ = objectScope;
            for (size_t i = 0; i < d["components"].size(); ++i) {
                BuildComponent(object, d["components"][i], path, i);
            }
            currentScope_ = saved;
        }
    }
    if (d.contains("children")) {
        if (!d["children"].is_array()) {
            Fail(path, "children: expected a list");
        } else {
            if (!prefabName.empty()) {
                // Catches a prefab whose child, at whatever depth, is an instance of the same
                // prefab.
                stack.push_back(prefabName);
            }
            for (const auto& child : d["children"]) {
                BuildObject(child, &object, path, *objectScope, stack);
            }
            if (!prefabName.empty()) {
                stack.pop_back();
            }
        }
    }
    return &object;
}

// Each key has its own try block, so a bad "tag" does not hide a bad "layer". A value that fails
// to read leaves the object's setting untouched.
void SceneBuilder::ReadObjectKeys(SceneObject& object, const nlohmann::json& d,
                                  const std::string& path) {
    for (const auto& [key, value] : d.items()) {
        if (!IsObjectKey(key)) {
            Fail(path, "unknown key \"" + key + "\"");
        }
    }
    NullContext none;
    try {
        if (d.contains("tag")) {
            std::string tag;
            FieldCodec<std::string>::Read(tag, d["tag"], none);
            object.SetTag(tag);
        }
    } catch (const FieldError& e) {
        Fail(path, std::string("tag: ") + e.what());
    }
    try {
        if (d.contains("layer")) {
            int layer = 0;
            FieldCodec<int>::Read(layer, d["layer"], none);
            if (layer < 0 || layer > 31) {
                // Thrown inside the try so that it gets the same prefix as a value of the wrong
                // kind: "layer: must be 0 to 31, got 32".
                throw FieldError("must be 0 to 31, got " + std::to_string(layer));
            }
            object.SetLayer(layer);
        }
    } catch (const FieldError& e) {
        Fail(path, std::string("layer: ") + e.what());
    }
    try {
        if (d.contains("active")) {
            bool active = true;
            FieldCodec<bool>::Read(active, d["active"], none);
            object.SetActive(active);
        }
    } catch (const FieldError& e) {
        Fail(path, std::string("active: ") + e.what());
    }
    const char* poseKeys[] = {"position", "rotation", "scale"};
    for (const char* key : poseKeys) {
        if (!d.contains(key)) {
            continue;
        }
        try {
            Vec3 v;
            FieldCodec<Vec3>::Read(v, d[key], none);
            Transform& t = object.transform();
            // The three keys differ in their first letter, which is enough to choose the setter.
            if (key[0] == 'p') {
                t.SetLocalPosition(v);
            } else if (key[0] == 'r') {
                t.SetLocalEulerAngles(v);
            } else {
                t.SetLocalScale(v);
            }
        } catch (const FieldError& e) {
            Fail(path, std::string(key) + ": " + e.what());
        }
    }
}

// Creates one component and reads its fields straight into it. Data without a usable type stops
// before anything is created; after that each bad field is recorded and the rest are still read.
void SceneBuilder::BuildComponent(SceneObject& object, const nlohmann::json& data,
                                  const std::string& path, size_t index) {
    std::string at = "components[" + std::to_string(index) + "]";
    if (!data.is_object()) {
        Fail(path, at + ": expected component data, got " + detail::JsonKind(data));
        return;
    }
    if (!data.contains("type") || !data["type"].is_string()) {
        Fail(path, at + ": missing \"type\"");
        return;
    }
    std::string typeName = data["type"].get<std::string>();
    const TypeInfo* type = process_.types().Find(typeName);
    if (type == nullptr) {
        Fail(path, at + ": unknown component type \"" + typeName + "\"");
        return;
    }
    if (!type->create) {
        Fail(path, at + ": \"" + typeName +
                       "\" is not a component type: it has class-level operations only");
        return;
    }
    // The component must exist first, because instanceAccess gives the address inside it that a
    // field is read into.
    Component& c = process_.AddComponent(object, *type);
    currentComponent_ = &c;
    const size_t errorsBefore = errors_.size();
    for (const auto& [key, value] : data.items()) {
        if (key == "type") {
            continue;
        }
        std::string where = typeName + "." + key;
        // Handled here for whatever type, so a registered field named "enabled" would not be
        // reached from scene data.
        if (key == "enabled") {
            if (!value.is_boolean()) {
                Fail(path, where + ": expected true or false, got " + detail::JsonKind(value));
            } else {
                c.SetEnabled(value.get<bool>());
            }
            continue;
        }
        const FieldInfo* field = type->FindField(key);
        if (field == nullptr) {
            Fail(path, where + ": unknown field");
            continue;
        }
        if (field->isStatic) {
            Fail(path, where + ": a process-wide field, not set from scene data");
            continue;
        }
        // The read below calls back into this builder, which takes the label and the place for
        // messages from these pointers. They point to strings that live only as long as this pass,
        // so they hold only during the read.
        currentLabel_ = field->qualifiedName.c_str();
        currentPath_ = &path;
        currentField_ = &where;
        try {
            field->read(field->instanceAccess(c), value, *this);
        } catch (const FieldError& e) {
            Fail(path, where + ": " + e.what());
        }
    }
    for (const FieldInfo& field : type->fields) {
        // An explicit null counts as missing. contains must come first: operator[] on const data
        // requires the key to exist.
        if (field.required && (!data.contains(field.name) || data[field.name].is_null())) {
            Fail(path, typeName + "." + field.name + ": " +
                           (data.contains(field.name) ? "null" : "missing") +
                           ": a required reference (the game uses it whatever the level)");
        }
    }
    // A whole-component check of fields that failed to read would only repeat the error.
    if (errors_.size() == errorsBefore) {
        checks_.push_back({&c, path});
    }
    currentComponent_ = nullptr;
}

void SceneBuilder::RunChecks() {
    for (const auto& [component, path] : checks_) {
        // A component with an unbound reference has its error already, and its check could fail
        // only because of that empty handle.
        if (unresolved_.count(component) != 0) {
            continue;
        }
        if (auto checked = component->CheckFields(); !checked) {
            Fail(path, component->Type().name + ": " + checked.error());
        }
    }
    checks_.clear();
}

// The scope, place and owner are captured now, because the builder will have moved on to other
// objects when the reference is resolved. An empty `pick` marks a reference to the object itself.
void SceneBuilder::DeferObject(ObjectRef& dst, const std::string& id) {
    pending_.push_back({&dst, id, currentScope_, CurrentWhere(), {}, {}, currentComponent_});
}

// `pick` finds the wanted component on the target. It runs only in ResolveReferences, when the
// target has all its components.
void SceneBuilder::DeferComponent(HandleBase& dst, const std::string& id,
                                  std::function<Component*(SceneObject&)> pick,
                                  const std::string& typeName) {
    pending_.push_back(
        {&dst, id, currentScope_, CurrentWhere(), std::move(pick), typeName, currentComponent_});
}

// Looks up each noted id from the scope it was written in. A failure is recorded with its owner
// and the loop goes on, so one run lists the missing ids together.
void SceneBuilder::ResolveReferences() {
    const ObjectStore* store = &process_.store();
    for (PendingRef& p : pending_) {
        SceneObject* target = p.scope != nullptr ? p.scope->Find(p.id) : nullptr;
        if (target == nullptr) {
            errors_.push_back(p.where + ": no object with id \"#" + p.id + "\"");
            unresolved_.insert(p.owner);
            continue;
        }
        if (!p.pick) {
            p.dst->Bind(store, target->Id());
            continue;
        }
        Component* c = p.pick(*target);
        if (c == nullptr) {
            errors_.push_back(p.where + ": \"#" + p.id + "\" (" + target->name() + ") has no " +
                              p.typeName + " component");
            unresolved_.insert(p.owner);
            continue;
        }
        // Handles are bound by id within the process's store, not by address; a component
        // reference takes the component's id, not that of its object.
        p.dst->Bind(store, c->Id());
    }
    pending_.clear();
}

}  // namespace fd
