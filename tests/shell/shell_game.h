#pragma once
// The shell tests' game: every real type and platform piece over tests/fixtures/shell (the
// services autoload; bare splash, loading, menu and lock scenes). Frames are 1/60 s.

#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "app/type_registration.h"
#include "platform/core/process.h"
#include "shell/saved_progress.h"
#include "support/test_game.h"

namespace fd::shelltest {

/// The shell fixture; nothing loaded until Load.
class ShellGame {
public:
    ShellGame()
        : game_(test::FixtureAssets("shell"), app::RegisterAllTypes, app::InstallPlatform) {}

    Process& process() { return game_.process(); }
    game::SavedProgress saves() { return game::SavedProgress(game_.env().prefs()); }
    /// Loads `scene` at once; its objects wake, nothing else runs.
    void Load(std::string_view scene) { process().scenes().LoadNow(scene); }
    void Frames(int n) { game_.RunFrames(n); }
    std::string SceneName() { return process().scenes().activeScene().name(); }
    /// The active scene's object with scene id `id`.
    SceneObject& Object(const std::string& id) {
        SceneObject* o = process().scenes().activeScene().FindById(id);
        if (o == nullptr) {
            ADD_FAILURE() << "no object #" << id << " in " << SceneName();
            throw std::runtime_error("missing fixture object " + id);
        }
        return *o;
    }
    /// The one component T of object `id`.
    template <class T>
    T& Get(const std::string& id) {
        T* t = Object(id).GetComponent<T>();
        if (t == nullptr) {
            throw std::runtime_error("no such component on #" + id);
        }
        return *t;
    }
    bool Logged(std::string_view part) { return process().log().Contains(part); }

private:
    test::TestGame game_;
};

}  // namespace fd::shelltest
