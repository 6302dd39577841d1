// The scene manager: asynchronous and synchronous loads, bad loads, what survives a scene
// change, autoloads and finding objects by tag.

#include <memory>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "platform/core/scene_data_error.h"

namespace fd::test {
namespace {

using Lines = std::vector<std::string>;

// Starts each scene manager test with "Basic" loaded and no frame run yet. The tests queue work on
// a probe hook such as "A.Update", run frames by hand, and then read the journal of hook calls,
// the log and the active scene. A load asked for between frames is therefore told apart from one
// asked for in the middle of a frame.
class CoreSceneManager : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Load("Basic");
    }
    // Goes through process() on each call, so it reaches the new scene manager after
    // RestartProcess().
    SceneManager& scenes() { return process().scenes(); }
};

struct AsyncCase {
    const char* name;
    int heldFrames;  // frames run with activation held back after the scene is ready
};

// googletest finds this by argument lookup and prints the name in failure output where it would
// otherwise dump the raw bytes of the struct.
void PrintTo(const AsyncCase& c, std::ostream* os) {
    *os << c.name;
}

class CoreSceneManagerAsync : public CoreSceneManager,
                              public ::testing::WithParamInterface<AsyncCase> {};

TEST_P(CoreSceneManagerAsync, ProgressGoesToNinetyThenToOneWhenActivationIsAllowed) {
    const int held = GetParam().heldFrames;
    std::shared_ptr<AsyncSceneLoad> op;
    // The load is asked for inside frame 1. The handle goes to a local captured by reference,
    // because the test follows it after the hook has returned.
    Once("A.Update", [&](Probe& p) {
        op = p.process().scenes().LoadSceneAsync("Second");
        // With heldFrames 0 activation is allowed from the start, yet the checks after frame 1
        // still expect 0.9 and the old scene: activation takes a frame of its own.
        op->allowSceneActivation = held == 0;
        p.Journal(op->progress == 0 ? "progress 0" : "progress not 0");
    });
    RunFrames(1);
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(CountJournal("A.progress 0"), 1);
    // Built and checked at the end of the asking frame.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(scenes().activeScene().name(), "Basic");
    // Each held frame must leave the handle at 0.9 and not done; time passing alone does not
    // activate the scene.
    for (int i = 0; i < held; ++i) {
        RunFrames(1);
        EXPECT_FLOAT_EQ(op->progress, 0.9f);
        EXPECT_FALSE(op->isDone);
    }
    // A scene that is ready but held has not been woken: its Awake belongs to the activation.
    EXPECT_EQ(CountJournal("S.Awake"), 0);
    op->allowSceneActivation = true;
    RunFrames(1);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_TRUE(op->isDone);
    EXPECT_FALSE(op->failed);
    EXPECT_EQ(scenes().activeScene().name(), "Second");
    // One asking frame, the held frames and one activating frame: 2 + 0 = frame 2 for "Allowed", 2
    // + 5 = frame 7 for "HeldFiveFrames". The old scene is destroyed in that same frame.
    EXPECT_EQ(FrameOf("S.Awake"), 2 + held);
    EXPECT_EQ(FrameOf("A.OnDestroy"), 2 + held);
    EXPECT_EQ(CountJournal("A.Update"), 2 + held);  // the old scene ran until the change
}

INSTANTIATE_TEST_SUITE_P(CoreHolds, CoreSceneManagerAsync,
                         ::testing::Values(AsyncCase{"Allowed", 0}, AsyncCase{"HeldFiveFrames", 5}),
                         [](const ::testing::TestParamInfo<AsyncCase>& info) {
                             return std::string(info.param.name);
                         });

struct LoadCase {
    const char* name;
    // Called from within B's Update, so the request arrives while the old scene is still in the
    // middle of its frame.
    std::function<void(SceneManager&)> load;
};

void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

class CoreSceneManagerLoad : public CoreSceneManager,
                             public ::testing::WithParamInterface<LoadCase> {};

