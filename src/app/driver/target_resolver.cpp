/*
 * Turns the targets and member references of a scenario into live objects, fields and methods of a
 * process. Object asks Base for a starting object, then walks the remaining steps down the
 * transform hierarchy with Step. Base in turn uses Behaviour and Field for targets that start from
 * a component or from a reference field. Nothing is cached, so each call searches the process as
 * it stands at that moment.
 */
#include "app/driver/target_resolver.h"

#include "app/driver/driver_error.h"
#include "platform/core/process.h"

namespace fd::driver {

namespace {

// The first root with the name wins, so a later root of the same name can't be reached by name.
// Null leaves the caller free to try another scene.
SceneObject* RootByName(Scene& scene, const std::string& name) {
    for (SceneObject* root : scene.roots()) {
        if (root->name() == name) {
            return root;
        }
    }
    return nullptr;
}

// Moves one level down, by child index or by name; `written` is the whole target as the scenario
// gave it and serves only the error messages.
SceneObject& Step(SceneObject& from, const TargetStep& step, const std::string& written) {
    Transform& t = from.transform();
    if (step.isIndex) {
        // Valid indices run from 0 to childCount - 1: with three children, 2 is the last and 3
        // throws.
        if (step.index < 0 || step.index >= t.childCount()) {
            throw DriverError("target " + written + ": \"" + from.name() + "\" has no child " +
                              std::to_string(step.index) + " (it has " +
                              std::to_string(t.childCount()) + ")");
        }
        return t.GetChild(step.index).gameObject();
    }
    Transform* child = t.Find(step.name);
    if (child == nullptr) {
        throw DriverError("target " + written + ": \"" + from.name() + "\" has no child named \"" +
                          step.name + "\"");
    }
    return child->gameObject();
}

}  // namespace

Component& TargetResolver::Behaviour(const std::string& type, std::optional<int> instance,
                                     const std::string& written) const {
    // Collects every match instead of stopping at the first, since both the ambiguity check and
    // the messages need the full count. Types are compared by exact name, so a component of a
    // derived type with another name doesn't count.
    std::vector<Component*> found;
    process_.ForEachLiveComponent([&](Component& c) {
        if (c.Type().name == type) {
            found.push_back(&c);
        }
    });
    if (found.empty()) {
        // Tells a misspelt type apart from a registered one that has no live component just now.
        std::string why = process_.types().Find(type) == nullptr
                              ? "no component type \"" + type + "\""
                              : "no live " + type;
        throw DriverError("target " + written + ": " + why);
    }
    if (instance) {
        // The cast also catches negative numbers: -1 becomes a huge size_t and fails the same
        // test, while the message still prints -1.
        if (static_cast<size_t>(*instance) >= found.size()) {
            throw DriverError("target " + written + ": " + type + "[" + std::to_string(*instance) +
                              "] is out of range: " + std::to_string(found.size()) + " live " +
                              type + (found.size() == 1 ? " behaviour" : " behaviours"));
        }
        return *found[static_cast<size_t>(*instance)];
    }
    // Without an instance number, several matches are an error, so a scenario can't silently
    // depend on scene order.
    if (found.size() > 1) {
        throw DriverError("target " + written + ": " + std::to_string(found.size()) + " live " +
                          type + " behaviours, expected one (pick one with @" + type + "[0] to @" +
                          type + "[" + std::to_string(found.size() - 1) + "])");
    }
    return *found.front();
}

SceneObject& TargetResolver::Base(const Target& target) const {
    Scene& active = process_.scenes().activeScene();
    Scene& persistent = process_.scenes().persistentScene();
    switch (target.kind) {
        case Target::Kind::Path: {
            // A Path target must hold at least one step, since front() on an empty list is
            // undefined. This step is always taken as a name; its isIndex isn't consulted.
            const std::string& rootName = target.steps.front().name;
            SceneObject* root = RootByName(active, rootName);
            // The active scene is searched first, so its root hides a persistent one of the same
            // name.
            if (root == nullptr) {
                root = RootByName(persistent, rootName);
            }
            if (root == nullptr) {
                throw DriverError("target " + target.text + ": no root object named \"" + rootName +
                                  "\"");
            }
            return *root;
        }
        case Target::Kind::Id: {
            // Ids are looked up in the active scene only, with no fallback to the persistent one.
            SceneObject* o = active.FindById(target.id);
            if (o == nullptr) {
                throw DriverError("target " + target.text + ": no object with id \"#" + target.id +
                                  "\" in scene \"" + active.name() + "\"");
            }
            return *o;
        }
        case Target::Kind::BehaviourObject:
            return Behaviour(target.type, target.instance, target.text).gameObject();
        case Target::Kind::FieldRef: {
            // Repackages the target so that Field does the type, field and instance lookup, with
            // the target's own text in its errors.
            MemberRef member{target.type, target.field, target.listIndex, target.text,
                             target.instance};
            FieldAccess access = Field(member);
            const FieldInfo& f = *access.field;
            // Only fields that can yield an object have objectAt, so a plain value field stops
            // here.
            if (!f.objectAt) {
                throw DriverError("target " + target.text + ": " + f.qualifiedName +
                                  " is not a reference field");
            }
            size_t index = 0;
            if (f.listSize) {
                if (!target.listIndex) {
                    throw DriverError("target " + target.text + ": " + f.qualifiedName +
                                      " is a list: write " + f.qualifiedName + "[i]");
                }
                // A negative index wraps to a huge value and is refused by the size check below.
                // With 4 entries, 0 to 3 pass.
                index = static_cast<size_t>(*target.listIndex);
                size_t size = f.listSize(access.value);
                if (index >= size) {
                    throw DriverError("target " + target.text + ": " + f.qualifiedName + " has " +
                                      std::to_string(size) + " entries");
                }
            } else if (target.listIndex) {
                throw DriverError("target " + target.text + ": " + f.qualifiedName +
                                  " is not a list");
            }
            SceneObject* o = f.objectAt(access.value, index);
            if (o == nullptr) {
                throw DriverError("target " + target.text + ": " + f.qualifiedName +
                                  " refers to no live object");
            }
            return *o;
        }
    }
    // Reached only if kind holds a value outside the cases above, as each of them returns or
    // throws.
    throw DriverError("target " + target.text + ": unknown kind");
}

SceneObject& TargetResolver::Object(const Target& target) const {
    SceneObject* current = &Base(target);
    // Base has already used up a path's first step. For steps A, B, C it returns A and the loop
    // walks B then C; the other kinds start from step 0.
    size_t first = target.kind == Target::Kind::Path ? 1 : 0;
    for (size_t i = first; i < target.steps.size(); ++i) {
        current = &Step(*current, target.steps[i], target.text);
    }
    return *current;
}

TargetResolver::FieldAccess TargetResolver::Field(const MemberRef& member) const {
    const TypeInfo* type = process_.types().Find(member.type);
    if (type == nullptr) {
        throw DriverError(member.text + ": no component type \"" + member.type + "\"");
    }
    const FieldInfo* field = type->FindField(member.member);
    if (field == nullptr) {
        throw DriverError(member.text + ": " + member.type + " has no field \"" + member.member +
                          "\"");
    }
    // A static field needs no live behaviour, so it resolves even when none exists, and any
    // instance number is ignored.
    if (field->isStatic) {
        return {field, field->staticAccess(process_)};
    }
    Component& c = Behaviour(member.type, member.instance, member.text);
    return {field, field->instanceAccess(c)};
}

TargetResolver::MethodAccess TargetResolver::Method(const MemberRef& member) const {
    const TypeInfo* type = process_.types().Find(member.type);
    if (type == nullptr) {
        throw DriverError(member.text + ": no component type \"" + member.type + "\"");
    }
    const MethodInfo* method = type->FindMethod(member.member);
    if (method == nullptr) {
        throw DriverError(member.text + ": " + member.type + " has no method \"" + member.member +
                          "\"");
    }
    // Returning before the Behaviour lookup lets a class-level method be called with no live
    // component of its type; callers must expect the null target.
    if (method->isClassLevel) {
        return {nullptr, method};
    }
    return {&Behaviour(member.type, member.instance, member.text), method};
}

}  // namespace fd::driver
