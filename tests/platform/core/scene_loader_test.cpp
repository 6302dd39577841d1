// The scene loader: objects, fields and references from scene data, prefab instances, and the
// messages for bad data.

#include <string>
#include <vector>

#include "core_fixture.h"
#include "platform/core/scene_builder.h"
#include "platform/core/scene_data_error.h"

namespace fd::test {
namespace {

using Lines = std::vector<std::string>;

// Loads nothing by itself: each test picks its fixture scene by name and checks the live objects,
// or catches the SceneDataError and compares its messages. Expected values mirror the scene and
// prefab data files, so the two have to change together.
class CoreLoader : public CoreTest {};

// The names of an object's children, in order.
Lines ChildNames(SceneObject& o) {
    Lines out;
    for (int i = 0; i < o.transform().childCount(); ++i) {
        out.push_back(o.transform().GetChild(i).gameObject().name());
    }
    return out;
}

// Allows 1e-4 on each axis, so rounding in stored or converted angles and positions does not fail
// a test. A failure is reported at these lines and not at the caller's.
void ExpectVec(Vec3 got, Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

TEST_F(CoreLoader, BuildsObjectsInOrderWithTheirKeys) {
    Load("Refs");
    Scene& scene = process().scenes().activeScene();
    EXPECT_EQ(scene.name(), "Refs");
    EXPECT_EQ(scene.buildIndex(), 3);
    // Ends the test on a wrong count, because the roots are indexed just below.
    ASSERT_EQ(scene.roots().size(), 2u);
    SceneObject& root = Object("/Root");
    EXPECT_EQ(scene.roots()[0], &root);
    EXPECT_EQ(scene.roots()[1]->name(), "Counted");
    EXPECT_EQ(ChildNames(root), (Lines{"Mid", "Second", "Third"}));
    EXPECT_EQ(ChildNames(Object("/Root/Mid")), Lines{"Leaf"});
    EXPECT_EQ(root.tag(), "Finish");
    EXPECT_EQ(Object("/Root/Mid").tag(), "Untagged");
    EXPECT_EQ(root.layer(), 5);
    ExpectVec(root.transform().localPosition(), {1, 2, 3});
    ExpectVec(root.transform().localEulerAngles(), {0, 90, 0});
    ExpectVec(root.transform().localScale(), {2, 2, 2});
    EXPECT_FALSE(Object("/Root/Mid/Leaf").activeSelf());
    EXPECT_TRUE(Object("/Root/Third").activeSelf());
    // Components keep an order too, with the Probe at index 0, and the count shows that nothing
    // was added beyond the Probe and the Marker.
    ASSERT_EQ(root.components().size(), 2u);
    EXPECT_EQ(root.components()[0]->Type().name, "Probe");
    EXPECT_EQ(root.GetComponent<Marker>()->note, "first");
    EXPECT_EQ(Object("/Counted").GetComponent<Counter>()->step, 3);
    // Ids name objects of the scene.
    EXPECT_EQ(scene.FindById("leaf"), &Object("/Root/Mid/Leaf"));
    EXPECT_EQ(scene.FindById("counted"), &Object("/Counted"));
    // An unknown id gives null and does not throw.
    EXPECT_EQ(scene.FindById("nobody"), nullptr);
    // A path step may be a child's index counted from 0, so /Root/1 is the second child, after
    // Mid.
    EXPECT_EQ(scene.FindByPath("/Root/1"), &Object("/Root/Second"));
}

struct FieldCase {
    const char* path;
    const char* field;
    nlohmann::json written;  // what the field holds, as the dump writes it
};

// Each field is compared in its dumped form, where a handle is written as the path of its object
// and an empty handle as null. A braced list of plain values in the table becomes a JSON array.
TEST_F(CoreLoader, ReadsEveryKindOfField) {
    Load("Refs");
    const FieldCase cases[] = {
        {"/Root", "target", "/Root/Mid/Leaf"},
        {"/Root", "home", nullptr},
        {"/Root", "peer", "/Root/Second"},
        {"/Root", "counter", "/Counted"},
        {"/Root", "targets", {"/Root", nullptr, "/Root/Mid/Leaf"}},
        {"/Root", "peers", {"/Root/Second", "/Root"}},
        {"/Root", "count", 7},
        {"/Root", "speed", 2.5},
        {"/Root", "weight", 0.125},
        {"/Root", "flag", true},
        {"/Root", "text", "hello"},
        {"/Root", "mood", "Busy"},
        {"/Root", "numbers", {3, 1, 2}},
        {"/Root", "words", {"a", "b"}},
        {"/Root/Second", "mood", "Angry"},  // written as its number
        {"/Root/Second", "count", 0},       // not written: the default
    };
    const TypeInfo& probe = *catalog().Find("Probe");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.field);
        const FieldInfo* f = probe.FindField(c.field);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->write(f->instanceAccess(ProbeAt(c.path))), c.written);
    }
    // The handles point at the very components.
    Probe& root = ProbeAt("/Root");
    // The dump shows only paths, so the pointers are compared as well: a typed handle has to yield
    // the component itself.
    EXPECT_EQ(root.peer.Get(), &ProbeAt("/Root/Second"));
    EXPECT_EQ(root.peers[1].Get(), &root);
    EXPECT_EQ(root.counter.Get(), Object("/Counted").GetComponent<Counter>());
    EXPECT_TRUE(root.home.IsNull());
    EXPECT_TRUE(root.targets[1].IsNull());
}

