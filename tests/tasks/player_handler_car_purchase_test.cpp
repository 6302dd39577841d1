// The car purchase story through the fixture: the gym's third trigger carries the tag
// "ManagerTalk", so the scene plays the talk with the manager, the cash machine and the drive
// home in the bought car instead of the exercise.
#include <string>

#include <gtest/gtest.h>

#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/vehicle_camera.h"
#include "tasks/level_chain.h"

namespace fd::tasktest {
namespace {

TEST(CarPurchase, FromTheManagerToTheHomeStopInTheBoughtCar) {
    LevelChain story(5, "Level4TriggerPoint3");
    TaskGame& g = story.game();
    g.Object("Level4TriggerPoint3").SetTag("ManagerTalk");
    story.Walk("Level4TriggerPoint3");
    EXPECT_TRUE(g.statics().ManagerTalk);
    EXPECT_FALSE(g.statics().ExcersicePoint);
    g.Press();
    EXPECT_FALSE(g.Active("Level4TriggerPoint3"));
    EXPECT_FALSE(g.Active("Level4FootSetp2"));
    EXPECT_FALSE(g.Pending("ExcersicePointWait"));
    g.Seconds(2.05);
    EXPECT_TRUE(g.Active("MotherCameraView"));
    EXPECT_TRUE(g.Active("TalkButton"));
    EXPECT_FALSE(g.Active("PlayerControl"));
    EXPECT_TRUE(g.Kinematic("Mother"));
    EXPECT_EQ(g.NoteText(), "Mom: Hello! Manager How Are You");
    EXPECT_TRUE(g.Active("outfits")) << "no exercise: the walking figure stays";

    // Eight lines, then the press that ends the talk.
    for (int press = 1; press <= 8; ++press) {
        ASSERT_TRUE(g.Click("TalkButton")) << press;
        g.Frames(1);
        EXPECT_FALSE(g.Active("Level4TriggerPoint4")) << press;
        EXPECT_TRUE(g.Kinematic("Mother")) << press;
    }
    EXPECT_EQ(g.NoteText(), "Father: Thanks for your feedback now am WithDraw Cash from Atm");
    ASSERT_TRUE(g.Click("TalkButton"));
    g.Frames(1);
    EXPECT_EQ(g.NoteText(), "Hurry Up,Reach the Atm Machine Nearly the Garage and WithDraw Cash");
    EXPECT_FALSE(g.Active("TalkButton"));
    EXPECT_FALSE(g.Click("TalkButton")) << "no further press reaches the handler";
    EXPECT_FALSE(g.Active("MotherCameraView"));
    EXPECT_TRUE(g.Active("PlayerControl"));
    EXPECT_FALSE(g.Kinematic("Mother"));

    story.Step("Level4TriggerPoint4");
    EXPECT_TRUE(g.Active("CashHand"));
    EXPECT_EQ(g.NoteText(), "Now,Go back to the Garage and Purchased fararri");

    story.Step("Level4TriggerPoint5");
    EXPECT_FALSE(g.Active("Mother"));
    EXPECT_FALSE(g.Active("CashHand"));
    EXPECT_FALSE(g.Active("DummyOffCar"));
    EXPECT_TRUE(g.Active("PlayerNewCar"));
    EXPECT_TRUE(g.Object("PlayerNewCar").GetComponent<CarController>()->enabled());
    EXPECT_FALSE(g.Object("PlayerCar").GetComponent<CarController>()->enabled());
    EXPECT_EQ(g.Object("DrivoCamera").GetComponent<VehicleCamera>()->target().Get(),
              &g.Object("PlayerNewCar"));
    EXPECT_EQ(g.NoteText(), "Well Done Mom ,Back to the Home");

    // The bought car reaches home: the level ends through the home stop.
    ASSERT_TRUE(g.Active("Level4TriggerPoint6"));
    g.Enter("Level4TriggerPoint6");
    EXPECT_TRUE(g.Kinematic("PlayerNewCar"));
    story.ExpectCompleteAfter(5, 6);
    EXPECT_EQ(g.Faults(), 0) << g.LogText();
}

}  // namespace
}  // namespace fd::tasktest