// A synchronous load still waits for the end of the frame: C and D get their Update and all four
// probes their LateUpdate before the change. The handle-free form needs no second frame, unlike
// the async one.
TEST_P(CoreSceneManagerLoad, ReplacesTheSceneAtTheEndOfTheFrame) {
    Once("B.Update", [](Probe& p) { GetParam().load(p.process().scenes()); });
    RunFrames(1);
    EXPECT_EQ(scenes().activeScene().name(), "Second");
    EXPECT_EQ(scenes().activeScene().buildIndex(), 1);
    // The old scene's hooks run at the change, after the frame's LateUpdate; then the new wakes.
    Lines tail = JournalOfFrame(1);
    // Three hooks for each of four probes make the 12 lines dropped here; what is left is the
    // scene change alone.
    tail.erase(tail.begin(), tail.begin() + 12);  // Start, Update, LateUpdate of A, B, C, D
    // The old roots go one after another. Within a root the whole tree is disabled before it is
    // destroyed, parent first, hence both OnDisable lines of A and B before their OnDestroy lines.
    EXPECT_EQ(tail,
              (Lines{"A.OnDisable", "B.OnDisable", "A.OnDestroy", "B.OnDestroy", "C.OnDisable",
                     "C.OnDestroy", "D.OnDisable", "D.OnDestroy", "S.Awake", "S.OnEnable"}));
    RunFrames(1);
    // Start waits for the first frame after the change, and no line of the old scene may show up
    // there.
    EXPECT_EQ(JournalOfFrame(2), (Lines{"S.Start", "S.Update", "S.LateUpdate"}));
}

