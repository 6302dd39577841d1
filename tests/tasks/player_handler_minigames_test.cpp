// The hold-to-fill games through their real buttons: the bar grows a fixed amount per frame
// while the button is held, releasing it loses the progress, and the game completes on the
// first frame whose sum reaches the mark (brushing) or on the frame after (exercise, which
// checks last frame's sum and needs the button still held).
#include <functional>
#include <string>

#include <ostream>

#include <gtest/gtest.h>

#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "tasks/player_handler_test_game.h"

namespace fd::tasktest {
namespace {

// Holds a button down on a fresh TaskGame for a counted number of frames, lets it go if the row
// asks for that, and passes the game to the row's own check. The objects whose appearance the
// checks look for are switched off before the press, so an active one afterwards is the game's
// doing. Rows sit on both sides of the frame that completes a game, with further rows for a
// release just before it. A separate test drives the third exercise through the handler's press
// methods.
struct HoldCase {
    const char* name;
    int levels;
    const char* button;
    // The counts are exact. Brushing is still under 0.9 after 450 frames and completes on frame
    // 451; an exercise has its full sum after 1001 frames and completes on frame 1002. Changing
    // the growth per frame or the order of sum and test moves these numbers.
    int held;      // frames with the button down
    bool release;  // then the button comes up and one more frame runs
    std::function<void(TaskGame&)> check;
};

void PrintTo(const HoldCase& c, std::ostream* os) {
    *os << c.name;
}

// This function hides the component type of the same name, so the type has to be written as
// fd::Slider inside it.
float Slider(TaskGame& g) {
    return g.Object("ProgressBar").GetComponent<fd::Slider>()->value();
}

// The exercises show their progress as an image's fill amount, where brushing uses a slider.
float Fill(TaskGame& g) {
    return g.Object("FillBar1").GetComponent<Image>()->fillAmount();
}

const HoldCase kHolds[] = {
    {"Brushing450", 0, "BurshButton", 450, false,
     [](TaskGame& g) {
         EXPECT_TRUE(g.statics().ProgressStatus);
         EXPECT_LT(g.handler().ProgressValue, 0.9f);
         EXPECT_TRUE(g.Active("ProgressBar"));
         EXPECT_TRUE(g.MotherBool("Bursh"));
         EXPECT_TRUE(g.Active("PlayerBursh"));
     }},
    {"Brushing451", 0, "BurshButton", 451, false,
     [](TaskGame& g) {
         EXPECT_FALSE(g.statics().ProgressStatus);
         EXPECT_FALSE(g.statics().BurshPres);
         EXPECT_FALSE(g.Active("ProgressBar"));
         EXPECT_FALSE(g.Active("BurshButton"));
         EXPECT_FALSE(g.MotherBool("Bursh"));
         EXPECT_TRUE(g.Active("TriggerPoint2"));
         EXPECT_TRUE(g.Active("tick0"));
         EXPECT_EQ(g.NoteText(), "Well Done Now  Wake Up Your child For School");
     }},
    {"Brushing450ThenUp", 0, "BurshButton", 450, true,
     [](TaskGame& g) {
         // The brushing is still open after the release, but the sum is back at 0, so the player
         // has to hold for the full count again.
         EXPECT_TRUE(g.statics().ProgressStatus);
         EXPECT_FALSE(g.statics().BurshPres);
         EXPECT_EQ(g.handler().ProgressValue, 0);
         EXPECT_EQ(Slider(g), 0);
         EXPECT_FALSE(g.Active("ProgressBar"));
         EXPECT_FALSE(g.MotherBool("Bursh"));
         EXPECT_FALSE(g.Active("TriggerPoint2"));
     }},
    {"Exercise1001", 5, "ExcersiceButton", 1001, false,
     [](TaskGame& g) {
         EXPECT_GE(g.handler().JumpValue, 1);
         EXPECT_TRUE(g.statics().First1) << "completes on the next frame";
         EXPECT_TRUE(g.Active("FillBar1"));
     }},
    {"Exercise1002", 5, "ExcersiceButton", 1002, false,
     [](TaskGame& g) {
         EXPECT_FALSE(g.statics().First1);
         EXPECT_FALSE(g.statics().FirstExcersice);
         EXPECT_FALSE(g.Active("ExcersiceButton"));
         EXPECT_TRUE(g.Active("ExcersiceButton2"));
         EXPECT_TRUE(g.Active("Dumple"));
         EXPECT_EQ(g.NoteText(), "Great Now take Another Excersice");
     }},
    {"Exercise1001ThenUp", 5, "ExcersiceButton", 1001, true,
     [](TaskGame& g) {
         // The release falls between the full sum and the frame that would have tested it, so even
         // a full bar is lost and the first exercise stays undone.
         EXPECT_TRUE(g.statics().First1);
         EXPECT_EQ(g.handler().JumpValue, 0);
         EXPECT_EQ(Fill(g), 0);
         EXPECT_FALSE(g.Active("FillBar1"));
         EXPECT_FALSE(g.Active("Dumple"));
     }},
    {"SecondExercise1002", 5, "ExcersiceButton2", 1002, false,
     [](TaskGame& g) {
         EXPECT_FALSE(g.statics().Scecond1);
         EXPECT_FALSE(g.Active("ExcersiceButton2"));
         EXPECT_FALSE(g.Active("Dumple"));
         EXPECT_EQ(g.NoteText(), "Well Done");
         // The second exercise leads to the end of the level, while the first one brings up the
         // next button.
         EXPECT_TRUE(g.Pending("Complete"));
     }},
};

class HoldToFill : public ::testing::TestWithParam<HoldCase> {};

TEST_P(HoldToFill, ThroughTheButtons) {
    const HoldCase& c = GetParam();
    TaskGame game(c.levels);
    // If TriggerPoint2 or tick0 were already on, Brushing451 could pass without the game having
    // armed anything.
    for (const char* id : {"TriggerPoint2", "tick0", "Dumple", "PlayerBursh"}) {
        game.Object(id).SetActive(false);
    }
    game.Object(c.button).SetActive(true);
    // Sets by hand what Exercise1002 checks as the result of the first exercise: First1 false and
    // the Dumple active.
    if (std::string(c.button) == "ExcersiceButton2") {
        game.statics().First1 = false;  // the first exercise is done
        game.Object("Dumple").SetActive(true);
    }
    // An assertion that stops the test, since a press that did not land would make the frame count
    // meaningless.
    ASSERT_TRUE(game.Down(c.button));
    if (std::string(c.button) == "BurshButton") {
        EXPECT_TRUE(game.Active("ProgressBar"));
    }
    game.Frames(c.held);
    if (c.release) {
        EXPECT_TRUE(game.Up(c.button));
        // With the button still down, this extra frame would complete the game, so it shows that
        // the release came first.
        game.Frames(1);
    }
    c.check(game);
    EXPECT_EQ(game.Faults(), 0) << game.LogText();
}

INSTANTIATE_TEST_SUITE_P(Buttons, HoldToFill, ::testing::ValuesIn(kHolds),
                         [](const auto& info) { return std::string(info.param.name); });

// 1100 frames are well past the 1002 that complete the other two exercises, yet First1 and
// Scecond1 both stay true. Letting go still resets the sum and the animator's flag.
TEST(HoldToFillButtons, TheThirdExerciseFillsButNeverCompletes) {
    TaskGame game(5);
    game.handler().PressDownThirdExcersice();
    game.Frames(1100);
    EXPECT_GE(game.handler().JumpValue, 1);
    EXPECT_TRUE(game.Object("FatherExcersice").GetComponent<Animator>()->GetBool("Third"));
    EXPECT_TRUE(game.statics().First1);
    EXPECT_TRUE(game.statics().Scecond1);
    game.handler().PressUpThirdExcersice();
    game.Frames(1);
    EXPECT_EQ(game.handler().JumpValue, 0);
    EXPECT_FALSE(game.Object("FatherExcersice").GetComponent<Animator>()->GetBool("Third"));
}

}  // namespace
}  // namespace fd::tasktest
