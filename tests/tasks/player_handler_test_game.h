#pragma once
// The task machine tests' game: every real type over tests/fixtures/tasks (or a copy of it with
// one reference removed), started at a stored level index. Frames are 1/60 s.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "app/type_registration.h"
#include "level/game_play.h"
#include "platform/core/process.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/media/animator.h"
#include "platform/media/headless_audio_sink.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shell/saved_progress.h"
#include "support/game_lookups.h"
#include "support/test_game.h"
#include "tasks/player_handler.h"

namespace fd::tasktest {

/// Seconds per test frame.
inline constexpr double kFrame = 1.0 / 60.0;

/// Where a step puts Mother: a position and a turn about the vertical.
struct Pose {
    Vec3 position;
    float yaw;
};

/// A copy of the tasks fixture whose PlayerHandler lacks the reference `field`.
class FixtureWithout {
public:
    explicit FixtureWithout(const std::string& field) {
        const auto from = test::FixtureAssets("tasks");
        std::filesystem::copy(from, folder_.path(), std::filesystem::copy_options::recursive);
        const auto scene = folder_.path() / "scenes" / "Gameplay.scene.json";
        std::stringstream in;
        in << std::ifstream(scene).rdbuf();
        std::string text = in.str();
        const std::string line = "\"" + field + "\": \"#" + field + "\",";
        const size_t at = text.find(line, text.find("\"type\": \"PlayerHandler\""));
        if (at == std::string::npos) {
            ADD_FAILURE() << "the fixture has no reference " << field;
        } else {
            text.erase(at, line.size());
        }
        std::ofstream(scene) << text;
    }
    const std::filesystem::path& path() const { return folder_.path(); }

private:
    test::TempFolder folder_;
};

/// The gameplay fixture at a stored level index (none stored when negative), one frame run.
class TaskGame : public test::GameLookups<TaskGame> {
public:
    explicit TaskGame(int levels = -1,
                      const std::filesystem::path& assets = test::FixtureAssets("tasks"))
        : game_(assets, app::RegisterAllTypes, app::InstallPlatform) {
        if (levels >= 0) {
            saves().SetLevels(levels);
        }
        Load();
    }

    Process& process() { return game_.process(); }
    Environment& env() { return game_.env(); }
    game::SavedProgress saves() { return game::SavedProgress(game_.env().prefs()); }
    /// Loads the gameplay scene again (a restart) and runs one frame.
    void Load() {
        process().scenes().LoadNow("Gameplay");
        game_.RunFrames(1);
    }
    /// Runs `n` frames.
    void Frames(int n) { game_.RunFrames(n); }
    /// Runs the frames of `s` seconds at time scale 1.
    void Seconds(double s) { game_.RunFrames(static_cast<int>(std::ceil(s / kFrame - 1e-6))); }

    game::PlayerHandler& handler() { return *game::PlayerHandler::Instance(process()); }
    game::PlayerHandlerStatics& statics() { return game::PlayerHandler::Statics(process()); }

    bool Kinematic(const std::string& id) {
        return Object(id).GetComponent<Rigidbody>()->isKinematic();
    }
    bool MotherBool(const std::string& name) {
        return Object("Mother").GetComponent<Animator>()->GetBool(name);
    }
    std::string NoteText() { return Object("note").GetComponent<Text>()->text(); }
    /// Mother stands at `at`; when `yaw` is given she is turned that far about the vertical only.
    void ExpectMotherAt(Vec3 at, std::optional<float> yaw = std::nullopt) {
        const Transform& mother = Object("Mother").transform();
        EXPECT_NEAR(mother.position().x, at.x, 1e-3);
        EXPECT_NEAR(mother.position().y, at.y, 1e-3);
        EXPECT_NEAR(mother.position().z, at.z, 1e-3);
        if (yaw) {
            const Vec3 euler = mother.eulerAngles();
            EXPECT_NEAR(std::remainder(euler.y - *yaw, 360.0), 0, 1e-2) << euler.y;
            EXPECT_NEAR(std::remainder(euler.x, 360.0), 0, 1e-2);
            EXPECT_NEAR(std::remainder(euler.z, 360.0), 0, 1e-2);
        }
    }
    void ExpectMotherAt(const Pose& p) { ExpectMotherAt(p.position, p.yaw); }

    /// The trigger-enter and trigger-exit handlers, called as the physics reports them.
    void Enter(const std::string& trigger) {
        handler().OnTriggerEnter(*Object(trigger).GetComponent<Collider>());
    }
    void Exit(const std::string& trigger) {
        handler().OnTriggerExit(*Object(trigger).GetComponent<Collider>());
    }
    /// Runs the HUD's action button's bindings, shown or not, then one frame.
    void Press() {
        for (const Binding& binding : Object("action").GetComponent<Button>()->onClick()) {
            RunBinding(process(), binding, "button");
        }
        Frames(1);
    }

    /// Pointer down, pointer up or a click on the button of object `id`, as the input phase
    /// delivers them; false when the button could not be pressed.
    bool Down(const std::string& id) { return Object(id).GetComponent<Button>()->PointerDown(); }
    bool Up(const std::string& id) { return Object(id).GetComponent<Button>()->PointerUp(); }
    bool Click(const std::string& id) { return Object(id).GetComponent<Button>()->Press(); }

    /// Sounds started so far of clip `clip`.
    int Sounds(std::string_view clip) { return HeadlessAudioSink::Of(process())->Count(clip); }
    /// True while a delayed call of the handler's method `name` is waiting.
    bool Pending(std::string_view name) { return handler().IsInvoking(name); }
    /// Calls ended by a missing reference so far.
    int Faults() { return CountLog("that call was ended"); }

private:
    test::TestGame game_;
};

}  // namespace fd::tasktest
