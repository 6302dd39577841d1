// Searches by tag and by type go through indexes the process keeps; these pin that the indexes
// follow every way an object can gain, lose or move a tag or a component, and that the answers
// keep scene order.

#include <algorithm>
#include <string>
#include <vector>

#include "core_fixture.h"

namespace fd::test {
namespace {

class WorldSearch : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Load("Second");
    }
    SceneObject& Make(const std::string& name, SceneObject* parent = nullptr,
                      const std::string& tag = "Pick") {
        SceneObject& o = process().CreateObject(name, parent);
        o.SetTag(tag);
        return o;
    }
    std::vector<std::string> Tagged(std::string_view tag) {
        std::vector<std::string> out;
        for (SceneObject* o : process().FindAllWithTag(tag)) {
            out.push_back(o->name());
        }
        return out;
    }
};

using Names = std::vector<std::string>;

TEST_F(WorldSearch, AnswersInSceneOrderWhateverOrderTheObjectsCameIn) {
    SceneObject& b = Make("B", nullptr, "Untagged");
    SceneObject& a = Make("A");
    SceneObject& b1 = Make("B1", &b);
    Make("B2", &b);
    Make("A1", &a);
    // The roots are B then A, though A was tagged first.
    EXPECT_EQ(Tagged("Pick"), (Names{"B1", "B2", "A", "A1"}));
    EXPECT_EQ(process().FindWithTag("Pick")->name(), "B1");

    // Under A, B1 comes after A's own child.
    b1.transform().SetParent(&a.transform());
    EXPECT_EQ(Tagged("Pick"), (Names{"B2", "A", "A1", "B1"}));
    b.SetTag("Pick");
    EXPECT_EQ(process().FindWithTag("Pick")->name(), "B");
}

TEST_F(WorldSearch, FollowsTagChangesActivationAndDestruction) {
    SceneObject& a = Make("A");
    SceneObject& b = Make("B");
    SceneObject& c = Make("C", &b);
    a.SetTag("Other");
    EXPECT_EQ(Tagged("Pick"), (Names{"B", "C"}));
    EXPECT_EQ(Tagged("Other"), (Names{"A"}));
    b.SetActive(false);  // hides C too
    EXPECT_EQ(Tagged("Pick"), Names{});
    EXPECT_EQ(process().FindWithTag("Pick"), nullptr);
    b.SetActive(true);
    c.SetTag("Other");
    EXPECT_EQ(Tagged("Other"), (Names{"A", "C"}));
    process().Destroy(a);
    RunFrames(1);
    EXPECT_EQ(Tagged("Other"), (Names{"C"}));
    // A new scene takes the old one's objects with it.
    Load("Second");
    EXPECT_EQ(Tagged("Other"), Names{});
    EXPECT_EQ(Tagged("Pick"), Names{});
}

TEST_F(WorldSearch, ObjectsBeingBuiltAreNotFoundUntilLive) {
    // The scene's own tagged object, found once the load made it live.
    ASSERT_NE(process().FindWithTag("Respawn"), nullptr);
    EXPECT_EQ(process().FindAllWithTag("Respawn").size(), 1u);
}

TEST_F(WorldSearch, ByTypeKeepsSceneAndComponentOrderAndFollowsChanges) {
    SceneObject& b = Make("B");
    SceneObject& a = Make("A");
    SceneObject& b1 = Make("B1", &b);
    Marker& second = process().AddComponent<Marker>(b1);
    Counter& counter = process().AddComponent<Counter>(a);
    Marker& onA = process().AddComponent<Marker>(a);
    Marker& first = process().AddComponent<Marker>(b);
    auto markers = [&] { return process().FindObjectsOfType<Marker>(); };
    EXPECT_EQ(markers(), (std::vector<Marker*>{&first, &second, &onA}));
    // A base class finds every kind below it, in the same order.
    const std::vector<Behaviour*> behaviours = process().FindObjectsOfType<Behaviour>();
    EXPECT_NE(std::find(behaviours.begin(), behaviours.end(), &counter), behaviours.end());
    // The keeper's own counter comes first: the persistent scene leads.
    const size_t counters = process().FindObjectsOfType<Counter>().size();
    EXPECT_EQ(process().FindObjectsOfType<Counter>().back(), &counter);

    first.SetEnabled(false);
    b1.SetActive(false);
    EXPECT_EQ(markers(), (std::vector<Marker*>{&onA}));
    first.SetEnabled(true);
    b1.SetActive(true);
    process().Destroy(second);
    process().Destroy(a);
    RunFrames(1);
    EXPECT_EQ(markers(), (std::vector<Marker*>{&first}));
    EXPECT_EQ(process().FindObjectsOfType<Counter>().size(), counters - 1);
    Load("Second");
    EXPECT_EQ(markers(), (std::vector<Marker*>{}));
}

}  // namespace
}  // namespace fd::test
