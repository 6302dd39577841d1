// The real gameplay scene: whoever the player is stays that person through a change of clothes
// (the mother into cleaning clothes, the father into his office suit and into night clothes),
// and each level's light is that of its hour.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "app/game_host.h"
#include "platform/core/mesh_renderer.h"
#include "platform/render/frame_builder.h"
#include "platform/render/frame_scene.h"
#include "support/test_game.h"

namespace fd::test {
namespace {

class GameplayBodies : public ::testing::Test {
protected:
    void StartLevel(int level) {
        app::CommonOptions options;
        options.dataDir = data_.path();
        options.logLevel = "warn";
        host_.reset();  // the last level's game lets go of the data folder first
        host_ = std::make_unique<app::GameHost>(options, /*logToConsole=*/false);
        host_->env().prefs().SetInt("Levels", level);
        host_->Start("Gameplay");
        host_->RunFrames(2);
    }

    void Call(const std::string& routine) {
        SceneObject* rig = host_->process().scenes().activeScene().FindById("playerRig");
        ASSERT_NE(rig, nullptr);
        for (const auto& c : rig->components()) {
            if (c->Type().name == "PlayerHandler") {
                const MethodInfo* m = c->Type().FindMethod(routine);
                ASSERT_NE(m, nullptr) << routine;
                host_->process().CallMethod(*c, *m, {}, "test");
                host_->RunFrames(1);
                return;
            }
        }
        FAIL() << "no PlayerHandler";
    }

    // The figures drawn for the player's body, as the renderer gathers them.
    std::vector<const MeshRenderer*> BodyFigures() {
        SceneObject* mother = host_->process().scenes().activeScene().FindById("mother");
        EXPECT_NE(mother, nullptr);
        gather_.Gather(host_->process());
        std::vector<const MeshRenderer*> out;
        for (const SceneRenderer& r : gather_.renderers()) {
            if (r.hold != nullptr || !IsFigure(r.renderer->model)) {
                continue;  // what the hands hold is not the body
            }
            for (const Transform* t = &r.object->transform(); t != nullptr; t = t->parent()) {
                if (&t->gameObject() == mother) {
                    out.push_back(r.renderer);
                    break;
                }
            }
        }
        return out;
    }

    RenderLight Light() {
        MeshLibrary library;
        FrameBuilder builder(library);
        RenderFrame frame;
        builder.Build(host_->process(), 16.0f / 9.0f, frame);
        return frame.light;
    }

    TempFolder data_;
    std::unique_ptr<app::GameHost> host_;
    SceneGather gather_;
};

struct Change {
    int level;
    const char* routine;
    Model person;
};

TEST_F(GameplayBodies, AChangeOfClothesKeepsThePerson) {
    const Change changes[] = {
        {2, "MotherClothWait", Model::Mother},        // into the cleaning clothes
        {3, "FatherOfficeClothWait", Model::Father},  // into the office suit
        {7, "MotherClothChangeWait", Model::Father},  // the father into night clothes
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(std::string("level ") + std::to_string(c.level) + " " + c.routine);
        StartLevel(c.level);
        std::vector<const MeshRenderer*> before = BodyFigures();
        ASSERT_EQ(before.size(), 1u) << "one body drawn";
        EXPECT_EQ(before[0]->model, c.person);
        const Color was = before[0]->color;
        Call(c.routine);
        std::vector<const MeshRenderer*> after = BodyFigures();
        ASSERT_EQ(after.size(), 1u) << "one body drawn";
        EXPECT_EQ(after[0]->model, c.person) << "the same person";
        EXPECT_NE(after[0]->color.r + after[0]->color.g * 10 + after[0]->color.b * 100,
                  was.r + was.g * 10 + was.b * 100)
            << "in other clothes";
    }
}

// The night's hand-overs: the father lies down and the player is the girl in her day clothes,
// who changes for bed; then the boy the same way.
TEST_F(GameplayBodies, TheNightHandsTheBodyOverAndEachChildChangesForBed) {
    StartLevel(7);
    Call("MotherClothChangeWait");
    Call("MomSleepWait");
    EXPECT_TRUE(BodyFigures().empty()) << "the father asleep in his cut scene";
    for (const auto& [person, standing, handOver, change, sleep] :
         {std::tuple{Model::Girl, "DummyGirl", "MomSleepCutScene", "GirlClothChange",
                     "GirlSleepWait"},
          std::tuple{Model::Boy, "DummyBoy", "GirlSleepCutScene", "BoyClothChange",
                     "BoySleepWait"}}) {
        // the child standing in the house until the player takes them over
        SceneObject* figure = host_->process().scenes().activeScene().FindById(standing);
        ASSERT_NE(figure, nullptr);
        const auto* stood =
            figure->transform().GetChild(0).gameObject().GetComponent<MeshRenderer>();
        ASSERT_NE(stood, nullptr);
        const Color stoodIn = stood->color;
        Call(handOver);
        std::vector<const MeshRenderer*> day = BodyFigures();
        ASSERT_EQ(day.size(), 1u) << handOver;
        EXPECT_EQ(day[0]->model, person) << handOver;
        const Color dayColor = day[0]->color;
        EXPECT_EQ(dayColor.r, stoodIn.r) << handOver << ": in the clothes the child stood in";
        EXPECT_EQ(dayColor.g, stoodIn.g) << handOver;
        Call(change);
        std::vector<const MeshRenderer*> night = BodyFigures();
        ASSERT_EQ(night.size(), 1u) << change;
        EXPECT_EQ(night[0]->model, person) << change;
        EXPECT_NE(night[0]->color.g, dayColor.g) << change << ": into night clothes";
        Call(sleep);
    }
}

TEST_F(GameplayBodies, TheMotherOfTheMorningAndTheHospitalIsTheMother) {
    for (int level : {0, 1, 8, 9}) {
        StartLevel(level);
        std::vector<const MeshRenderer*> body = BodyFigures();
        ASSERT_EQ(body.size(), 1u) << "level " << level;
        EXPECT_EQ(body[0]->model, Model::Mother) << "level " << level;
    }
}

TEST_F(GameplayBodies, EachLevelHasTheLightOfItsHour) {
    std::vector<RenderLight> lights;
    for (int level = 0; level < 10; ++level) {
        StartLevel(level);
        lights.push_back(Light());
        const bool dark = level == 6 || level == 7;
        EXPECT_EQ(lights.back().lampsLit, dark) << "level " << level;
    }
    auto brightness = [](Color c) { return c.r + c.g + c.b; };
    // the night sky is dark, the evening's horizon warm, the noon sun above the morning's
    EXPECT_LT(brightness(lights[7].skyTop), 0.5f * brightness(lights[0].skyTop));
    EXPECT_GT(lights[6].skyHorizon.r, lights[6].skyHorizon.b);
    EXPECT_LT(lights[2].sunDirection.y, lights[0].sunDirection.y) << "noon's sun is higher";
    EXPECT_GT(lights[6].sunDirection.y, lights[0].sunDirection.y) << "the evening's is low";
}

}  // namespace
}  // namespace fd::test