// The scene holds two lamps from one prefab, a stand whose prefab builds on the lamp, and a user
// object that refers to the lamps. The right lamp serves as the control: whatever is overridden on
// the left must still have the prefab's value there.
TEST_F(CoreLoader, BuildsPrefabInstancesWithOverridesAndLocalIds) {
    Load("Prefabs");
    Scene& scene = process().scenes().activeScene();
    ASSERT_EQ(scene.roots().size(), 4u);
    SceneObject& left = *scene.roots()[0];
    SceneObject& right = *scene.roots()[1];
    SceneObject& stand = *scene.roots()[2];

    // The instance's own keys replace the prefab root's; the rest comes from the prefab.
    EXPECT_EQ(left.name(), "LeftLamp");
    EXPECT_EQ(right.name(), "Lamp");
    // The tag is not the instance's own, so replacing the name must not drop the other keys of the
    // prefab root.
    EXPECT_EQ(left.tag(), "Light");
    ExpectVec(left.transform().localPosition(), {-1, 0, 0});
    // Children of the instance come after the prefab's.
    EXPECT_EQ(ChildNames(left), (Lines{"Bulb", "Switch", "Shade"}));
    EXPECT_EQ(ChildNames(right), (Lines{"Bulb", "Switch"}));
    // Components merge by type: the probe keeps its prefab fields, the marker is added.
    ASSERT_EQ(left.components().size(), 2u);
    Probe& leftProbe = *left.GetComponent<Probe>();
    // The instance sets count to 5 while the right lamp shows the prefab's 1. The target and home
    // checks further down show that the probe's other fields survived the merge.
    EXPECT_EQ(leftProbe.count, 5);
    EXPECT_EQ(left.GetComponent<Marker>()->note, "added");
    EXPECT_EQ(right.GetComponent<Probe>()->count, 1);
    EXPECT_EQ(right.GetComponent<Marker>(), nullptr);
    // Overrides by path.
    EXPECT_EQ(ProbeAt("/LeftLamp/Bulb").text, "on");
    EXPECT_EQ(ProbeAt("/Lamp/Bulb").text, "off");
    EXPECT_FALSE(Object("/LeftLamp/Switch").activeSelf());
    EXPECT_TRUE(Object("/Lamp/Switch").activeSelf());

    // Prefab-local ids resolve inside each instance, the root's own id included.
    EXPECT_EQ(leftProbe.target.Get(), &Object("/LeftLamp/Bulb"));
    EXPECT_EQ(leftProbe.home.Get(), &left);
    Probe& rightProbe = *right.GetComponent<Probe>();
    EXPECT_EQ(rightProbe.target.Get(), &Object("/Lamp/Bulb"));
    EXPECT_EQ(rightProbe.home.Get(), &right);
    // Scene ids are reachable from inside an instance.
    EXPECT_EQ(leftProbe.peer.Get(), &rightProbe);

    // A prefab built on another: ids of both files are local to the instance.
    EXPECT_EQ(stand.name(), "Stand");
    // The children of the underlying prefab come first and the stand's own Base follows, the same
    // order as for children added by an instance.
    EXPECT_EQ(ChildNames(stand), (Lines{"Bulb", "Switch", "Base"}));
    EXPECT_EQ(stand.GetComponent<Marker>()->note, "stand");
    EXPECT_EQ(stand.GetComponent<Probe>()->home.Get(), &stand);
    Probe& base = ProbeAt("/Stand/Base");
    // Base belongs to the outer prefab, yet it refers to the root and to the Bulb that came from
    // the inner one.
    EXPECT_EQ(base.home.Get(), &stand);
    EXPECT_EQ(base.target.Get(), &Object("/Stand/Bulb"));

    Probe& user = ProbeAt("/User");
    EXPECT_EQ(user.target.Get(), &left);
    ASSERT_EQ(user.peers.size(), 2u);
    EXPECT_EQ(user.peers[0].Get(), &leftProbe);
    EXPECT_EQ(user.peers[1].Get(), &rightProbe);
    // The instances' ids are the scene's; prefab-local ones are not.
    EXPECT_EQ(scene.FindById("left"), &left);
    EXPECT_EQ(scene.FindById("right"), &right);
    // Two lamps each contain these ids without a duplicate error, which works only because local
    // ids never enter the scene's table.
    EXPECT_EQ(scene.FindById("bulb"), nullptr);
    EXPECT_EQ(scene.FindById("lamp"), nullptr);
}

