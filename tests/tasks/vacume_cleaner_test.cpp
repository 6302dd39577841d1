// The hand-held vacuum cleaner: each piece tagged "Wasteted" that enters its trigger is
// swallowed and counted, anything else is left alone, and the task ends once, with the
// eleventh piece, its end handed to the player's behaviour 3 s later.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/type_registration.h"
#include "platform/core/process.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/media/animator.h"
#include "platform/media/headless_audio_sink.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/text.h"
#include "support/game_lookups.h"
#include "support/test_game.h"
#include "tasks/player_handler.h"
#include "tasks/vacume_cleaner.h"

namespace fd::game {
namespace {

// The companions fixture, one frame run.
class Room : public test::GameLookups<Room> {
public:
    // `game_` is the sole data member and is built before this body runs, so the process that
    // Load() uses already exists.
    Room()
        : game_(test::FixtureAssets("task_companions"), app::RegisterAllTypes,
                app::InstallPlatform) {
        Load();
    }
    // Also called in the middle of a test to load the scene again in the same process. Each load
    // is followed by one frame before a test reads or touches anything.
    void Load() {
        process().scenes().LoadNow("Companions");
        game_.RunFrames(1);
    }
    Process& process() { return game_.process(); }
    void Frames(int n) { game_.RunFrames(n); }
    // Returns a pointer, so a test can ask whether a piece is gone: a swallowed piece gives
    // nullptr. Object() yields a reference and suits only objects that must exist.
    SceneObject* Find(const std::string& id) {
        return process().scenes().activeScene().FindById(id);
    }
    // Looked up afresh on each call, as player() is, so after Load() it gives the component of the
    // new scene. A reference kept from before a reload must not be used.
    VacumeCleaner& cleaner() { return *Object("Vacume").GetComponent<VacumeCleaner>(); }
    PlayerHandler& player() { return *Object("Mother").GetComponent<PlayerHandler>(); }
    /// Object `id` touches the cleaner's trigger; the report goes out in the next frame.
    void Touch(const std::string& id) {
        // Queues the contact by hand, so the objects need not overlap or move. Nothing is counted
        // until a frame runs. Both objects must have a Collider, since the results are
        // dereferenced unchecked.
        PhysicsWorld::Of(process())->QueueTriggerReport(
            true, *Object("Vacume").GetComponent<Collider>(), *Object(id).GetComponent<Collider>());
    }
    /// Garbage piece `i` touches the cleaner, and a frame runs.
    void Collect(int i) {
        // Pieces are numbered from 0, so the eleventh is `garbage10`. A piece can be collected
        // only once per load, because it is gone afterwards.
        Touch("garbage" + std::to_string(i));
        Frames(1);
    }
    int Sounds() { return HeadlessAudioSink::Of(process())->Count("collect"); }
    std::string Counter() { return Object("TotalTrashCount").GetComponent<Text>()->text(); }

private:
    test::TestGame game_;
};

TEST(VacumeCleaner, CountsEachPieceAndEndsWithTheEleventh) {
    struct Step {
        int pieces;  // collected so far
        bool ends;   // the task's end is under way
    };
    // The rows sit on both sides of the limit: 10 pieces do not end the task, 11 do, and a twelfth
    // is still counted without ending it again.
    const Step steps[] = {{1, false}, {2, false}, {9, false}, {10, false}, {11, true}, {12, true}};
    Room room;
    ASSERT_EQ(room.cleaner().ValueCheck, 0);
    ASSERT_EQ(room.player().GarbageValue, 0);
    int collected = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.pieces) + " pieces");
        // `collected` carries over between rows, so each row adds only the difference: going from
        // 2 to 9 collects `garbage2` to `garbage8`.
        while (collected < s.pieces) {
            room.Collect(collected++);
        }
        EXPECT_EQ(room.player().GarbageValue, s.pieces);
        // ValueCheck trails GarbageValue by one: after the eleventh piece it is 10 while the
        // player's count is 11.
        EXPECT_EQ(room.cleaner().ValueCheck, s.pieces - 1) << "the count before the last piece";
        EXPECT_EQ(room.Counter(), std::to_string(s.pieces));
        EXPECT_EQ(room.Sounds(), s.pieces);
        for (int i = 0; i < s.pieces; ++i) {
            EXPECT_EQ(room.Find("garbage" + std::to_string(i)), nullptr) << "piece " << i;
        }
        // The last row has taken `garbage0` to `garbage11`, so no next piece is looked for there.
        if (s.pieces < 12) {
            EXPECT_NE(room.Find("garbage" + std::to_string(s.pieces)), nullptr) << "the next one";
        }
        // The log count adds up over the whole run, so 1 in the row of 12 shows that the twelfth
        // piece did not log the end again.
        EXPECT_EQ(room.CountLog("Garbage is Done"), s.ends ? 1 : 0);
        EXPECT_EQ(room.Object("FadeImage").activeSelf(), s.ends);
        // Still waiting in the row of 12, as just one frame has run since the eleventh piece and
        // the delay is 3 s.
        EXPECT_EQ(room.cleaner().IsInvoking("GarbageDone"), s.ends);
    }
}

