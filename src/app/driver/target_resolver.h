#pragma once

#include <optional>
#include <string>

#include "app/driver/scenario_target.h"

namespace fd {
class Process;
class SceneObject;
class Component;
struct FieldInfo;
struct MethodInfo;
}  // namespace fd

namespace fd::driver {

/// Finds what scenario targets name in a running process. Every failure throws DriverError with a
/// message that says which part of the target did not resolve.
class TargetResolver {
public:
    explicit TargetResolver(Process& process) : process_(process) {}

    SceneObject& Object(const Target& target) const;
    /// The one live behaviour of `type`, or with `instance` the instance-th in scene order.
    Component& Behaviour(const std::string& type, std::optional<int> instance,
                         const std::string& written) const;
    /// The registered field a member reference names, with where its value lives.
    struct FieldAccess {
        const FieldInfo* field;
        void* value;
    };
    FieldAccess Field(const MemberRef& member) const;
    /// The behaviour and method a `call` names; no behaviour for a class-level method.
    struct MethodAccess {
        Component* target;
        const MethodInfo* method;
    };
    MethodAccess Method(const MemberRef& member) const;

private:
    SceneObject& Base(const Target& target) const;
    Process& process_;
};

}  // namespace fd::driver