// A group prefab puts several objects into the scene side by side, with no parent around them.
// Unlike the ids of a single-object prefab, those of its members belong to the scene.
TEST_F(CoreLoader, BuildsAGroupPrefabInPlaceWithTheScenesIds) {
    Load("Group");
    Scene& scene = process().scenes().activeScene();
    ASSERT_EQ(scene.roots().size(), 4u);
    SceneObject& post = Object("/Post");
    SceneObject& lamp = Object("/Lamp");
    SceneObject& visitor = Object("/Visitor");
    // The members take the group's place in the list, between the roots written before and after
    // it, so root order still follows the scene data.
    EXPECT_EQ(scene.roots()[0]->name(), "Before");
    EXPECT_EQ(scene.roots()[1], &post);
    EXPECT_EQ(scene.roots()[2], &lamp);
    EXPECT_EQ(scene.roots()[3], &visitor);
    // Overrides name the members by path from their own names.
    EXPECT_FALSE(post.activeSelf());
    EXPECT_EQ(ProbeAt("/Post/Light").text, "on");
    EXPECT_EQ(ChildNames(Object("/Post/Trail")), Lines{"Print"});
    // The members' ids are the scene's, so references run both ways.
    EXPECT_EQ(scene.FindById("post"), &post);
    EXPECT_EQ(scene.FindById("streetLamp"), &lamp);
    // Post comes from the group and Visitor from the scene, so the ids must be resolved after both
    // have been built.
    EXPECT_EQ(ProbeAt("/Post").target.Get(), &visitor);
    EXPECT_EQ(ProbeAt("/Visitor").target.Get(), &post);
    EXPECT_EQ(ProbeAt("/Visitor").peer.Get(), lamp.GetComponent<Probe>());
    // A single-object prefab inside the group keeps its ids to itself.
    EXPECT_EQ(scene.FindById("bulb"), nullptr);
    EXPECT_EQ(ProbeAt("/Lamp").target.Get(), &Object("/Lamp/Bulb"));
    // A group is no template for one object.
    try {
        // Instantiate returns one handle, which a group could not fill. The refusal is reported as
        // a data error with the prefab's file in front.
        process().Instantiate("Street");
        ADD_FAILURE() << "a group was instantiated";
    } catch (const SceneDataError& e) {
        EXPECT_EQ(e.Messages(), (Lines{FixturePrefabFile("Street") +
                                       ":/Street: prefab \"Street\" holds a group of objects: it "
                                       "stands only in a scene's \"objects\""}));
    }
}

TEST_F(CoreLoader, InstantiateBuildsAPrefabLiveAtRunTime) {
    Load("Empty");
    ObjectRef first = process().Instantiate("Lamp");
    // The second argument is the parent, so this lamp becomes a child of the first, after its Bulb
    // and Switch.
    ObjectRef second = process().Instantiate("Lamp", first.Get());
    ASSERT_TRUE(first.IsValid());
    ASSERT_TRUE(second.IsValid());
    EXPECT_EQ(second->transform().parent(), &first->transform());
    // No frame has run yet: Awake is called for the whole tree before Instantiate returns. The
    // empty scene adds no lamps of its own, so the counts are exactly the two calls.
    EXPECT_EQ(CountJournal("Lamp.Awake"), 2);
    EXPECT_EQ(CountJournal("Bulb.Awake"), 2);
    Probe& inner = *second->GetComponent<Probe>();
    // The second lamp sits inside the first and has the same local ids, so this would catch an id
    // resolved in the enclosing instance. Child 0 is its own Bulb.
    EXPECT_EQ(inner.home.Get(), second.Get());
    EXPECT_EQ(&inner.target->transform(), &second->transform().GetChild(0));
    try {
        process().Instantiate("Nowhere");
        ADD_FAILURE() << "no error";
    } catch (const SceneDataError& e) {
        EXPECT_EQ(e.Messages(), (Lines{FixturePrefabFile("Nowhere") +
                                       ":/Nowhere: unknown prefab "
                                       "\"Nowhere\" (no " +
                                       FixturePrefabFile("Nowhere") + ")"}));
    }
}