TEST(VacumeCleaner, TheEndIsHandedOver3SecondsAfterTheEleventhPiece) {
    Room room;
    for (int i = 0; i < 11; ++i) {
        room.Collect(i);
    }
    EXPECT_EQ(room.Counter(), "11");
    // The eleventh piece's own frame schedules the call. At 60 frames a second 3 s is 180 frames,
    // so the call still waits after 179 and runs in the next one.
    room.Frames(179);
    EXPECT_TRUE(room.cleaner().IsInvoking("GarbageDone"));
    room.Frames(1);
    EXPECT_FALSE(room.cleaner().IsInvoking("GarbageDone")) << "3 s after the eleventh piece";
    // The player's behaviour puts the cleaner back.
    EXPECT_FALSE(room.Object("FadeImage").activeSelf());
    EXPECT_FALSE(room.Object("Vacume").activeSelf());
    EXPECT_TRUE(room.Object("DummyVacume").activeSelf());
    EXPECT_FALSE(room.Object("Mother").GetComponent<Animator>()->GetBool("Vacume"));
    EXPECT_EQ(room.CountLog("PlayerHandler.GarbageCollect is not registered"), 0);
    // Ten more seconds, enough for a repeated end to show up in the log.
    room.Frames(600);
    EXPECT_EQ(room.CountLog("Garbage is Done"), 1) << "the task ends once";
}

TEST(VacumeCleaner, OtherTagsAreLeftAlone) {
    for (const char* id : {"dust", "sock"}) {
        SCOPED_TRACE(id);
        // A new room for each object, so a count left by the first cannot hide or mimic one from
        // the second.
        Room room;
        room.Touch(id);
        room.Frames(1);
        EXPECT_NE(room.Find(id), nullptr);
        EXPECT_EQ(room.player().GarbageValue, 0);
        EXPECT_EQ(room.cleaner().ValueCheck, 0);
        EXPECT_EQ(room.Sounds(), 0);
    }
}

TEST(VacumeCleaner, TheCountStartsAtZeroInEverySceneLoad) {
    Room room;
    for (int i = 0; i < 5; ++i) {
        room.Collect(i);
    }
    // Five pieces before the reload and ten after make 15, so a count that survived the load would
    // pass eleven and log the end below.
    room.Load();
    EXPECT_EQ(room.player().GarbageValue, 0);
    EXPECT_EQ(room.cleaner().ValueCheck, 0);
    for (int i = 0; i < 10; ++i) {
        room.Collect(i);
    }
    EXPECT_EQ(room.CountLog("Garbage is Done"), 0) << "ten pieces of this load do not end it";
    room.Collect(10);
    EXPECT_EQ(room.CountLog("Garbage is Done"), 1);
}

TEST(VacumeCleaner, AMissingSoundIsReportedAfterThePieceIsCounted) {
    Room room;
    // Cleared after the scene has loaded, so just the sound is missing and the rest of the cleaner
    // is set up as usual.
    room.cleaner().VacumeCollectSound = nullptr;
    room.Collect(0);
    EXPECT_EQ(room.player().GarbageValue, 1);
    EXPECT_EQ(room.Find("garbage0"), nullptr);
    EXPECT_EQ(room.Sounds(), 0);
    // At least one report, as the exact number is not part of what is checked.
    EXPECT_GE(room.CountLog("VacumeCleaner.VacumeCollectSound"), 1);
    room.Collect(1);
    EXPECT_EQ(room.player().GarbageValue, 2) << "the next piece still counts";
}

TEST(VacumeCleaner, SweepingTheRoomSwallowsOnlyTheGarbage) {
    Room room;
    // Over each piece along z = 10 in turn, through the physics world's own overlaps.
    for (int x = 0; x <= 26; x += 2) {
        // Fourteen stops, x = 0 to 26. Contacts come from real overlaps here, not from Touch(), so
        // this also covers the colliders and the trigger. The two frames at each stop give an
        // overlap time to be found and reported before the cleaner moves on.
        room.Object("Vacume").transform().SetPosition({static_cast<float>(x), 0, 10});
        room.Frames(2);
    }
    EXPECT_EQ(room.player().GarbageValue, 12);
    EXPECT_EQ(room.Counter(), "12");
    EXPECT_EQ(room.Sounds(), 12);
    EXPECT_NE(room.Find("dust"), nullptr);
    EXPECT_NE(room.Find("sock"), nullptr);
    EXPECT_EQ(room.CountLog("Garbage is Done"), 1);
}

}  // namespace
}  // namespace fd::game
