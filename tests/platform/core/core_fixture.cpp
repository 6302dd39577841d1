/*
 * Builds the game the core tests run in, drives it and reads back what happened. SetUp creates a
 * TestGame over the fixture assets and every method of CoreTest reaches the process or the log
 * through it, so the helpers work only between SetUp and TearDown. The journal and the callbacks
 * sit together in the process's ProbeStatics: On and Once store callbacks under a journal line,
 * and the query methods return copies, which stay usable after the journal is cleared.
 */
#include "core_fixture.h"

#include <stdlib.h>

#include <algorithm>
#include <stdexcept>

#include "support/game_lookups.h"

namespace fd::test {

std::filesystem::path CoreAssetsDir() {
    return std::filesystem::path(FD_TEST_FIXTURES) / "core";
}

std::string FixtureSceneFile(std::string_view scene) {
    return (CoreAssetsDir() / "scenes" / (std::string(scene) + ".scene.json")).string();
}

std::string FixturePrefabFile(std::string_view prefab) {
    return (CoreAssetsDir() / "prefabs" / (std::string(prefab) + ".prefab.json")).string();
}

void CoreTest::SetUp() {
    game_ = std::make_unique<TestGame>(CoreAssetsDir(), RegisterTestTypes);
}

void CoreTest::TearDown() {
    game_.reset();
}

void CoreTest::RunFrames(int n) {
    for (int i = 0; i < n; ++i) {
        game_->process().RunFrame(kFrameTime);
    }
}

// References to scene objects taken before the restart belong to the dropped process, so look them
// up again afterwards.
void CoreTest::RestartProcess() {
    game_->Restart();
}

void CoreTest::Load(std::string_view scene) {
    game_->process().scenes().LoadNow(scene);
}

// The active scene is searched first, so its object hides one with the same path in the persistent
// scene.
SceneObject& CoreTest::Object(std::string_view path) {
    SceneObject* o = game_->process().scenes().activeScene().FindByPath(path);
    if (o == nullptr) {
        o = game_->process().scenes().persistentScene().FindByPath(path);
    }
    if (o == nullptr) {
        throw std::runtime_error("no object at " + std::string(path));
    }
    return *o;
}

// A wrong path already throws in Object, so the message here means that the object exists but has
// no Probe.
Probe& CoreTest::ProbeAt(std::string_view path) {
    Probe* p = Object(path).GetComponent<Probe>();
    if (p == nullptr) {
        throw std::runtime_error("no Probe on " + std::string(path));
    }
    return *p;
}

std::vector<std::string> CoreTest::Journal() const {
    std::vector<std::string> out;
    for (const auto& e : game_->process().Statics<ProbeStatics>().journal) {
        out.push_back(e.what);
    }
    return out;
}

std::vector<std::string> CoreTest::JournalOfFrame(int64_t frame) const {
    std::vector<std::string> out;
    for (const auto& e : game_->process().Statics<ProbeStatics>().journal) {
        if (e.frame == frame) {
            out.push_back(e.what);
        }
    }
    return out;
}

std::vector<std::string> CoreTest::JournalWith(std::string_view part) const {
    std::vector<std::string> out;
    for (const auto& e : game_->process().Statics<ProbeStatics>().journal) {
        if (e.what.find(part) != std::string::npos) {
            out.push_back(e.what);
        }
    }
    return out;
}

// Compares whole lines, unlike JournalWith: "B.s" does not count "B.s.end".
int CoreTest::CountJournal(std::string_view line) const {
    const auto& journal = game_->process().Statics<ProbeStatics>().journal;
    return static_cast<int>(std::count_if(journal.begin(), journal.end(),
                                          [&](const JournalEntry& e) { return e.what == line; }));
}

int64_t CoreTest::FrameOf(std::string_view line) const {
    for (const auto& e : game_->process().Statics<ProbeStatics>().journal) {
        if (e.what == line) {
            return e.frame;
        }
    }
    // Frame 0 is a real answer, for lines journalled before the first frame, so a missing line
    // needs a negative value.
    return -1;
}

// Registered callbacks stay armed; only the lines go.
void CoreTest::ClearJournal() {
    statics().journal.clear();
}

// Each key holds one action, so a second On or Once for the same key replaces the first.
void CoreTest::On(std::string key, std::function<void(Probe&)> fn) {
    statics().actions[std::move(key)] = {std::move(fn), false};
}

void CoreTest::Once(std::string key, std::function<void(Probe&)> fn) {
    statics().actions[std::move(key)] = {std::move(fn), true};
}

int CoreTest::CountLog(std::string_view part) const {
    return CountLines(game_->env().log().Lines(), part);
}

std::string CoreTest::LogText() const {
    return JoinLines(game_->env().log().Lines());
}

}  // namespace fd::test