struct ErrorCase {
    const char* scene;
    // The messages after "<scene file>:", in order.
    Lines messages;
};

// Shows just the scene's name when a case fails, in place of the parameter's raw form.
void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.scene;
}

class CoreLoaderErrors : public CoreLoader, public ::testing::WithParamInterface<ErrorCase> {};

// A good scene is loaded first, to be the one that must survive. The bad scene must then report
// its complete list of messages in order and leave neither hook calls nor objects behind.
TEST_P(CoreLoaderErrors, ReportsEveryErrorOfTheFileAndKeepsTheCurrentScene) {
    Load("Basic");
    // Drops the lines written while Basic loaded, so that anything found later comes from the
    // failed load.
    ClearJournal();
    // Live counts taken here reveal objects that were built before the error was found and not
    // released afterwards.
    const size_t objects = process().store().objects.LiveCount();
    const size_t components = process().store().components.LiveCount();
    const std::string file = FixtureSceneFile(GetParam().scene);
    Lines expected;
    for (const auto& m : GetParam().messages) {
        // The file name is put in front of each message, giving for example "<scene file>:/A:
        // Probe.cuont: unknown field".
        expected.push_back(file + ":" + m);
    }
    try {
        Load(GetParam().scene);
        ADD_FAILURE() << "the scene loaded";
    } catch (const SceneDataError& e) {
        EXPECT_EQ(e.Messages(), expected);
    }
    // Nothing of it went live, and nothing of it is left.
    EXPECT_EQ(Journal(), Lines{});
    EXPECT_EQ(process().store().objects.LiveCount(), objects);
    EXPECT_EQ(process().store().components.LiveCount(), components);
    EXPECT_EQ(process().scenes().activeScene().name(), "Basic");
    // One frame shows that the old scene is not only still present but still running: A updates
    // exactly once.
    RunFrames(1);
    EXPECT_EQ(CountJournal("A.Update"), 1);
}

// The message quotes the file that was looked for, so it is built from the fixture's path instead
// of being written out in each case.
std::string NoPrefab(const char* name) {
    return "unknown prefab \"" + std::string(name) + "\" (no " + FixturePrefabFile(name) + ")";
}

