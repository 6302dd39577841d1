#pragma once
// The look-ups the game's test fixtures share: objects of the active scene by scene id or path,
// their components, and the log.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <string_view>

#include "platform/core/process.h"
#include "platform/core/scene_object.h"

namespace fd::test {

/// The active scene's object with scene id `id`; a missing one fails the test and throws to end it.
SceneObject& ObjectById(Process& process, std::string_view id);
/// The active scene's object at `path` ("/Frame/Text"), failing the test as ObjectById does.
SceneObject& ObjectAtPath(Process& process, std::string_view path);
/// How many of `lines` contain `part`.
int CountLines(const std::deque<std::string>& lines, std::string_view part);
/// The index of the first of `lines` that contains `part`, or -1.
int FirstLine(const std::deque<std::string>& lines, std::string_view part);
/// `lines` one a line, for failure messages.
std::string JoinLines(const std::deque<std::string>& lines);

/// Mixed into a fixture that has `process()`: its objects, components and log by the same names
/// in every game test.
template <class Fixture>
class GameLookups {
public:
    /// The active scene's object with scene id `id`.
    SceneObject& Object(std::string_view id) { return ObjectById(game(), id); }
    /// The active scene's object at `path` ("/Frame/Text").
    SceneObject& ObjectAt(std::string_view path) { return ObjectAtPath(game(), path); }
    /// True while object `id` is there and not being destroyed.
    bool Exists(std::string_view id) {
        SceneObject* o = game().scenes().activeScene().FindById(id);
        return o != nullptr && !o->IsDestroyPending();
    }
    bool Active(std::string_view id) { return Object(id).activeSelf(); }
    /// The first T on object `id`; none fails the test and ends it.
    template <class T>
    T& Get(std::string_view id) {
        T* t = Object(id).template GetComponent<T>();
        if (t == nullptr) {
            ADD_FAILURE() << "#" << id << " has no " << T::kTypeName;
            throw std::runtime_error("missing fixture component");
        }
        return *t;
    }
    /// Log lines containing `part`.
    int CountLog(std::string_view part) { return CountLines(game().log().Lines(), part); }
    bool Logged(std::string_view part) { return CountLog(part) > 0; }
    /// Index of the first log line containing `part`, or -1.
    int LogIndex(std::string_view part) { return FirstLine(game().log().Lines(), part); }
    /// Every log line, for failure messages.
    std::string LogText() { return JoinLines(game().log().Lines()); }

private:
    Process& game() { return static_cast<Fixture&>(*this).process(); }
};

}  // namespace fd::test
