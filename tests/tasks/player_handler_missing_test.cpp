// A reference missing from the scene data stops only the operation that needs it: the log
// names the field, what ran before stays done, and later frames and delayed calls go on.
#include <functional>
#include <string>

#include <ostream>

#include <gtest/gtest.h>

#include "tasks/player_handler_test_game.h"

namespace fd::tasktest {
namespace {

using S = game::PlayerHandlerStatics;

enum class Op { Start, Frame, Press, Walk };

struct MissingCase {
    const char* field;
    int levels;
    Op op;
    bool S::*flag;        // armed before a press
    const char* trigger;  // walked into by Mother
    std::function<void(TaskGame&)> check;
};

void PrintTo(const MissingCase& c, std::ostream* os) {
    *os << c.field << " at " << c.levels;
}

const MissingCase kCases[] = {
    {"Mother", 2, Op::Start, nullptr, nullptr,
     [](TaskGame& g) {
         EXPECT_TRUE(g.Active("outfit9"));
         EXPECT_FALSE(g.Active("outfit2"));
         EXPECT_FALSE(g.statics().ProgressStatus);                           // the start stopped
         EXPECT_TRUE(game::PlayerHandler::Instance(g.process()).IsValid());  // done before
     }},
    {"PlayerCar", 0, Op::Start, nullptr, nullptr,
     [](TaskGame& g) { EXPECT_FALSE(g.statics().ProgressStatus); }},
    {"PlayerCar", 4, Op::Start, nullptr, nullptr,
     [](TaskGame& g) {
         EXPECT_TRUE(g.Active("outfit10"));
         EXPECT_FALSE(g.Active("outfit9"));
         EXPECT_FALSE(g.statics().ProgressStatus);
     }},
    {"ChildPlayerHand", 9, Op::Start, nullptr, nullptr,
     [](TaskGame& g) { EXPECT_FALSE(g.MotherBool("PickDish")); }},
    {"TotalTrashCount", 2, Op::Frame, nullptr, nullptr, [](TaskGame&) {}},
    {"ProgressBar", 0, Op::Frame, nullptr, nullptr, [](TaskGame&) {}},
    {"FatherExcersice", 5, Op::Frame, nullptr, nullptr,
     [](TaskGame& g) { EXPECT_EQ(g.Object("TotalTrashCount").GetComponent<Text>()->text(), ""); }},
    {"FillBar1", 5, Op::Frame, nullptr, nullptr, [](TaskGame&) {}},
    {"TriggerSound", 0, Op::Press, &S::WashRoomCheck, nullptr,
     [](TaskGame& g) {
         EXPECT_TRUE(g.Active("action"));
         EXPECT_FALSE(g.Active("FadeImage"));
         EXPECT_EQ(g.Ran("WashRoom"), 0);
     }},
    {"FadeImage", 0, Op::Press, &S::WashRoomCheck, nullptr,
     [](TaskGame& g) {
         EXPECT_FALSE(g.Active("action"));
         EXPECT_EQ(g.Sounds("trigger"), 1);
         EXPECT_EQ(g.Ran("WashRoom"), 0);
     }},
    {"ChildRoomCamera", 0, Op::Press, &S::Kids, nullptr,
     [](TaskGame& g) {
         EXPECT_FALSE(g.Active("TriggerPoint2"));
         EXPECT_FALSE(g.Active("Level1FootSetp2"));
         EXPECT_TRUE(g.Active("PlayerControl"));
         EXPECT_EQ(g.Ran("ChildWake"), 0);
     }},
    {"Level2TriggerPoint2", 1, Op::Press, &S::BoyCloth, nullptr,
     [](TaskGame& g) {
         EXPECT_TRUE(g.Active("FadeImage"));
         EXPECT_FALSE(g.Kinematic("Mother"));
         EXPECT_EQ(g.Ran("BoyClothChange"), 0);
     }},
    {"Level4TriggerPoint3", 5, Op::Press, &S::ExcersicePoint, nullptr,
     [](TaskGame& g) {
         EXPECT_TRUE(g.Active("FadeImage"));
         EXPECT_TRUE(g.Active("Level4FootSetp2"));
         EXPECT_EQ(g.Ran("ExcersicePointWait"), 0);
     }},
    {"PlayerNewCar", 1, Op::Walk, nullptr, "ShopingMallTrigger",
     [](TaskGame& g) {
         EXPECT_TRUE(g.statics().ShopingDrop);
         EXPECT_TRUE(g.Active("FadeImage"));
         EXPECT_FALSE(g.Kinematic("PlayerCar"));
         EXPECT_EQ(g.CountLog("routine WaitShopingCenter"), 0);
     }},
    {"PlayerCar", 1, Op::Walk, nullptr, "HomeTrigger",
     [](TaskGame& g) {
         EXPECT_FALSE(g.Exists("HomeTrigger"));
         EXPECT_FALSE(g.Active("FadeImage"));
         EXPECT_FALSE(g.handler().IsInvoking("Complete"));
     }},
    {"Level5TriggerPoint3", 4, Op::Walk, nullptr, "Level5TriggerPoint3",
     [](TaskGame& g) {
         EXPECT_TRUE(g.statics().ChildPick);
         EXPECT_TRUE(g.Active("FadeImage"));
         EXPECT_FALSE(g.handler().IsInvoking("ChildPickWait"));
     }},
    {"Level2TriggerChildDrop", 1, Op::Walk, nullptr, "Level2TriggerChildDrop",
     [](TaskGame& g) {
         EXPECT_TRUE(g.Active("FadeImage"));
         EXPECT_EQ(g.CountLog("routine WaitDropChild"), 0);
     }},
};

class MissingReferenceCase : public ::testing::TestWithParam<MissingCase> {};

TEST_P(MissingReferenceCase, StopsTheOperationNamesTheFieldAndGoesOn) {
    const MissingCase& c = GetParam();
    FixtureWithout assets(c.field);
    TaskGame game(c.levels, assets.path());
    switch (c.op) {
        case Op::Start:
        case Op::Frame:
            game.Frames(2);
            break;
        case Op::Press:
            game.statics().*c.flag = true;
            game.Object("action").SetActive(true);
            game.Press();
            game.Seconds(3.1);
            break;
        case Op::Walk:
            game.Object("Mother").transform().SetPosition(
                game.Object(c.trigger).transform().position());
            game.Frames(3);
            game.Seconds(3.1);
            break;
    }
    EXPECT_GE(game.CountLog(std::string("PlayerHandler.") + c.field), 1) << game.LogText();
    c.check(game);
    // Later frames and delayed calls run as usual.
    game.handler().Invoke("DropChildEndWait", 0.5);
    game.Seconds(0.6);
    EXPECT_EQ(game.Ran("DropChildEndWait"), 1);
}

INSTANTIATE_TEST_SUITE_P(Fields, MissingReferenceCase, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                             return std::string(info.param.field) + "_" +
                                    std::to_string(info.index);
                         });

TEST(MissingReferences, AReferenceOnlyAnotherLevelNeedsChangesNothing) {
    FixtureWithout assets("Level2TriggerPoint2");
    TaskGame game(7, assets.path());
    game.statics().BoyCloth = true;
    game.Press();
    EXPECT_FALSE(game.Active("Level8TriggerPoint5"));
    EXPECT_TRUE(game.Kinematic("Mother"));
    game.Seconds(3.1);
    EXPECT_EQ(game.Ran("BoyClothChange"), 1);
    EXPECT_EQ(game.CountLog("PlayerHandler.Level2TriggerPoint2"), 0);
}

TEST(MissingReferences, TheFullFixtureRunsWithoutAFault) {
    for (int levels = 0; levels <= 9; ++levels) {
        SCOPED_TRACE(levels);
        TaskGame game(levels);
        game.Frames(30);
        EXPECT_EQ(game.CountLog("that call was ended"), 0) << game.LogText();
    }
}

}  // namespace
}  // namespace fd::tasktest