// JSON faults are placed by line and column, since no object exists yet; later ones by object
// path. In BadMany the missing id of /A comes after the errors of /B, because references are
// resolved once all objects have been read. BadPrefabPath has names with directory steps or a
// leading dot, which are refused like any unknown prefab. Each case is named after its scene, so a
// scene name may appear only once and must consist of characters GoogleTest accepts in test names.
INSTANTIATE_TEST_SUITE_P(
    CoreFiles, CoreLoaderErrors,
    ::testing::Values(
        ErrorCase{"BadJson",
                  // The column is that of the last character read: the end of "id".
                  {"3:21: bad JSON: syntax error while parsing object - unexpected string "
                   "literal; expected '}'"}},
        // A number no type can hold is bad data too, shown where it stands.
        ErrorCase{"BadNumber", {"3:35: bad JSON: number overflow parsing '1E999999'"}},
        ErrorCase{"BadFloat",
                  {"/A: position: expected [x, y, z] of numbers within a float's range, got the "
                   "number 1e+300"}},
        ErrorCase{"BadType",
                  {"/A: components[1]: unknown component type \"Nope\"",
                   "/A: components[2]: \"Announcer\" is not a component type: it has "
                   "class-level operations only"}},
        ErrorCase{"BadField", {"/A: Probe.cuont: unknown field"}},
        ErrorCase{"BadValue",
                  {"/A/B: Probe.count: expected a whole number, got the text \"three\""}},
        ErrorCase{"BadRange",
                  {"/A: Probe.count: expected a whole number from -2147483648 to 2147483647, got "
                   "the whole number 5000000000"}},
        ErrorCase{"BadListEntry",
                  {"/A: Probe.numbers: entry 1: expected a whole number, got the text \"two\""}},
        ErrorCase{"BadEnum",
                  {"/A: Probe.mood: unknown value \"Sleepy\" (one of Calm, Busy, Angry)"}},
        ErrorCase{"BadDangling", {"/A: Probe.target: no object with id \"#ghost\""}},
        ErrorCase{"BadDuplicate", {"/Second: id: duplicate id \"x\""}},
        ErrorCase{"BadCycle", {"/CycleA: prefab cycle: CycleA -> CycleB -> CycleA"}},
        ErrorCase{"BadSelfCycle", {"/Loop/Loop: prefab cycle: Loop -> Loop"}},
        ErrorCase{"BadPrefab", {"/P: " + NoPrefab("Nowhere")}},
        ErrorCase{"BadKey", {"/A: unknown key \"colour\""}},
        ErrorCase{"BadRefType", {"/A: Probe.counter: \"#b\" (B) has no Counter component"}},
        ErrorCase{"BadStatic",
                  {"/A: Counter.total: a process-wide field, not set from scene data"}},
        ErrorCase{"BadCheck", {"/A: Probe: count must not be negative"}},
        ErrorCase{"BadPrefabId", {"/TwoIds/Child: id: duplicate id \"same\""}},
        ErrorCase{"BadOverride", {"/L: overrides: prefab \"Lamp\" has no child \"Bulb/Nope\""}},
        ErrorCase{"BadGroup",
                  {"/Street: a group of objects takes only \"overrides\", not \"name\"",
                   "/Street: overrides: prefab \"Street\" has no child \"Nope\"",
                   "/Holder/Street: prefab \"Street\" holds a group of objects: it stands only "
                   "in a scene's \"objects\""}},
        ErrorCase{"BadPrefabPath",
                  {"/P: " + NoPrefab("../prefabs/Lamp"), "/Q: " + NoPrefab(".hidden")}},
        ErrorCase{"BadMany",
                  {"/A: position: expected [x, y, z], got a list of 2",
                   "/B: Probe.flag: expected true or false, got the text \"yes\"",
                   "/B: Probe.speeed: unknown field",
                   "/A: Probe.target: no object with id \"#nobody\""}}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.scene); });

TEST_F(CoreLoader, DeepNestingIsADataErrorNotAStackOverflow) {
    // Pairs that start with a string make a JSON object, while the braces around a lone `data`
    // below make a list of one.
    nlohmann::json data = {{"name", "Leaf"}};
    // Each turn wraps the tree in one more parent, giving 200 levels above the leaf, well past the
    // limit of 64.
    for (int i = 0; i < 200; ++i) {
        data = {{"name", "N"}, {"children", {data}}};
    }
    // A scene apart from the process's active one, filled by the builder directly. The file name
    // given to the builder needs no file behind it, as the data is passed in memory.
    Scene scratch("Deep", -1);
    SceneBuilder builder(process(), scratch, "deep.scene.json");
    try {
        builder.BuildScene({{"objects", {data}}});
        ADD_FAILURE() << "a 200-deep tree was built";
    } catch (const SceneDataError& e) {
        // One message for the whole tree: the builder must stop at the limit and not complain
        // again for every deeper level.
        ASSERT_EQ(e.Messages().size(), 1u);
        // Searches for the fixed part only, because the text before it depends on where the object
        // stands.
        EXPECT_NE(e.Messages()[0].find(": children nested deeper than 64 levels"),
                  std::string::npos)
            << e.Messages()[0];
    }
    // The levels built before the limit was reached must be gone from the scene as well.
    EXPECT_EQ(scratch.objectCount(), 0u);
}

TEST_F(CoreLoader, AllMessagesOfAFileAreInTheErrorsText) {
    try {
        Load("BadMany");
        ADD_FAILURE() << "the scene loaded";
    } catch (const SceneDataError& e) {
        ASSERT_EQ(e.Messages().size(), 4u);
        std::string joined;
        for (const auto& m : e.Messages()) {
            // The separator goes in front of every message but the first, so four messages have
            // three line breaks between them and none at the end.
            joined += (joined.empty() ? "" : "\n") + m;
        }
        EXPECT_EQ(std::string(e.what()), joined);
    }
}

}  // namespace
}  // namespace fd::test
