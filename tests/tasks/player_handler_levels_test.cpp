// Whole levels through the fixture: the player walks into each task trigger as it is armed,
// presses the action button or the step's own buttons, the car reaches its stops, and the
// level ends with the level manager's completion. Only the first trigger is shown at the
// start, so every later one is reached only once the chain has armed it.
#include <string>

#include <gtest/gtest.h>

#include "platform/physics/physics_world.h"
#include "tasks/level_chain.h"

namespace fd::tasktest {
namespace {

TEST(Levels, MorningFromTheWashRoomToBreakfast) {
    LevelChain level(0, "TriggerPoint1");
    TaskGame& g = level.game();
    level.Step("TriggerPoint1");
    EXPECT_TRUE(g.Active("WashRoomCamera"));
    EXPECT_FALSE(g.Active("PlayerControl"));
    ASSERT_TRUE(g.Active("BurshButton"));

    level.Hold("BurshButton", 451);
    EXPECT_FALSE(g.Active("BurshButton"));
    EXPECT_TRUE(g.Active("PlayerControl"));
    EXPECT_EQ(level.Ticks(), "0");

    level.Walk("TriggerPoint2");
    g.Press();
    EXPECT_TRUE(g.Active("ChildRoomCamera"));
    EXPECT_FALSE(g.Active("FadeImage"));
    g.Seconds(2.05);
    EXPECT_EQ(g.Object("Child").GetComponent<Animator>()->currentState(), "Getting Up");
    EXPECT_EQ(g.Object("Girl").GetComponent<Animator>()->currentState(), "Getting Up");
    // Five seconds later the player walks again, on to the kitchen.
    g.Seconds(4.9);
    EXPECT_FALSE(g.Active("TriggerPoint3"));
    EXPECT_TRUE(g.Kinematic("Mother"));
    g.Seconds(0.2);
    EXPECT_TRUE(g.Active("PlayerCamera"));
    EXPECT_FALSE(g.Kinematic("Mother"));
    EXPECT_EQ(level.Ticks(), "01");
    EXPECT_EQ(g.NoteText(), "Hurry Up,Now Go to the Kitchen and Make Yami BreakFast");
    g.Seconds(10);
    EXPECT_TRUE(g.Active("noteParent")) << "the note stays until the next one replaces it";

    level.Walk("TriggerPoint3");
    g.Press();
    EXPECT_EQ(g.NoteText(), "Now Make Some Breakfast for your Child");
    g.Seconds(2.05);
    EXPECT_TRUE(g.Active("KitchenCamera"));
    // Nothing goes on until the cook button is pressed and the cooking ends.
    g.Seconds(10);
    EXPECT_FALSE(g.Active("TriggerPoint4"));
    EXPECT_TRUE(g.Kinematic("Mother"));
    ASSERT_TRUE(g.Click("BakingButton"));
    EXPECT_TRUE(g.MotherBool("WashDish"));
    g.Seconds(3.9);
    EXPECT_FALSE(g.Active("TriggerPoint4"));
    g.Seconds(0.2);
    EXPECT_TRUE(g.Active("PlayerHandTray"));
    EXPECT_TRUE(g.MotherBool("PickDish"));
    EXPECT_FALSE(g.Kinematic("Mother"));
    EXPECT_EQ(level.Ticks(), "012");

    level.Step("TriggerPoint4");
    EXPECT_TRUE(g.Active("DummyTableTray"));
    level.ExpectCompleteAfter(5, 1);
    EXPECT_TRUE(g.Kinematic("Mother"));
    EXPECT_EQ(g.Faults(), 0) << g.LogText();
}

TEST(Levels, SchoolRunThroughTheThreeBodiesTheCarAndTheMall) {
    LevelChain level(1, "Level2TriggerPoint1");
    TaskGame& g = level.game();
    ASSERT_EQ(level.Body(), "MotherBodyTransform");

    // The boy.
    level.Step("Level2TriggerPoint1");
    EXPECT_EQ(level.Body(), "BoyBodyTransform");
    EXPECT_EQ(level.Avatar(), "BoyAvatar");
    level.Step("Level2TriggerPoint2", 3.05);
    EXPECT_TRUE(g.Active("boy2"));
    EXPECT_EQ(g.NoteText(), "Now Go to the Car and Wait For Mom Coming");
    // The girl.
    level.Step("Level2TriggerPoint3", 3.05);
    EXPECT_EQ(level.Body(), "GirlBodyTransform");
    EXPECT_EQ(level.Avatar(), "GirlAvatar");
    level.Step("Level2TriggerPoint4", 3.05);
    EXPECT_TRUE(g.Active("girl2"));
    // The mother, to the car.
    level.Step("Level2TriggerPoint5", 3.05);
    EXPECT_EQ(level.Body(), "MotherBodyTransform");
    EXPECT_EQ(level.Avatar(), "MotherAvatar");
    EXPECT_EQ(level.Ticks(), "0");
    level.Step("Level2TriggerPoint6", 2.9);
    EXPECT_TRUE(g.Active("Mother"));
    EXPECT_TRUE(g.Active("FadeImage"));
    g.Seconds(0.2);
    EXPECT_FALSE(g.Active("Mother"));
    EXPECT_TRUE(g.Active("DrivoCanvas"));
    EXPECT_EQ(g.NoteText(), "Hurry Up Mom Drop her Child From School");
    g.Seconds(3.7);  // shown for 4 s
    EXPECT_TRUE(g.Active("noteParent"));
    g.Seconds(0.3);
    EXPECT_FALSE(g.Active("noteParent"));

    // The school stop, then the mall.
    level.Drive("Level2TriggerChildDrop");
    EXPECT_TRUE(g.Kinematic("PlayerCar"));
    g.Seconds(2.05);
    EXPECT_FALSE(g.Kinematic("PlayerCar"));
    EXPECT_TRUE(g.Active("SchoolDummyChild"));
    EXPECT_EQ(level.Ticks(), "01");
    level.Drive("ShopingMallTrigger");
    g.Seconds(2.05);
    EXPECT_TRUE(g.Active("Mother"));
    EXPECT_TRUE(g.Kinematic("PlayerCar"));
    EXPECT_FALSE(g.Object("PlayerCar").GetComponent<CarController>()->enabled());

    level.Step("TrollerTrigger");
    EXPECT_TRUE(g.Active("PlayerHandTrolly"));
    level.Step("PurchaseItemTrigger");
    EXPECT_TRUE(g.Active("TrollyItem"));
    level.Step("ShopingOutTrigger");
    EXPECT_FALSE(g.Active("Mother"));
    EXPECT_FALSE(g.Kinematic("PlayerCar"));
    EXPECT_EQ(level.Ticks(), "012");

    level.Drive("HomeTrigger");
    level.ExpectCompleteAfter(5, 2);
    EXPECT_EQ(g.Faults(), 0) << g.LogText();
}

TEST(Levels, CleaningFromTheClothesToTheTrash) {
    LevelChain level(2, "Level3TriggerPoint1");
    TaskGame& g = level.game();
    level.Step("Level3TriggerPoint1");
    EXPECT_TRUE(g.Active("outfit0"));
    EXPECT_FALSE(g.Active("outfit2"));
    level.Step("Level3TriggerPoint2");
    ASSERT_TRUE(g.Active("PlayerHandVacume"));
    EXPECT_TRUE(g.MotherBool("Vacume"));

    // The vacuum game: the eleventh piece ends it, 3 s later the cleaner goes back.
    Collider& cleaner = *g.Object("PlayerHandVacume").GetComponent<Collider>();
    for (int i = 0; i < 11; ++i) {
        PhysicsWorld::Of(g.process())
            ->QueueTriggerReport(true, cleaner,
                                 *g.Object("garbage" + std::to_string(i)).GetComponent<Collider>());
        g.Frames(1);
    }
    EXPECT_EQ(g.handler().GarbageValue, 11);
    EXPECT_TRUE(g.Active("FadeImage"));
    g.Seconds(2.9);
    EXPECT_FALSE(g.Active("Level3TriggerPoint3"));
    g.Seconds(0.2);
    EXPECT_FALSE(g.Active("PlayerHandVacume"));
    EXPECT_TRUE(g.Active("DummyVacumeclener"));
    EXPECT_FALSE(g.Active("FadeImage"));
    EXPECT_EQ(level.Ticks(), "0");

    // Washing the dishes takes 12 s under the fixed camera, the character held.
    level.Step("Level3TriggerPoint3");
    EXPECT_TRUE(g.Active("KitchenCameraFocus"));
    g.Seconds(11.9);
    EXPECT_FALSE(g.Active("Level3TriggerPoint4"));
    EXPECT_TRUE(g.Kinematic("Mother"));
    g.Seconds(0.2);
    EXPECT_FALSE(g.Kinematic("Mother"));
    EXPECT_TRUE(g.Active("DummyWashDish"));

    level.Step("Level3TriggerPoint4");
    EXPECT_TRUE(g.Active("PlayerHandTrash"));
    level.Step("Level3TriggerPoint5");
    EXPECT_TRUE(g.Active("DropDummyTrash"));
    EXPECT_EQ(g.NoteText(), "Well done");
    level.ExpectCompleteAfter(4, 3);
    EXPECT_TRUE(g.Kinematic("Mother")) << "held until the level ends";
    EXPECT_EQ(g.Faults(), 0) << g.LogText();
}

TEST(Levels, PausingStretchesTheDishWashing) {
    LevelChain level(2, "Level3TriggerPoint3");
    TaskGame& g = level.game();
    level.Step("Level3TriggerPoint3");
    g.process().time().SetTimeScale(0);
    g.Seconds(30);
    EXPECT_TRUE(g.Pending("DishObjectOn"));
    g.process().time().SetTimeScale(1);
    g.Seconds(12.1);
    EXPECT_TRUE(g.Active("Level3TriggerPoint4"));
}

}  // namespace
}  // namespace fd::tasktest
