// The vehicle course finish: only "Player" colliders finish, which vehicle stops, the "Unlock"
// rule (the index itself, for 1 to 10), "chk", and 4 s later the freeze with "Secore" + 200 and
// the listener muted, once per finished entry.

#include <gtest/gtest.h>

#include <string>

#include "app/type_registration.h"
#include "level/level_complete_stunt.h"
#include "platform/media/audio_listener.h"
#include "platform/media/headless_audio_sink.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "shell/saved_progress.h"
#include "support/game_lookups.h"
#include "support/test_game.h"

namespace fd::game {
namespace {

// Runs the vehicle course scene for the tests below. The order is fixed: write the saved values,
// call Load, then use Enter and Frames. Object, finish and the helpers built on them look into the
// loaded scene, so they need Load first, while saves works before it. Each Course owns its own
// game, so nothing carries over between tests.
class Course : public test::GameLookups<Course> {
public:
    Course()
        : game_(test::FixtureAssets("cut_scenes"), app::RegisterAllTypes, app::InstallPlatform) {}
    /// Loads the course and runs its first frame.
    void Load() {
        process().scenes().LoadNow("StuntFinish");
        Frames(1);
    }
    Process& process() { return game_.process(); }
    // Built afresh over the game's preferences on each call. Values live in the preferences and
    // not in this object, so what is set through one temporary is read back through the next.
    SavedProgress saves() { return SavedProgress(process().prefs()); }
    void Frames(int n) { game_.RunFrames(n); }
    /// The scene's root object `name`.
    SceneObject& Object(const std::string& name) { return ObjectAt("/" + name); }
    Level_CompleteStunt& finish() { return *Object("Finish").GetComponent<Level_CompleteStunt>(); }
    /// `body` enters the finish; the report arrives in the next frame, which this runs.
    void Enter(const std::string& body) {
        // Queues the contact directly instead of driving a body into the trigger, so the result
        // does not depend on physics movement. The first argument marks it as an entry.
        PhysicsWorld::Of(process())->QueueTriggerReport(true,
                                                        *Object("Finish").GetComponent<Collider>(),
                                                        *Object(body).GetComponent<Collider>());
        Frames(1);
    }
    // A vehicle counts as stopped here when its rigidbody has become kinematic.
    bool Kinematic(const std::string& car) {
        return Object(car).GetComponent<Rigidbody>()->isKinematic();
    }
    int Sounds() {
        // The cast is to a reference, so it throws std::bad_cast if the game was set up with
        // another kind of sink, rather than giving a wrong count.
        return dynamic_cast<HeadlessAudioSink&>(AudioListener::Of(process()).sink())
            .Count("collect");
    }

private:
    test::TestGame game_;
};

// The finish has two stages. On entry the vehicle stops, "Unlock" is written, and the effect and
// sound start. After 4 s of game time the score goes from 50 to 250, the listener is muted, the
// panel appears and time stops.
TEST(Level_CompleteStunt, APlayerEnteringFinishesAndFreezesFourSecondsLater) {
    Course course;
    course.saves().SetLevels(3);
    course.saves().SetSecore(50);
    course.Load();
    course.Enter("Car0");
    EXPECT_TRUE(course.Kinematic("Car0"));
    EXPECT_FALSE(course.Kinematic("Car1"));
    EXPECT_EQ(course.finish().a, 3);
    EXPECT_EQ(course.saves().Unlock(), 3) << "the index itself, not the next one";
    EXPECT_TRUE(course.process().log().Contains("a = 3"));
    EXPECT_TRUE(course.Object("Effect").activeSelf());
    EXPECT_EQ(course.Sounds(), 1);

    // At 60 frames a second, 4 s are 240 frames counted from the one Enter ran. After 239 of them
    // nothing of the second stage may have happened; the next frame brings all of it.
    course.Frames(239);  // 4 s less one frame
    EXPECT_FLOAT_EQ(course.process().time().timeScale(), 1);
    EXPECT_FALSE(course.Object("CompletePanel").activeSelf());
    EXPECT_EQ(course.saves().Secore(), 50);
    EXPECT_FLOAT_EQ(AudioListener::Of(course.process()).volume(), 1);

    course.Frames(1);
    EXPECT_FLOAT_EQ(course.process().time().timeScale(), 0);
    EXPECT_EQ(course.saves().Secore(), 250);
    EXPECT_FLOAT_EQ(AudioListener::Of(course.process()).volume(), 0);
    EXPECT_TRUE(course.Object("CompletePanel").activeSelf());
}

// A stored index outside 0 to 9 plays the nearest level.
TEST(Level_CompleteStunt, WritesUnlockOnlyForIndexOneToTen) {
    struct Case {
        int levels;
        int index;   // the level played
        int unlock;  // "Unlock" after the finish; it held 7 before
    };
    // The value written is the level played, not the number stored: 10 and 11 both play level 9
    // and write 9. Index 0 writes nothing, so 0 and -1 leave the earlier 7 in place.
    const Case cases[] = {{0, 0, 7}, {1, 1, 1}, {9, 9, 9}, {10, 9, 9}, {11, 9, 9}, {-1, 0, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels);
        Course course;
        course.saves().SetLevels(c.levels);
        // 7 is not a result of any writing case, so finding it afterwards means that no write took
        // place.
        course.saves().SetUnlock(7);
        course.Load();
        course.Enter("Car0");
        EXPECT_EQ(course.saves().Unlock(), c.unlock);
        EXPECT_TRUE(course.process().log().Contains("a = " + std::to_string(c.index)));
        EXPECT_TRUE(course.Object("Effect").activeSelf()) << "the finish runs whatever the index";
    }
}

TEST(Level_CompleteStunt, AColliderOfAnotherTagDoesNothing) {
    Course course;
    course.saves().SetLevels(2);
    course.Load();
    course.Enter("Walker");
    // 300 frames are 5 s, past the 4 s wait, so a finish wrongly started by this collider would
    // have shown its panel by now.
    course.Frames(300);
    EXPECT_FALSE(course.Kinematic("Car0"));
    EXPECT_EQ(course.saves().Unlock(), 0);
    EXPECT_FALSE(course.Object("Effect").activeSelf());
    EXPECT_FALSE(course.Object("CompletePanel").activeSelf());
    EXPECT_EQ(course.saves().Secore(), 0);
    EXPECT_FLOAT_EQ(course.process().time().timeScale(), 1);
}

// "chk" is looked at only after the vehicle has stopped and "Unlock" is written. It holds back the
// effect and the sound, and with them the whole delayed stage: score, panel, freeze and mute.
TEST(Level_CompleteStunt, WithChkSetItStopsAndUnlocksButShowsNothing) {
    Course course;
    course.saves().SetLevels(4);
    course.saves().SetChk(1);
    course.Load();
    course.Enter("Car0");
    course.Frames(300);
    EXPECT_TRUE(course.Kinematic("Car0"));
    EXPECT_EQ(course.saves().Unlock(), 4);
    EXPECT_FALSE(course.Object("Effect").activeSelf());
    EXPECT_EQ(course.Sounds(), 0);
    EXPECT_FALSE(course.Object("CompletePanel").activeSelf());
    EXPECT_EQ(course.saves().Secore(), 0);
    EXPECT_FLOAT_EQ(course.process().time().timeScale(), 1);
    EXPECT_FLOAT_EQ(AudioListener::Of(course.process()).volume(), 1);
}

// A second entry during the first one's wait is not ignored: it plays the sound again and adds its
// own 200.
TEST(Level_CompleteStunt, EachEntryFinishesOnItsOwn) {
    Course course;
    course.saves().SetLevels(1);
    course.Load();
    course.Enter("Car0");
    course.Frames(60);
    course.Enter("Car0");
    // 60 frames, the one inside Enter and these 179 make 240, the end of the first wait. The
    // second finish has then waited 179 frames and still needs 61.
    course.Frames(179);  // the first finish ends 240 frames after it began
    EXPECT_EQ(course.saves().Secore(), 200);
    // Frozen now; each finish's wait counts game time, so the second needs the clock running.
    course.process().time().SetTimeScale(1);
    course.Frames(61);
    EXPECT_EQ(course.saves().Secore(), 400);
    EXPECT_EQ(course.Sounds(), 2);
}

TEST(Level_CompleteStunt, StartPicksTheSavedCarAndRunsTimeAtScaleOne) {
    Course course;
    course.saves().SetSelectedCar(1);
    course.Load();
    // start is called by hand with time frozen, so the scale of 1 checked below can only come from
    // start itself.
    course.process().time().SetTimeScale(0);
    course.finish().start();
    EXPECT_EQ(course.finish().SlectedCarIndex, 1);
    EXPECT_FLOAT_EQ(course.process().time().timeScale(), 1);
    course.Enter("Car1");
    EXPECT_TRUE(course.Kinematic("Car1"));
    EXPECT_FALSE(course.Kinematic("Car0"));
}

// The vehicle to stop is found through the saved car index, not through the collider that came in.
// Index 5 has no vehicle, so even a valid entry by Car0 has no effect: neither "Unlock" nor the
// effect and panel are touched.
TEST(Level_CompleteStunt, NoVehicleAtTheChosenIndexLeavesTheFinishUndone) {
    Course course;
    course.saves().SetLevels(2);
    course.saves().SetSelectedCar(5);
    course.Load();
    course.finish().start();
    course.Enter("Car0");
    course.Frames(300);
    EXPECT_FALSE(course.Kinematic("Car0"));
    EXPECT_EQ(course.saves().Unlock(), 0);
    EXPECT_FALSE(course.Object("Effect").activeSelf());
    EXPECT_FALSE(course.Object("CompletePanel").activeSelf());
}

}  // namespace
}  // namespace fd::game