INSTANTIATE_TEST_SUITE_P(
    CoreWays, CoreSceneManagerLoad,
    ::testing::Values(LoadCase{"ByIndex", [](SceneManager& s) { s.LoadScene(1); }},
                      LoadCase{"ByName", [](SceneManager& s) { s.LoadScene("Second"); }}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

// One rejected load and the log lines it must leave. A scene with several mistakes lists a line
// for each, as "BadMany" does, besides the closing "was not loaded" line.
struct BadLoadCase {
    const char* name;
    std::function<void(SceneManager&)> load;
    Lines logged;  // substrings, each logged once
};

void PrintTo(const BadLoadCase& c, std::ostream* os) {
    *os << c.name;
}

class CoreSceneManagerBadLoad : public CoreSceneManager,
                                public ::testing::WithParamInterface<BadLoadCase> {};

TEST_P(CoreSceneManagerBadLoad, LogsAndKeepsTheCurrentScene) {
    Once("B.Update", [](Probe& p) { GetParam().load(p.process().scenes()); });
    // Three frames give an async load time to fail, and would also show a failed load being tried
    // and logged again.
    RunFrames(3);
    for (const auto& line : GetParam().logged) {
        SCOPED_TRACE(line);
        EXPECT_EQ(CountLog(line), 1) << LogText();
    }
    EXPECT_EQ(scenes().activeScene().name(), "Basic");
    // The old scene must keep updating through all three frames, not merely stay the active one.
    EXPECT_EQ(CountJournal("A.Update"), 3);
    EXPECT_EQ(JournalWith("OnDestroy").size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    CoreLoads, CoreSceneManagerBadLoad,
    ::testing::Values(
        BadLoadCase{
            "UnknownName",
            [](SceneManager& s) { s.LoadScene("Nowhere"); },
            {"cannot load scene \"Nowhere\": it is not in the scene list of settings.json"}},
        BadLoadCase{"UnknownIndex",
                    [](SceneManager& s) { s.LoadScene(99); },
                    {"cannot load scene 99: the build has 30 scenes"}},
        BadLoadCase{"NegativeIndex",
                    [](SceneManager& s) { s.LoadScene(-1); },
                    {"cannot load scene -1: the build has 30 scenes"}},
        BadLoadCase{"BadData",
                    [](SceneManager& s) { s.LoadScene("BadField"); },
                    {FixtureSceneFile("BadField") + ":/A: Probe.cuont: unknown field",
                     "scene \"BadField\" was not loaded"}},
        BadLoadCase{"BadDataAsync",
                    [](SceneManager& s) { s.LoadSceneAsync("BadMany"); },
                    {FixtureSceneFile("BadMany") + ":/B: Probe.speeed: unknown field",
                     FixtureSceneFile("BadMany") + ":/A: Probe.target: no object with id",
                     "scene \"BadMany\" was not loaded"}}),
    [](const ::testing::TestParamInfo<BadLoadCase>& info) { return std::string(info.param.name); });

// When the failure shows depends on its cause. A name outside the build list fails within the
// call, so the handle is already done; "BadKey" is listed, so its handle stays open until the data
// is examined in the next frame. LoadNow throws where the other loads log.
TEST_F(CoreSceneManager, AFailedAsyncLoadSaysSo) {
    auto unknown = scenes().LoadSceneAsync("Nowhere");
    EXPECT_TRUE(unknown->failed);
    EXPECT_TRUE(unknown->isDone);
    auto bad = scenes().LoadSceneAsync("BadKey");
    EXPECT_FALSE(bad->isDone);
    RunFrames(1);
    EXPECT_TRUE(bad->failed);
    EXPECT_TRUE(bad->isDone);
    // The throw must leave the current scene in place, which the next check confirms.
    EXPECT_THROW(scenes().LoadNow("Nowhere"), SceneDataError);
    EXPECT_EQ(scenes().activeScene().name(), "Basic");
}

TEST_F(CoreSceneManager, KnowsTheBuildList) {
    EXPECT_EQ(scenes().sceneCountInBuildSettings(), 30);
    EXPECT_EQ(scenes().BuildIndexOf("Basic"), 0);
    EXPECT_EQ(scenes().BuildIndexOf("Second"), 1);
    // -1 is the answer for a name that is not listed, and also the build index of the persistent
    // scene, which has no place in the list.
    EXPECT_EQ(scenes().BuildIndexOf("Nowhere"), -1);
    EXPECT_EQ(scenes().persistentScene().buildIndex(), -1);
}

TEST_F(CoreSceneManager, DontDestroyOnLoadObjectsSurviveAndKeepRunning) {
    SceneObject& a = Object("/A");
    ObjectRef kept = a.Self();
    // Keeping a root moves its whole subtree, so B changes scene together with A.
    scenes().DontDestroyOnLoad(a);
    EXPECT_EQ(&a.scene(), &scenes().persistentScene());
    EXPECT_EQ(&Object("/A/B").scene(), &scenes().persistentScene());
    // Both timers start before frame 1 and are still pending when the scene changes. At 60 frames
    // a second, 0.5 s comes due in frame 30 and 0.25 s in frame 15; the change must neither drop
    // nor restart them.
    ProbeAt("/A/B").Invoke("Ping", 0.5);
    Probe& a2 = ProbeAt("/A");
    a2.StartSequence(a2.Script("s", {Step::After(0.25)}));
    // C asks for the change because it stays behind in "Basic" and is destroyed by it.
    Once("C.Update", [](Probe& p) { p.process().scenes().LoadScene("Second"); });
    RunFrames(1);
    EXPECT_EQ(scenes().activeScene().name(), "Second");
    EXPECT_TRUE(kept.IsValid());
    EXPECT_EQ(CountJournal("C.OnDestroy"), 1);
    EXPECT_EQ(CountJournal("A.OnDestroy"), 0);
    // A kept object is not switched off and on around the change, so its OnDisable must not run
    // either.
    EXPECT_EQ(CountJournal("A.OnDisable"), 0);
    // Drops frame 1 from the journal, so the Update counts below cover frames 2 to 30, which is
    // 29.
    ClearJournal();
    RunFrames(29);
    EXPECT_EQ(CountJournal("A.Update"), 29);
    EXPECT_EQ(CountJournal("B.Update"), 29);
    EXPECT_EQ(FrameOf("B.Ping"), 30);
    EXPECT_EQ(FrameOf("A.s.end"), 15);
    // And through a second change.
    Load("Hierarchy");
    EXPECT_TRUE(kept.IsValid());
    EXPECT_EQ(Object("/A/B").GetComponent<Probe>()->isActiveAndEnabled(), true);
}

// Only whole root trees are kept. Asking for B keeps A with B still beneath it, so the path "/A/B"
// still resolves after the change.
TEST_F(CoreSceneManager, DontDestroyOnLoadOfAChildKeepsItsRoot) {
    scenes().DontDestroyOnLoad(Object("/A/B"));
    EXPECT_EQ(CountLog("DontDestroyOnLoad on \"B\", which is not a root object: its root \"A\" is "
                       "kept instead"),
              1);
    Load("Second");
    EXPECT_EQ(Object("/A/B").name(), "B");
}

TEST_F(CoreSceneManager, AutoloadsWakeBeforeTheFirstSceneAndSurviveEveryChange) {
    // SetUp has already loaded "Basic"; restarting gives a process in which no scene has been
    // loaded.
    RestartProcess();
    // No scene yet: the keeper is already there and awake.
    EXPECT_EQ(scenes().activeScene().roots().size(), 0u);
    ASSERT_EQ(scenes().persistentScene().roots().size(), 1u);
    SceneObject& keeper = *scenes().persistentScene().roots()[0];
    ObjectRef kept = keeper.Self();
    EXPECT_EQ(keeper.name(), "Keeper");
    EXPECT_EQ(process().FindWithTag("GameController"), &keeper);
    CounterStatics& counts = process().Statics<CounterStatics>();
    EXPECT_EQ(counts.awakes, 1);
    // Awake ran while the process was starting, but Start waits for the first frame.
    EXPECT_EQ(counts.starts, 0);

    Load("Basic");
    RunFrames(2);
    Once("A.Update", [](Probe& p) { p.process().scenes().LoadScene("Second"); });
    RunFrames(2);
    auto op = scenes().LoadSceneAsync("Hierarchy");
    // An async load needs two frames here: one to build the scene, one to activate it.
    RunFrames(2);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(scenes().activeScene().name(), "Hierarchy");
    EXPECT_TRUE(kept.IsValid());
    EXPECT_EQ(counts.awakes, 1);
    EXPECT_EQ(counts.starts, 1);
    // Three runs of two frames make 6 updates: the keeper misses none during the scene changes.
    EXPECT_EQ(counts.updates, 6);
    // A fresh process has a fresh keeper.
    RestartProcess();
    // Statics belong to their process, so they are fetched anew and not read through counts.
    EXPECT_EQ(process().Statics<CounterStatics>().awakes, 1);
    EXPECT_EQ(process().Statics<CounterStatics>().updates, 0);
}

struct TagCase {
    const char* tag;
    const char* found;  // object name, or nullptr
};

TEST_F(CoreSceneManager, FindWithTagSearchesActiveObjectsPersistentSceneFirst) {
    // Gives D the tag the keeper already has, so that the search order decides which of the two is
    // found.
    Object("/D").SetTag("GameController");
    const TagCase cases[] = {
        {"Player", "A"},
        {"GameController", "Keeper"},  // the keeper's persistent scene comes first
        {"Respawn", nullptr},
        {"Nothing", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        SceneObject* o = process().FindWithTag(c.tag);
        if (c.found == nullptr) {
            EXPECT_EQ(o, nullptr);
        } else {
            // Stops the test on null, since the next line dereferences the result.
            ASSERT_NE(o, nullptr);
            EXPECT_EQ(o->name(), c.found);
        }
    }
    EXPECT_EQ(process().FindAllWithTag("GameController").size(), 2u);
    EXPECT_TRUE(Object("/A").CompareTag("Player"));
    // The tag stays on A, but an inactive object is not found by it.
    Object("/A").SetActive(false);
    EXPECT_EQ(process().FindWithTag("Player"), nullptr);
    // "Respawn" had no match above because S, which carries it, belongs to "Second".
    Load("Second");
    ASSERT_NE(process().FindWithTag("Respawn"), nullptr);
    EXPECT_EQ(process().FindWithTag("Respawn")->name(), "S");
}

}  // namespace
}  // namespace fd::test
