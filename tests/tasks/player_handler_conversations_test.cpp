// The three conversations through their talk buttons: press k shows line k with the camera at
// viewpoint 0 for odd lines and 1 for even ones, the press after the last line runs the end
// block, and any later press runs it again. The lines are the game's texts, blanks included.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <ostream>

#include <gtest/gtest.h>

#include "platform/core/transform.h"
#include "tasks/player_handler_test_game.h"

namespace fd::tasktest {
namespace {

// One conversation as data for both parameterized tests: how to press it, the texts it must show
// and the scene state its end block must leave. Open reads on, off and motherBools to prepare the
// scene and ExpectEnded reads them again to check it, so one table row drives both sides.
struct TalkCase {
    const char* name;
    int levels;
    const char* method;
    const char* button;
    // A pointer to member, so that a test can shorten this talk's own viewpoint list on the live
    // handler. It must name the same list as viewsField, whose text is searched for in the log.
    std::vector<ObjectRef> game::PlayerHandler::*views;
    // Scene object names of viewpoints 0 and 1, in that order; Open moves these objects and AtView
    // expects the camera at them.
    std::pair<const char*, const char*> viewIds;
    const char* viewsField;
    std::vector<std::string> lines;
    const char* endNote;
    const char* next;              // the next step's trigger, armed by the end block
    std::vector<std::string> on;   // inactive before, active after the end block
    std::vector<std::string> off;  // active before, inactive after
    std::vector<std::pair<std::string, bool>> motherBools = {};  // the opposite before
    // Index of the one tick object the end block must switch on. The default -1 matches no index,
    // so all three must then stay inactive.
    int tick = -1;
};

// GoogleTest finds this overload through the namespace of TalkCase and prints the short name in
// failure messages instead of the raw bytes of the struct.
void PrintTo(const TalkCase& c, std::ostream* os) {
    *os << c.name;
}

// TheCounterIsSharedAndNeverReset picks rows by position, 0 for the manager and 2 for the doctor,
// so a new row belongs at the end.
const TalkCase kTalks[] = {
    {.name = "Manager",
     .levels = 5,
     .method = "DiscussWithManager",
     .button = "TalkButton",
     .views = &game::PlayerHandler::CameraViewPosition,
     .viewIds = {"CameraViewPosition0", "CameraViewPosition1"},
     .viewsField = "PlayerHandler.CameraViewPosition",
     .lines = {"Manager: Am Fine! Sir.",
               "Father: OK! Now Tell me the Specificaion of Car If You Have Latest Modal",
               " Manager: Sure,Mam We have 3 New Car With Better Quality But I Recomend You Buy "
               "Honda its Amazing",
               "Father: Are You Sure! What Price of this Car",
               "Manager: Yes mam, Mam actullay last weaks we start Discount Offer now, we sell "
               "this car for 20% Discount",
               "Father: Oh, Nice Now am Purchased this car Tell me Total Acatual Amount Of this "
               "car",
               "Manager: Mam Only 2000$",
               "Father: Thanks for your feedback now am WithDraw Cash from Atm"},
     .endNote = "Hurry Up,Reach the Atm Machine Nearly the Garage and WithDraw Cash",
     .next = "Level4TriggerPoint4",
     .on = {"PlayerCamera", "PlayerControl", "Level4FootSetp3", "Level4TriggerPoint4"},
     .off = {"MotherCameraView", "TalkButton"}},
    {.name = "PetShop",
     .levels = 6,
     .method = "DiscussWithPetShoper",
     .button = "TalkPetShopButton",
     .views = &game::PlayerHandler::CameraViewPositionShop,
     .viewIds = {"CameraViewPositionShop0", "CameraViewPositionShop1"},
     .viewsField = "PlayerHandler.CameraViewPositionShop",
     .lines = {"ShopKipper: Am Fine! Sir.",
               "Father: OK! I Want to buy a Dog So What Type of Dod You have!",
               " ShopKipper: Sure,Sir We have Many Animal Like PetDog, LittleCattle With "
               "Better,But I Recomend You Buy German Shaperd its Amazing",
               " Father: Are You Sure! What Price of this Dog",
               "ShopKipper: Yes Sir, Mam actullay we sell this Dog for 25% Discount becasue you "
               "are my valueable Customer",
               "Father: Oh, Nice Tell me Total Amount ", "ShopKipper: Sir Only 200$",
               "Father: Thanks for your feedback"},
     .endNote = "Oh So nice Hurry Up,Reach the Car",
     .next = "Level6TriggerPoint4",
     .on = {"PlayerCamera", "PlayerControl", "Level6FootSetp3", "Level6TriggerPoint4",
            "PetDogPlayerHand"},
     .off = {"MotherCameraView", "TalkPetShopButton"},
     .motherBools = {{"PickDish", true}}},
    {.name = "Doctor",
     .levels = 8,
     .method = "DiscussWithDoctor",
     .button = "TalkButtonDoctor",
     .views = &game::PlayerHandler::CameraViewHospital,
     .viewIds = {"CameraViewHospital0", "CameraViewHospital1"},
     .viewsField = "PlayerHandler.CameraViewHospital",
     .lines = {"Doctor: Am Fine!",
               "Father: nice! I Want to discuss my child health he is feel pain in stomach in "
               "the morning",
               " Father: okay last night what food he eat? ",
               " Father: Sir he eat last night with butter cake with cold drink",
               "Doctor: Ok mam, i wrote a some medience for recovery and feel better after he "
               "take the mediciene",
               "Father: Thanks Doctor nice to meet you"},
     .endNote = "Reach the Car and Back to home",
     .next = "Level9TriggerPoint5",
     .on = {"PlayerCamera", "PlayerControl", "Level9FootSetp4", "Level9TriggerPoint5",
            "ChildPlayerHand", "MotherBodyTransform", "TaskInstructionPenal"},
     .off = {"MotherCameraView", "TalkButtonDoctor", "HospitalDummyChild"},
     .tick = 1},
};

// The two viewpoints differ clearly in both position and turn, so AtView cannot take one for the
// other. Open writes these values into the scene, and AtView compares with the constants rather
// than reading the objects back.
constexpr Vec3 kViewAt[] = {{4, 2, -3}, {-6, 1.5f, 8}};
constexpr Vec3 kViewTurn[] = {{10, 30, 0}, {0, -120, 5}};

/// The conversation as its opening left it, viewpoints placed apart.
void Open(TaskGame& g, const TalkCase& c) {
    const char* views[] = {c.viewIds.first, c.viewIds.second};
    for (int v = 0; v < 2; ++v) {
        g.Object(views[v]).transform().SetPosition(kViewAt[v]);
        g.Object(views[v]).transform().SetEulerAngles(kViewTurn[v]);
    }
    // Start from the reverse of the expected end state. An object that already had its final state
    // would let ExpectEnded pass even if the end block never touched it.
    for (const auto& id : c.on) {
        g.Object(id).SetActive(false);
    }
    // This also shows the talk button and the conversation camera, which the presses that follow
    // depend on.
    for (const auto& id : c.off) {
        g.Object(id).SetActive(true);
    }
    // Each flag starts negated: PickDish, expected true after the pet shop talk, is set to false
    // here.
    for (const auto& [name, value] : c.motherBools) {
        g.Object("Mother").GetComponent<Animator>()->SetBool(name, !value);
    }
    for (const char* id : {"tick0", "tick1", "tick2"}) {
        g.Object(id).SetActive(false);
    }
    // Hold the character, so that the release checked in ExpectEnded has to come from the end
    // block.
    g.Object("Mother").GetComponent<Rigidbody>()->SetKinematic(true);
    g.handler().ShowTextNote("greeting");
}

/// True when the conversation camera stands at viewpoint `v`, turned as it is.
::testing::AssertionResult AtView(TaskGame& g, int v) {
    const Transform& camera = g.Object("MotherCameraView").transform();
    const Vec3 p = camera.position();
    const Quat q = camera.rotation();
    const Quat want = Quat::FromEuler(kViewTurn[v]);
    // A quaternion and its negative describe the same turn, hence the absolute value. The dot
    // product is the cosine of half the angle between the two turns, so the limit 1 - 1e-5 allows
    // roughly half a degree.
    const float dot = std::abs(q.x * want.x + q.y * want.y + q.z * want.z + q.w * want.w);
    if (std::abs(p.x - kViewAt[v].x) > 1e-3 || std::abs(p.y - kViewAt[v].y) > 1e-3 ||
        std::abs(p.z - kViewAt[v].z) > 1e-3 || dot < 1 - 1e-5) {
        return ::testing::AssertionFailure()
               << "camera at (" << p.x << ", " << p.y << ", " << p.z << "), not at viewpoint " << v;
    }
    return ::testing::AssertionSuccess();
}

// Checks everything the end block changes, against the state that Open had reversed. The camera
// position is left to the caller.
void ExpectEnded(TaskGame& g, const TalkCase& c) {
    EXPECT_EQ(g.NoteText(), c.endNote);
    EXPECT_TRUE(g.Active("noteParent"));
    for (const auto& id : c.on) {
        EXPECT_TRUE(g.Active(id)) << id;
    }
    for (const auto& id : c.off) {
        EXPECT_FALSE(g.Active(id)) << id;
    }
    for (const auto& [name, value] : c.motherBools) {
        EXPECT_EQ(g.MotherBool(name), value) << name;
    }
    EXPECT_FALSE(g.Kinematic("Mother"));
    for (int i = 0; i < 3; ++i) {
        // For the doctor, tick is 1: tick1 must be active, tick0 and tick2 inactive.
        EXPECT_EQ(g.Active("tick" + std::to_string(i)), i == c.tick) << "task line " << i;
    }
}

// Carries no state of its own; each TEST_P below runs once per row of kTalks with a fresh
// TaskGame.
class Conversation : public ::testing::TestWithParam<TalkCase> {};

TEST_P(Conversation, ALinePerPressThenTheEndBlockEveryPressAfter) {
    const TalkCase& c = GetParam();
    TaskGame g(c.levels);
    Open(g, c);
    const int n = static_cast<int>(c.lines.size());
    for (int k = 1; k <= n; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(g.Click(c.button));
        // The handler's counter equals the number of presses so far, which is what selects the
        // line.
        EXPECT_EQ(g.handler().B, k);
        EXPECT_EQ(g.NoteText(), c.lines[static_cast<size_t>(k - 1)]);
        EXPECT_TRUE(AtView(g, k % 2 == 1 ? 0 : 1));
        EXPECT_TRUE(g.Active("MotherCameraView"));
        EXPECT_TRUE(g.Kinematic("Mother"));
        EXPECT_FALSE(g.Active(c.next)) << "the next step is armed only at the end";
        // The frame passes only after the checks, so the click itself must have shown the line and
        // moved the camera.
        g.Frames(1);
    }
    // Press n + 1 has no line left and runs the end block; with the manager's eight lines this is
    // press 9.
    ASSERT_TRUE(g.Click(c.button));
    EXPECT_EQ(g.handler().B, n + 1);
    ExpectEnded(g, c);
    // The end block must not move the camera. Every talk in the table has an even number of lines,
    // so this is viewpoint 1 for now, but the expression also covers an odd count.
    EXPECT_TRUE(AtView(g, n % 2 == 1 ? 0 : 1)) << "the camera was last moved by line N";
    EXPECT_FALSE(g.Click(c.button)) << "the talk button is gone";

    // A later call (the button shown again) runs the end block once more.
    g.Frames(1);
    // Undo the end state, so that the second run has to produce it again. Open leaves the counter
    // alone, which is why n + 2 is expected below.
    Open(g, c);
    // Call the method by name, without the button; the frame after it lets the scheduled call run.
    g.handler().Invoke(c.method, 0);
    g.Frames(1);
    EXPECT_EQ(g.handler().B, n + 2);
    ExpectEnded(g, c);
    EXPECT_EQ(g.Faults(), 0) << g.LogText();
}

// Shows how far a failing press gets: the text is set before the viewpoint is looked up, so the
// note changes while the camera stays, and the fault is logged without stopping the game.
TEST_P(Conversation, AViewpointListWithOneEntryStopsAtTheMissingEntry) {
    const TalkCase& c = GetParam();
    TaskGame g(c.levels);
    Open(g, c);
    (g.handler().*c.views).pop_back();
    ASSERT_TRUE(g.Click(c.button));
    EXPECT_EQ(g.NoteText(), c.lines[0]);
    EXPECT_TRUE(AtView(g, 0));
    EXPECT_EQ(g.Faults(), 0);
    // Line 2 wants viewpoint 1: its text stays, the camera does not move, the press ends.
    ASSERT_TRUE(g.Click(c.button));
    EXPECT_EQ(g.NoteText(), c.lines[1]);
    EXPECT_TRUE(AtView(g, 0));
    EXPECT_GE(g.CountLog(c.viewsField), 1) << g.LogText();
    // Exactly one fault so far, from press 2; the count is not checked again after the later
    // presses.
    EXPECT_EQ(g.Faults(), 1);
    // Every later press stops at the same line, even past the end.
    for (int k = 3; k <= static_cast<int>(c.lines.size()) + 2; ++k) {
        ASSERT_TRUE(g.Click(c.button));
    }
    EXPECT_EQ(g.NoteText(), c.lines[1]);
    EXPECT_TRUE(g.Active(c.button));
    EXPECT_TRUE(g.Kinematic("Mother"));
    EXPECT_FALSE(g.Active(c.next));
    // The game goes on.
    g.handler().Invoke("TextNoteOff", 0.5);
    // Slightly longer than the 0.5 s delay, so the call is due; the hidden note proves that
    // delayed calls still run after the faults.
    g.Seconds(0.6);
    EXPECT_FALSE(g.Active("noteParent"));
}

// The row's name becomes the suffix of the test name, so it must be unique and made of letters,
// digits or underscores only.
INSTANTIATE_TEST_SUITE_P(Scripts, Conversation, ::testing::ValuesIn(kTalks),
                         [](const auto& info) { return std::string(info.param.name); });

// The counter is shared by the three talks: a second talk in the same scene starts where the
// first stopped.
TEST(Conversations, TheCounterIsSharedAndNeverReset) {
    TaskGame g(5);
    Open(g, kTalks[0]);
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(g.Click("TalkButton"));
    }
    // Prepares the doctor's talk in the same game, leaving the counter at 3 from the manager's
    // presses.
    Open(g, kTalks[2]);
    ASSERT_TRUE(g.Click("TalkButtonDoctor"));
    // The fourth press overall shows the doctor's fourth line, index 3, and as an even line it
    // uses viewpoint 1. A counter that was reset would give 1 and the first line.
    EXPECT_EQ(g.handler().B, 4);
    EXPECT_EQ(g.NoteText(), kTalks[2].lines[3]);
    EXPECT_TRUE(AtView(g, 1));
    EXPECT_EQ(g.Faults(), 0) << g.LogText();
}

}  // namespace
}  // namespace fd::tasktest
