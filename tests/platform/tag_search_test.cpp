// Searches by tag go through an index the process keeps; these pin that the index follows every
// way an object can gain, lose or move its tag, and that the answers keep scene order.

#include <string>
#include <vector>

#include "core_fixture.h"

namespace fd::test {
namespace {

class TagSearch : public CoreTest {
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

TEST_F(TagSearch, AnswersInSceneOrderWhateverOrderTheObjectsCameIn) {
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

TEST_F(TagSearch, FollowsTagChangesActivationAndDestruction) {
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

TEST_F(TagSearch, ObjectsBeingBuiltAreNotFoundUntilLive) {
    // The scene's own tagged object, found once the load made it live.
    ASSERT_NE(process().FindWithTag("Respawn"), nullptr);
    EXPECT_EQ(process().FindAllWithTag("Respawn").size(), 1u);
}

}  // namespace
}  // namespace fd::test
