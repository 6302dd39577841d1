#pragma once
// How a scenario line names a scene object or a behaviour member. Only the syntax lives here;
// the runner resolves a Target against the live scene.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/expected.h"
#include "platform/core/quoted.h"

namespace fd::driver {

/// One step below a target's base object: a child number (`/2`) or a child name (`/Pause`).
struct TargetStep {
    /// True for a child number, false for a child name.
    bool isIndex = false;
    /// The child number when isIndex.
    int index = 0;
    /// The child name when !isIndex.
    std::string name;

    bool operator==(const TargetStep&) const = default;
};

/// A scene object as written in a scenario: `@Type.field[i]`, `@Type`, `/Root/Child` or `#id`,
/// each optionally followed by `/N` and `/Name` steps; `@Type[k]` in front of the field (or
/// alone) picks the k-th live behaviour of Type in scene order.
struct Target {
    /// How the base object is found.
    enum class Kind {
        FieldRef,         ///< `@Type.field` or `@Type.field[i]`: the object the field refers to
        BehaviourObject,  ///< `@Type`: the object the one live behaviour of Type sits on
        Path,             ///< `/Root/Child/...`: by names from the scene root
        Id,               ///< `#id`: by scene id
    };

    Kind kind = Kind::Path;
    /// The behaviour type (FieldRef, BehaviourObject).
    std::string type;
    /// The field name (FieldRef).
    std::string field;
    /// The list entry (FieldRef written with `[i]`).
    std::optional<int> listIndex;
    /// The scene id (Id).
    std::string id;
    /// Path: the names from the root, the first step being the root object's name (never an
    /// index). Other kinds: the steps after the base.
    std::vector<TargetStep> steps;
    /// The target as written (without quotes), for messages.
    std::string text;
    /// `@Type[i]`: the i-th live behaviour of Type in scene order, when there are several.
    std::optional<int> instance;

    bool operator==(const Target&) const = default;
};

/// A field or method of the one live behaviour of a type: `@Type.member` or `@Type.member[i]`;
/// `@Type[k].member` picks the k-th of several live behaviours in scene order.
struct MemberRef {
    /// The behaviour type.
    std::string type;
    /// The field or method name.
    std::string member;
    /// The list entry when written with `[i]`.
    std::optional<int> index;
    /// The reference as written, for messages.
    std::string text;
    /// `@Type[k]`: which live behaviour of Type, in scene order.
    std::optional<int> instance;

    bool operator==(const MemberRef&) const = default;
};

/// Parses a target word (quotes already removed). Never throws on bad input: fails with a message
/// such as `bad target "@Type.": missing field name` instead.
[[nodiscard]] Expected<Target> ParseTarget(std::string_view word);

/// Parses `@Type.member` or `@Type.member[i]` (set, expect field, call). Fails with a message
/// such as `bad member "@Type.": missing field or method name` on bad input.
[[nodiscard]] Expected<MemberRef> ParseMemberRef(std::string_view word);

}  // namespace fd::driver
