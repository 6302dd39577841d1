#pragma once
// The props tests' game: every real type and platform piece over tests/fixtures/props, started
// at one of its scenes. Frames are 1/60 s.

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "app/type_registration.h"
#include "platform/core/process.h"
#include "support/test_game.h"

namespace fd::propstest {

/// Seconds per test frame.
inline constexpr double kFrame = 1.0 / 60.0;

/// The props fixture at `scene`, its objects awake, no frame run yet.
class PropsGame {
public:
    explicit PropsGame(std::string_view scene)
        : game_(test::FixtureAssets("props"), app::RegisterAllTypes, app::InstallPlatform) {
        process().scenes().LoadNow(scene);
    }

    Process& process() { return game_.process(); }
    Environment& env() { return game_.env(); }
    /// Runs `n` frames.
    void Frames(int n) { game_.RunFrames(n); }

    /// The active scene's object with scene id `id`.
    SceneObject& Object(const std::string& id) {
        SceneObject* o = process().scenes().activeScene().FindById(id);
        if (o == nullptr) {
            ADD_FAILURE() << "no object #" << id;
            throw std::runtime_error("missing fixture object " + id);
        }
        return *o;
    }
    /// The first T on the object with scene id `id`.
    template <class T>
    T& Get(const std::string& id) {
        T* t = Object(id).GetComponent<T>();
        if (t == nullptr) {
            ADD_FAILURE() << "#" << id << " has no " << T::kTypeName;
            throw std::runtime_error("missing fixture component");
        }
        return *t;
    }

    /// Log lines containing `part`.
    int CountLog(std::string_view part) {
        const auto& lines = env().log().Lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) {
            return l.find(part) != std::string::npos;
        }));
    }

private:
    test::TestGame game_;
};

}  // namespace fd::propstest
