// A reference missing from the scene data stops only the operation that needs it: the log
// names the field, what ran before stays done, and later frames and delayed calls go on.
#include <functional>
#include <string>

#include <ostream>

#include <gtest/gtest.h>

#include "platform/core/scene_data_error.h"
#include "platform/core/transform.h"
#include "platform/vehicle/car_controller.h"
#include "tasks/player_handler_test_game.h"

namespace fd::tasktest {
namespace {

using S = game::PlayerHandlerStatics;

// Takes one reference out of the scene data, drives an operation that needs it, and checks how far
// the operation got. Op chooses the drive: letting frames run, pressing the action button, walking
// Mother into a trigger, or invoking a routine by name. FixtureWithout supplies the altered scene
// and TaskGame loads it; for a required reference the load itself must fail. Otherwise the log
// must name the field, the row's check runs, and a note is shown and timed off to prove that the
// game goes on. A second suite removes numbered children instead, and two single tests cover a
// reference the level does not need and the complete fixture.
enum class Op { Start, Frame, Press, Walk, Call };

struct MissingCase {
    // Written without the PlayerHandler prefix, which the test adds when it searches the log or
    // the load error.
    const char* field;
    int levels;
    Op op;
    // A pointer to member, so a row can name any of the boolean flags. A Press row must have one
    // because it is used there without a null test; a Call row may leave it null, as
    // GarbageCollect does.
    bool S::*flag;            // armed before a press or a call
    const char* target;       // Walk: the trigger Mother walks into; Call: the routine called
    // Must not be null in a Press row, where it is both looked up and printed.
    const char* unscheduled;  // Press: the routine the press must not schedule
    // Describes the point where the operation stopped: the steps before the missing reference show
    // their effect, those after it do not.
    std::function<void(TaskGame&)> check;
    // Puts objects into the state opposite to the one expected, so the check can tell a step that
    // ran from a state that was there from the start. Start, Frame and Walk do not call it.
    std::function<void(TaskGame&)> prepare = nullptr;  // before the press or the call
};

void PrintTo(const MissingCase& c, std::ostream* os) {
    *os << c.field << " at " << c.levels;
}

// Used to see whether a routine reached its move. The checks compare with a tolerance of 1e-4
// because the coordinates are floating point.
Vec3 Where(TaskGame& g, const std::string& id) {
    return g.Object(id).transform().position();
}

// Several rows may share a field, because the same reference is needed at different points:
// PlayerNewCar is missed on arrival at the mall in level 1 and on leaving the pet shop in level 6.
// Rows for consecutive references of one routine pin down its order, so a change of order in the
// handler shows up here first.
const MissingCase kCases[] = {
    {"Mother", 2, Op::Start, nullptr, nullptr, nullptr,
     [](TaskGame& g) {
         EXPECT_TRUE(g.Active("outfit9"));
         EXPECT_FALSE(g.Active("outfit2"));
         EXPECT_FALSE(g.statics().ProgressStatus);                           // the start stopped
         EXPECT_TRUE(game::PlayerHandler::Instance(g.process()).IsValid());  // done before
     }},
    {"PlayerCar", 0, Op::Start, nullptr, nullptr, nullptr,
     [](TaskGame& g) { EXPECT_FALSE(g.statics().ProgressStatus); }},
    {"PlayerCar", 4, Op::Start, nullptr, nullptr, nullptr,
     [](TaskGame& g) {
         // The level's outfit is put on before the car is needed, so the change of clothes is
         // complete although the start is not.
         EXPECT_TRUE(g.Active("outfit10"));
         EXPECT_FALSE(g.Active("outfit9"));
         EXPECT_FALSE(g.statics().ProgressStatus);
     }},
    {"ChildPlayerHand", 9, Op::Start, nullptr, nullptr, nullptr,
     [](TaskGame& g) { EXPECT_FALSE(g.MotherBool("PickDish")); }},
    {"TotalTrashCount", 2, Op::Frame, nullptr, nullptr, nullptr, [](TaskGame&) {}},
    {"ProgressBar", 0, Op::Frame, nullptr, nullptr, nullptr, [](TaskGame&) {}},
    {"FatherExcersice", 5, Op::Frame, nullptr, nullptr, nullptr,
     [](TaskGame& g) { EXPECT_EQ(g.Object("TotalTrashCount").GetComponent<Text>()->text(), ""); }},
    {"FillBar1", 5, Op::Frame, nullptr, nullptr, nullptr, [](TaskGame&) {}},
    {"TriggerSound", 0, Op::Press, &S::WashRoomCheck, nullptr, "WashRoom",
     [](TaskGame& g) {
         // The sound comes before the other effects of a press. Without it the button stays, no
         // fade appears and the flag remains set, so the step still counts as not taken.
         EXPECT_TRUE(g.Active("action"));
         EXPECT_FALSE(g.Active("FadeImage"));
         EXPECT_TRUE(g.statics().WashRoomCheck);
     }},
    {"FadeImage", 0, Op::Press, &S::WashRoomCheck, nullptr, "WashRoom",
     [](TaskGame& g) {
         // One step further than the row before: the sound has played and the button is hidden,
         // and the press stops at the fade.
         EXPECT_FALSE(g.Active("action"));
         EXPECT_EQ(g.Sounds("trigger"), 1);
         EXPECT_TRUE(g.statics().WashRoomCheck);
     }},
    {"ChildRoomCamera", 0, Op::Press, &S::Kids, nullptr, "ChildWake",
     [](TaskGame& g) {
         // The trigger and its footsteps are put away before the camera is needed, while the
         // walking controls would be switched off after it.
         EXPECT_FALSE(g.Active("TriggerPoint2"));
         EXPECT_FALSE(g.Active("Level1FootSetp2"));
         EXPECT_TRUE(g.Active("PlayerControl"));
         EXPECT_TRUE(g.statics().Kids);
     }},
    {"Level2TriggerPoint2", 1, Op::Press, &S::BoyCloth, nullptr, "BoyClothChange",
     [](TaskGame& g) {
         // The fade is up but Mother is not yet held: the reference is needed between those two
         // steps. The flag stays set because the routine that would clear it was not scheduled.
         EXPECT_TRUE(g.Active("FadeImage"));
         EXPECT_FALSE(g.Kinematic("Mother"));
         EXPECT_TRUE(g.statics().BoyCloth);
     }},
    {"Level4TriggerPoint3", 5, Op::Press, &S::ExcersicePoint, nullptr, "ExcersicePointWait",
     [](TaskGame& g) {
         EXPECT_TRUE(g.Active("FadeImage"));
         EXPECT_TRUE(g.Active("Level4FootSetp2"));
     }},
    {"PlayerNewCar", 1, Op::Walk, nullptr, "ShopingMallTrigger", nullptr,
     [](TaskGame& g) {
         // The arrival's sequence never started: the flag and the fade stay.
         EXPECT_TRUE(g.statics().ShopingDrop);
         EXPECT_TRUE(g.Active("FadeImage"));
         EXPECT_FALSE(g.Kinematic("PlayerCar"));
     }},
    {"PlayerCar", 1, Op::Walk, nullptr, "HomeTrigger", nullptr,
     [](TaskGame& g) {
         // The trigger object is gone before the car is asked for, so this arrival neither fades
         // nor schedules the level's end.
         EXPECT_FALSE(g.Exists("HomeTrigger"));
         EXPECT_FALSE(g.Active("FadeImage"));
         EXPECT_FALSE(g.handler().IsInvoking("Complete"));
     }},
    {"Level5TriggerPoint3", 4, Op::Walk, nullptr, "Level5TriggerPoint3", nullptr,
     [](TaskGame& g) {
         // The row removes the handler's reference, not the object. Mother can still walk into
         // Level5TriggerPoint3, and the arrival gets as far as the flag and the fade before it
         // needs the field.
         EXPECT_TRUE(g.statics().ChildPick);
         EXPECT_TRUE(g.Active("FadeImage"));
         EXPECT_FALSE(g.handler().IsInvoking("ChildPickWait"));
     }},
    {"Level2TriggerChildDrop", 1, Op::Walk, nullptr, "Level2TriggerChildDrop", nullptr,
     [](TaskGame& g) {
         // The school stop's sequence never started.
         EXPECT_TRUE(g.Active("FadeImage"));
         EXPECT_TRUE(g.statics().SchoolDrop);
     }},
    {"BoyBodyTransform", 1, Op::Call, &S::KitchenBack, "KitchenFirst", nullptr,
     [](TaskGame& g) {
         // KitchenFirst clears its flag early, so it is false even though the routine did not
         // finish. Most of the Call rows below follow this pattern, where a Press row expects the
         // flag still set.
         EXPECT_FALSE(g.statics().KitchenBack);
         EXPECT_FALSE(g.Active("ChildSetting"));
         // The avatar changes before the bodies do, so a stop in between leaves the boy's avatar
         // with the mother's body.
         EXPECT_EQ(g.Object("Mother").GetComponent<Animator>()->avatar(), "BoyAvatar");
         EXPECT_TRUE(g.Active("MotherBodyTransform"));  // the swap of bodies stopped
         EXPECT_NEAR(Where(g, "Mother").x, 0, 1e-4);
         EXPECT_FALSE(g.Active("noteParent"));
     }},
    {"Girl", 0, Op::Call, &S::Kids, "ChildWake", nullptr,
     [](TaskGame& g) {
         EXPECT_FALSE(g.statics().Kids);
         // The boy is woken first, so he is getting up while the girl's reference stops the rest.
         EXPECT_EQ(g.Object("Child").GetComponent<Animator>()->currentState(), "Getting Up");
         EXPECT_FALSE(g.Active("tick1"));  // no wait, no walk to the kitchen
         EXPECT_FALSE(g.Active("TriggerPoint3"));
     },
     [](TaskGame& g) { g.Object("TriggerPoint3").SetActive(false); }},
    {"PlayerHandTrolly", 1, Op::Call, &S::TrollyActive, "TrollyPick", nullptr,
     [](TaskGame& g) {
         EXPECT_FALSE(g.statics().TrollyActive);
         // The next trigger is armed before the trolley changes hands, so it is active although
         // the dummy trolley is still standing there.
         EXPECT_TRUE(g.Active("PurchaseItemTrigger"));
         EXPECT_TRUE(g.Active("DummyTrolly"));
         EXPECT_FALSE(g.MotherBool("ShopingCart"));
     },
     [](TaskGame& g) { g.Object("PurchaseItemTrigger").SetActive(false); }},
    {"KitchenCameraFocus", 2, Op::Call, &S::WashDish, "WashDishWait", nullptr,
     [](TaskGame& g) {
         EXPECT_FALSE(g.statics().WashDish);
         // The dish is in hand and Mother stands at the sink position before the camera is
         // switched. The player's camera therefore stays on, and neither the washing nor its end
         // begins.
         EXPECT_TRUE(g.Active("PlayerHandDish"));
         EXPECT_NEAR(Where(g, "Mother").z, -6, 1e-4);
         EXPECT_TRUE(g.Active("PlayerCamera"));
         EXPECT_FALSE(g.MotherBool("WashDish"));
         EXPECT_FALSE(g.Pending("DishObjectOn"));
     },
     [](TaskGame& g) { g.Object("PlayerHandDish").SetActive(false); }},
    {"DrivoCanvas", 1, Op::Call, &S::CarIn, "CarActive", nullptr,
     [](TaskGame& g) {
         EXPECT_FALSE(g.statics().CarIn);
         // CarActive goes in this order: Mother is hidden, the car's controller is enabled, then
         // the canvas, the camera and the note follow. The next row misses the camera and finds
         // the canvas already on.
         EXPECT_FALSE(g.Active("Mother"));
         EXPECT_TRUE(g.Object("PlayerCar").GetComponent<CarController>()->enabled());
         EXPECT_FALSE(g.Active("DrivoCamera"));
         EXPECT_FALSE(g.Pending("TextNoteOff"));
     }},
    {"DrivoCamera", 5, Op::Call, &S::CarIn, "CarActive", nullptr,
     [](TaskGame& g) {
         EXPECT_FALSE(g.statics().CarIn);
         EXPECT_TRUE(g.Active("DrivoCanvas"));
         EXPECT_FALSE(g.Active("noteParent"));
         EXPECT_FALSE(g.Active("tick0"));
     }},
    {"ShopingMallTrigger", 1, Op::Call, &S::SchoolDrop, "ChildDropPoint", nullptr,
     [](TaskGame& g) {
         // The sequence ran its step up to the mall's trigger.
         EXPECT_FALSE(g.Active("FadeImage"));
         EXPECT_FALSE(g.Kinematic("PlayerCar"));
         EXPECT_TRUE(g.Active("SchoolDummyChild"));
         // Unlike KitchenFirst or CarActive, this sequence has not cleared its flag by the time it
         // needs the missing trigger.
         EXPECT_TRUE(g.statics().SchoolDrop);
         EXPECT_FALSE(g.Active("tick1"));
     },
     [](TaskGame& g) {
         // The dummy child starts hidden and the car held, so the check can see that the sequence
         // showed the one and released the other.
         g.Object("SchoolDummyChild").SetActive(false);
         g.Object("PlayerCar").GetComponent<Rigidbody>()->SetKinematic(true);
     }},
    {"TrollerTrigger", 1, Op::Call, &S::ShopingDrop, "ShopingCenterDrop", nullptr,
     [](TaskGame& g) {
         EXPECT_FALSE(g.statics().ShopingDrop);
         EXPECT_FALSE(g.Active("FadeImage"));
         // Control has gone back from the car to the walking player, but Mother is shown after the
         // trigger is armed, so she stays hidden.
         EXPECT_TRUE(g.Active("PlayerControl"));
         EXPECT_FALSE(g.Active("DrivoCanvas"));
         EXPECT_TRUE(g.Active("Level2FootSetp6"));
         EXPECT_FALSE(g.Active("Mother"));  // still in the car
     },
     [](TaskGame& g) {
         g.Object("Level2FootSetp6").SetActive(false);
         g.Object("DrivoCanvas").SetActive(true);
         g.Object("Mother").SetActive(false);
     }},
    {"Level3TriggerPoint3", 2, Op::Call, nullptr, "GarbageCollect", nullptr,
     [](TaskGame& g) {
         EXPECT_FALSE(g.Active("FadeImage"));
         EXPECT_TRUE(g.Active("DummyVacumeclener"));
         // The new note is set before the next trigger is needed, and the tick would come after
         // it.
         EXPECT_EQ(g.NoteText(), "Well Done Now Go to the Kitchen and wash Some Dishis");
         EXPECT_FALSE(g.Active("tick0"));
     },
     [](TaskGame& g) {
         g.Object("FadeImage").SetActive(true);
         g.Object("DummyVacumeclener").SetActive(false);
     }},
    {"OfficeCutSceneAssest", 3, Op::Call, &S::OfficeSit, "OfficeSitWait", nullptr,
     [](TaskGame& g) {
         EXPECT_FALSE(g.statics().OfficeSit);
         EXPECT_FALSE(g.Active("FadeImage"));
         // Mother is released before the cut scene is asked for, so she can still be walked about.
         EXPECT_FALSE(g.Kinematic("Mother"));
         // The walking figure and its controls stay: the cut scene never started.
         EXPECT_TRUE(g.Active("PlayerControl"));
         EXPECT_TRUE(g.Active("outfits"));
     },
     [](TaskGame& g) {
         g.Object("FadeImage").SetActive(true);
         g.Object("Mother").GetComponent<Rigidbody>()->SetKinematic(true);
     }},
    {"KitchenLunchCamera", 4, Op::Call, &S::LunchBaking, "LunchWait", nullptr,
     [](TaskGame& g) {
         EXPECT_FALSE(g.statics().LunchBaking);
         // The washing animation is switched on first; the camera is needed before the controls
         // go, the pot lights and Mother moves.
         EXPECT_TRUE(g.MotherBool("WashDish"));
         EXPECT_TRUE(g.Active("PlayerControl"));
         EXPECT_FALSE(g.Active("FirePot"));
         EXPECT_NEAR(Where(g, "Mother").x, 0, 1e-4);
         EXPECT_FALSE(g.Pending("LunchBakingWait"));
     },
     [](TaskGame& g) { g.Object("FirePot").SetActive(false); }},
    {"ChildDummyPick", 4, Op::Walk, nullptr, "Level5TriggerPoint3", nullptr,
     [](TaskGame& g) {
         // The stop's own calls ran: the car stays halted, the fade went a second later.
         EXPECT_TRUE(g.statics().ChildPick);
         EXPECT_TRUE(g.Kinematic("PlayerCar"));
         EXPECT_FALSE(g.Active("FadeImage"));
         EXPECT_FALSE(g.Active("tick0"));
     }},
    {"CashHand", 5, Op::Call, &S::AtmCash, "AtmCashWait", nullptr,
     [](TaskGame& g) {
         // The next trigger is armed and Mother released before the cash is shown, while the flag
         // and the note would be handled after it.
         EXPECT_TRUE(g.Active("Level4TriggerPoint5"));
         EXPECT_FALSE(g.Kinematic("Mother"));
         EXPECT_TRUE(g.statics().AtmCash);
         EXPECT_FALSE(g.Active("noteParent"));
     },
     [](TaskGame& g) {
         g.Object("Level4TriggerPoint5").SetActive(false);
         g.Object("Mother").GetComponent<Rigidbody>()->SetKinematic(true);
     }},
    {"NewCarStartPosition", 5, Op::Call, &S::CarBuy, "CarBuyWait", nullptr,
     [](TaskGame& g) {
         EXPECT_FALSE(g.statics().CarBuy);
         EXPECT_TRUE(g.Active("PlayerNewCar"));
         // The new car is shown but stays at z = -80, since the place it should be moved to is the
         // missing reference.
         EXPECT_NEAR(Where(g, "PlayerNewCar").z, -80, 1e-4);
         EXPECT_FALSE(g.Active("Mother"));
         EXPECT_FALSE(g.Active("Level4TriggerPoint6"));
         EXPECT_FALSE(g.Active("noteParent"));
     },
     [](TaskGame& g) { g.Object("PlayerNewCar").SetActive(false); }},
    {"MotherCameraView", 8, Op::Call, nullptr, "DiscussWithDoctor", nullptr,
     [](TaskGame& g) {
         // The line of talk is set before the camera view is needed, so the text has changed even
         // though the call then stops.
         EXPECT_EQ(g.handler().B, 1);
         EXPECT_EQ(g.NoteText(), "Doctor: Am Fine!");
     }},
    {"TalkButton", 5, Op::Call, nullptr, "DiscussWithManager", nullptr,
     [](TaskGame& g) {
         // The end block ran up to the button.
         EXPECT_EQ(g.handler().B, 9);
         EXPECT_EQ(g.NoteText(),
                   "Hurry Up,Reach the Atm Machine Nearly the Garage and WithDraw Cash");
         EXPECT_TRUE(g.Active("Level4TriggerPoint4"));
         EXPECT_FALSE(g.Active("MotherCameraView"));
         EXPECT_FALSE(g.Kinematic("Mother"));
     },
     [](TaskGame& g) {
         g.handler().B = 8;
         g.Object("Level4TriggerPoint4").SetActive(false);
         g.Object("Mother").GetComponent<Rigidbody>()->SetKinematic(true);
     }},
    {"CutSceneHomeWork", 6, Op::Call, &S::HomeWork, "HomeWorkWait", nullptr,
     [](TaskGame& g) {
         EXPECT_FALSE(g.statics().HomeWork);
         EXPECT_FALSE(g.Active("PlayerControl"));
         EXPECT_FALSE(g.Active("Mother"));
         EXPECT_FALSE(g.Pending("WaitCutSceneHomeWork"));  // the homework never ends
     }},
    {"MomCutSceneSleeping", 7, Op::Call, &S::MomSleep, "MomSleepWait", nullptr,
     [](TaskGame& g) {
         EXPECT_FALSE(g.statics().MomSleep);
         EXPECT_FALSE(g.Active("MotherBodyTransform"));
         // The body is hidden and Mother released before the scene is needed. The night's next
         // hand-over, normally 8 s away, is then never scheduled.
         EXPECT_FALSE(g.Kinematic("Mother"));
         EXPECT_FALSE(g.Pending("MomSleepCutScene"));
     },
     [](TaskGame& g) { g.Object("Mother").GetComponent<Rigidbody>()->SetKinematic(true); }},
    {"Level9TriggerPoint6", 8, Op::Call, &S::BackHome, "BackHomeWait", nullptr,
     [](TaskGame& g) {
         EXPECT_FALSE(g.statics().BackHome);
         EXPECT_TRUE(g.Active("DrivoCanvas"));
         EXPECT_FALSE(g.Kinematic("PlayerCar"));  // released before the way home was armed
         EXPECT_FALSE(g.Pending("TextNoteOff"));
     },
     [](TaskGame& g) { g.Object("PlayerCar").GetComponent<Rigidbody>()->SetKinematic(true); }},
    {"PlayerNewCar", 6, Op::Call, &S::PetShopOut, "PetShopOutWait", nullptr,
     [](TaskGame& g) {
         EXPECT_FALSE(g.statics().PetShopOut);
         // The park trigger is armed and the dog put away before the new car is touched, so both
         // have happened although the drive cannot begin.
         EXPECT_TRUE(g.Active("Level6TriggerPoint5"));
         EXPECT_FALSE(g.Active("PetDogPlayerHand"));
         EXPECT_FALSE(g.Pending("TextNoteOff"));
     },
     [](TaskGame& g) {
         g.Object("Level6TriggerPoint5").SetActive(false);
         g.Object("PetDogPlayerHand").SetActive(true);
     }},
    {"ChildPlayerHand", 9, Op::Call, &S::DropChildEnd, "DropChildEndWait", nullptr,
     [](TaskGame& g) {
         EXPECT_FALSE(g.statics().DropChildEnd);
         EXPECT_FALSE(g.Active("FadeImage"));
         EXPECT_FALSE(g.Active("DropChildBed"));
         EXPECT_FALSE(g.Pending("Complete"));  // the last level does not end
     },
     [](TaskGame& g) {
         g.Object("FadeImage").SetActive(true);
         g.Object("DropChildBed").SetActive(false);
     }},
};

class MissingReferenceCase : public ::testing::TestWithParam<MissingCase> {};

// References the code uses whatever the level: a scene without one does not load at all.
bool IsRequired(const std::string& field) {
    // A name that is required but absent from this list would take the ordinary path, where the
    // exception from loading fails the test.
    for (const char* required :
         {"Mother", "TotalTrashCount", "ProgressBar", "FatherExcersice", "FillBar1"}) {
        if (field == required) {
            return true;
        }
    }
    return false;
}

// Order matters in the Press and Call branches: the flag is armed, then prepare overrides the
// scene, then the operation runs. The log is read before the closing note, so the report has to
// come from the operation or the load.
TEST_P(MissingReferenceCase, StopsTheOperationNamesTheFieldAndGoesOn) {
    const MissingCase& c = GetParam();
    // Declared before either game, so it is destroyed after the game that loaded from its path.
    FixtureWithout assets(c.field);
    if (IsRequired(c.field)) {
        try {
            TaskGame game(c.levels, assets.path());
            // Reached when the constructor did not throw. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << "a scene without PlayerHandler." << c.field << " loaded";
        } catch (const SceneDataError& e) {
            // For Mother the message has to contain "PlayerHandler.Mother: missing: a required
            // reference"; other text around it does not matter.
            EXPECT_NE(std::string(e.what()).find(std::string("PlayerHandler.") + c.field +
                                                 ": missing: a required reference"),
                      std::string::npos)
                << e.what();
        }
        // For a required reference the refused load is the whole test, as there is no game left to
        // operate.
        return;
    }
    TaskGame game(c.levels, assets.path());
    switch (c.op) {
        case Op::Start:
        case Op::Frame:
            // No input is needed here: the start has run and two frames have passed, which is
            // enough for code that runs per frame to meet the missing field.
            game.Frames(2);
            break;
        case Op::Press:
            game.statics().*c.flag = true;
            // The press needs a visible button, and the TriggerSound and FadeImage rows read
            // afterwards whether it was hidden.
            game.Object("action").SetActive(true);
            if (c.prepare) {
                c.prepare(game);
            }
            game.Press();
            // Asked straight after the press. Once time has passed, a routine that was scheduled
            // and has run would look the same as one that never was.
            EXPECT_FALSE(game.Pending(c.unscheduled)) << c.unscheduled;
            // Longer than the 3 s that the steps of the school run wait after a press, so a
            // routine scheduled by mistake would have left its marks by the time of the check.
            game.Seconds(3.1);
            break;
        case Op::Walk:
            // Mother is placed at the trigger for the car's stops too. The three frames let the
            // overlap be noticed, and the seconds after them let the arrival's delayed steps run.
            game.Object("Mother").transform().SetPosition(
                game.Object(c.target).transform().position());
            game.Frames(3);
            game.Seconds(3.1);
            break;
        case Op::Call:
            if (c.flag != nullptr) {
                game.statics().*c.flag = true;
            }
            if (c.prepare) {
                c.prepare(game);
            }
            // Going through Invoke runs the routine as a delayed call, the way it is reached in
            // play, and not as a plain call from the test.
            game.handler().Invoke(c.target, 0);
            // Shorter than the delays the checks ask about, such as 4 s for TextNoteOff or 12 s
            // for DishObjectOn. A call that is not pending afterwards was therefore never
            // scheduled, not already done.
            game.Seconds(2.1);  // a sequence's wait too
            break;
    }
    // At least one report, because a field used frame after frame may be named again; the child
    // cases below expect exactly one.
    EXPECT_GE(game.CountLog(std::string("PlayerHandler.") + c.field), 1) << game.LogText();
    c.check(game);
    // Later frames and delayed calls run as usual.
    game.handler().ShowTextNote("going on");
    game.handler().Invoke("TextNoteOff", 0.5);
    // The note is due to go after 0.5 s, so 0.6 s is enough to show that a new delayed call still
    // arrives.
    game.Seconds(0.6);
    EXPECT_FALSE(game.Active("noteParent"));
}

INSTANTIATE_TEST_SUITE_P(Fields, MissingReferenceCase, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                             // The index keeps names apart where a field has several rows, such as
                             // the three for PlayerCar.
                             return std::string(info.param.field) + "_" +
                                    std::to_string(info.index);
                         });

// A child addressed by number that the scene data lacks.
struct MissingChild {
    const char* parent;  // object id, also the field
    // Zero-based, so it equals the number of children that remain: 9 leaves children 0 to 8.
    int index;           // the child the routine needs; it and those after are removed
    int levels;
    // Both conditions are needed by the shared test body, which takes a lifted fade as proof that
    // the routine began and an absent note as proof that it stopped. A routine in another order
    // does not fit this table.
    const char* routine;  // lifts the fade first, shows no note before the child's step
};

void PrintTo(const MissingChild& c, std::ostream* os) {
    *os << c.parent << " child " << c.index;
}

class MissingChildCase : public ::testing::TestWithParam<MissingChild> {};

TEST_P(MissingChildCase, StopsTheRoutineAndNamesTheFieldAndTheChild) {
    const MissingChild& c = GetParam();
    TaskGame game(c.levels);
    Transform& parent = game.Object(c.parent).transform();
    // Removal runs from the end, so no later sibling can slide into the number the routine asks
    // for. The frame after each one lets the count drop before it is read again.
    while (parent.childCount() > c.index) {
        game.process().Destroy(parent.GetChild(parent.childCount() - 1).gameObject());
        game.Frames(1);
    }
    // Put up by hand because Invoke skips the press that would normally show it; the check below
    // needs something to be lifted.
    game.Object("FadeImage").SetActive(true);
    game.handler().Invoke(c.routine, 0);
    game.Frames(1);
    // The text is built from field and number, for example "PlayerHandler.BoyBodyTransform child
    // 2", and must appear once.
    EXPECT_EQ(game.CountLog("PlayerHandler." + std::string(c.parent) + " child " +
                            std::to_string(c.index)),
              1)
        << game.LogText();
    EXPECT_FALSE(game.Active("FadeImage"));
    EXPECT_FALSE(game.Active("noteParent"));
    game.handler().ShowTextNote("going on");
    game.handler().Invoke("TextNoteOff", 0.5);
    game.Seconds(0.6);
    EXPECT_FALSE(game.Active("noteParent"));
}

// The child a routine needs can depend on the level: BoyClothChange uses child 2 at level 1 but
// child 0 at level 7, and GirlClothChange uses 2 and then 1. Parent and index together are unique
// here, which the test names rely on.
const MissingChild kChildren[] = {
    {"BoyBodyTransform", 2, 1, "BoyClothChange"},   {"BoyBodyTransform", 0, 7, "BoyClothChange"},
    {"GirlBodyTransform", 2, 1, "GirlClothChange"}, {"GirlBodyTransform", 1, 7, "GirlClothChange"},
    {"MotherBodyTransform", 9, 1, "GirlCarDrop"},   {"Mother", 2, 1, "ShopingOutWait"},
};

INSTANTIATE_TEST_SUITE_P(Children, MissingChildCase, ::testing::ValuesIn(kChildren),
                         [](const auto& info) {
                             return std::string(info.param.parent) + "_" +
                                    std::to_string(info.param.index);
                         });

// The counterpart to the Level2TriggerPoint2 row above. The same flag and press at level 7 take
// the branch that uses the Level8 triggers, so the missing field is not asked for and the step
// runs to its end.
TEST(MissingReferences, AReferenceOnlyAnotherLevelNeedsChangesNothing) {
    FixtureWithout assets("Level2TriggerPoint2");
    TaskGame game(7, assets.path());
    game.statics().BoyCloth = true;
    // Off beforehand, so that finding it active at the end means the routine armed it.
    game.Object("Level8TriggerPoint6").SetActive(false);
    game.Press();
    // The press itself puts the current trigger away and holds Mother; clearing the flag and
    // arming the next trigger are left to the delayed routine.
    EXPECT_FALSE(game.Active("Level8TriggerPoint5"));
    EXPECT_TRUE(game.Kinematic("Mother"));
    game.Seconds(3.1);
    EXPECT_FALSE(game.statics().BoyCloth);
    EXPECT_TRUE(game.Active("Level8TriggerPoint6"));
    EXPECT_EQ(game.CountLog("PlayerHandler.Level2TriggerPoint2"), 0);
}

// Guards the other tests: if the complete scene already ended calls, a report elsewhere would not
// prove anything about the removed reference. It searches for the general wording, so a fault in
// any field counts.
TEST(MissingReferences, TheFullFixtureRunsWithoutAFault) {
    for (int levels = 0; levels <= 9; ++levels) {
        // Adds the level to a failure's message, since ten games run inside one test.
        SCOPED_TRACE(levels);
        TaskGame game(levels);
        game.Frames(30);
        EXPECT_EQ(game.CountLog("that call was ended"), 0) << game.LogText();
    }
}

}  // namespace
}  // namespace fd::tasktest
