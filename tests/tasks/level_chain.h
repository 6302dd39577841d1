#pragma once
// A level played as the player plays it: only the level's first trigger is shown at the start,
// so every later one is reached only once the chain has armed it. The character walks into each
// trigger, the action button is pressed, held buttons are held, the cars reach their stops.

#include <string>

#include <gtest/gtest.h>

#include "platform/core/transform.h"
#include "platform/vehicle/car_controller.h"
#include "tasks/player_handler_test_game.h"

namespace fd::tasktest {

class LevelChain {
public:
    /// The fixture at stored level index `levels`, with only trigger `first` shown and the
    /// character away from every trigger.
    LevelChain(int levels, const std::string& first) : game_(levels) {
        Transform& triggers = game_.Object("triggers").transform();
        for (int i = 0; i < triggers.childCount(); ++i) {
            SceneObject& t = triggers.GetChild(i).gameObject();
            t.SetActive(t.name() == first);
        }
        game_.Object("Mother").transform().SetPosition({0, 0, -20});
        game_.Frames(1);
    }
    TaskGame& game() { return game_; }

    /// The character walks into trigger `id` (the report goes through the physics), then
    /// steps back out of it.
    void Walk(const std::string& id) {
        ASSERT_TRUE(game_.Active(id)) << id << " is not armed";
        ASSERT_TRUE(game_.Active("Mother")) << "walking into " << id;
        Transform& mother = game_.Object("Mother").transform();
        const Vec3 back = mother.position();
        mother.SetPosition(game_.Object(id).transform().position());
        game_.Frames(2);
        ASSERT_TRUE(game_.Active("action")) << "walking into " << id;
        mother.SetPosition(back);
    }
    /// Walks into trigger `id`, presses the action button and waits `seconds` (the step's
    /// delay and a little).
    void Step(const std::string& id, double seconds = 2.05) {
        Walk(id);
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        game_.Press();
        game_.Seconds(seconds);
    }
    /// Car `car`, driven, reaches stop `id`.
    void Drive(const std::string& id, const std::string& car = "PlayerCar") {
        ASSERT_TRUE(game_.Active(id)) << id << " is not armed";
        ASSERT_TRUE(game_.Active("DrivoCanvas")) << "driving to " << id;
        ASSERT_TRUE(game_.Object(car).GetComponent<CarController>()->enabled())
            << car << " is not driven to " << id;
        game_.Enter(id);
    }
    /// Holds the button of object `id` down for `frames` frames.
    void Hold(const std::string& id, int frames) {
        ASSERT_TRUE(game_.Active(id)) << id;
        ASSERT_TRUE(game_.Down(id)) << id;
        game_.Frames(frames);
    }
    /// `presses` presses of the talk button `id`, as the player makes them; the last one ends
    /// the conversation and the button is gone.
    void Talk(const std::string& id, int presses) {
        for (int i = 0; i < presses; ++i) {
            ASSERT_TRUE(game_.Click(id)) << "press " << i + 1 << " of " << id;
            game_.Frames(1);
        }
        EXPECT_FALSE(game_.Click(id)) << id << " stays after the conversation";
    }

    /// The one body shown.
    std::string Body() {
        std::string shown;
        for (const char* id : {"MotherBodyTransform", "BoyBodyTransform", "GirlBodyTransform"}) {
            if (game_.Active(id)) {
                shown += id;
            }
        }
        return shown;
    }
    std::string Avatar() { return game_.Object("Mother").GetComponent<Animator>()->avatar(); }
    /// Task lines ticked, as "0", "01", ...
    std::string Ticks() {
        std::string out;
        for (int i = 0; i < 3; ++i) {
            if (game_.Active("tick" + std::to_string(i))) {
                out += std::to_string(i);
            }
        }
        return out;
    }
    bool CarEnabled(const std::string& car = "PlayerCar") {
        return game_.Object(car).GetComponent<CarController>()->enabled();
    }
    /// The level is not complete yet, then is `seconds` later (within a few frames), with the
    /// next level unlocked and the level's coins paid.
    void ExpectCompleteAfter(double seconds, int unlock) {
        game_.Seconds(seconds - 0.1);
        EXPECT_FALSE(game_.Active("complete"));
        game_.Seconds(0.2);
        EXPECT_TRUE(game_.Active("complete"));
        EXPECT_EQ(game_.saves().Unlock(), unlock);
        EXPECT_EQ(game_.saves().Coins(), 450);
    }

private:
    TaskGame game_;
};

}  // namespace fd::tasktest
