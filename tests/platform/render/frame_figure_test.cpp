// What a figure is posed from: its nearest animator's state and true booleans, and how fast it
// moved (a car: how far along its forward) in scaled game time.

#include "platform/render/frame_figure.h"
#include "platform/media/animator.h"
#include "platform/render/frame_motion.h"
#include "platform/render/render_fixture.h"

namespace fd::test {
namespace {

class FigureAnimatorTest : public RenderTest {
protected:
    /// An animator with Idle and Walk and the booleans Carry (on) and Sit (off), on `object`.
    Animator& AddAnimator(SceneObject& object) {
        object.SetActive(false);  // states and parameters are set before it becomes active
        Animator& a = process().AddComponent<Animator>(object);
        a.AddState({"Idle", 1, true, {}});
        a.AddState({"Walk", 1, true, {}});
        a.AddParameter("Carry", true);
        a.AddParameter("Sit", false);
        object.SetActive(true);
        return a;
    }
};

TEST_F(FigureAnimatorTest, ReadsTheNearestAnimatorOnTheObjectOrAbove) {
    SceneObject& family = process().CreateObject("Family");
    Animator& animator = AddAnimator(family);
    SceneObject& body = process().CreateObject("Body", &family);
    SceneObject& figure = process().CreateObject("Figure", &body);
    FigureInput in;
    ReadFigureAnimator(figure, in);
    EXPECT_EQ(in.state, "Idle");
    EXPECT_EQ(in.bools, (std::vector<std::string>{"Carry"}));

    animator.Play("Walk");
    animator.SetBool("Sit", true);
    animator.SetBool("Carry", false);
    ReadFigureAnimator(figure, in);
    EXPECT_EQ(in.state, "Walk");
    EXPECT_EQ(in.bools, (std::vector<std::string>{"Sit"}));

    // One nearer wins.
    Animator& own = AddAnimator(body);
    own.SetBool("Sit", true);
    ReadFigureAnimator(figure, in);
    EXPECT_EQ(in.state, "Idle");
    EXPECT_EQ(in.bools, (std::vector<std::string>{"Carry", "Sit"}));
}

TEST_F(FigureAnimatorTest, WithoutAnAnimatorTheFigureHasNoStateOrBooleans) {
    SceneObject& figure = process().CreateObject("Figure");
    FigureInput in;
    in.state = "Walk";
    in.bools = {"Carry"};
    ReadFigureAnimator(figure, in);
    EXPECT_EQ(in.state, "");
    EXPECT_TRUE(in.bools.empty());
}

struct StepCase {
    const char* name;
    Vec3 to;
    Vec3 forward;
    double seconds;
    float speed, travelled, stepTime;
};

TEST(Motion, SpeedOverTheGroundAndDistanceAlongForwardInGameTime) {
    const StepCase cases[] = {
        {"walking sideways", {1, 0, 0}, {0, 0, 1}, 0.5, 2, 0, 0.5f},
        {"driving forward", {0, 0, 2}, {0, 0, 1}, 0.1, 20, 2, 0.1f},
        {"backing up", {0, 0, -1}, {0, 0, 1}, 0.5, 2, -1, 0.5f},
        {"facing +x, going +x", {3, 0, 0}, {1, 0, 0}, 1, 3, 3, 1},
        {"a climb counts only its ground", {0, 2, 1}, {0, 0, 1}, 1, 1, 1, 1},
        {"a teleport is no movement", {0, 0, 30}, {0, 0, 1}, 1.0 / 60, 0, 0, 1.0f / 60},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        Motion m;
        m.Step({0, 0, 0}, c.forward, 10);
        EXPECT_EQ(m.speed, 0);
        EXPECT_EQ(m.travelled, 0);
        m.Step(c.to, c.forward, 10 + c.seconds);
        EXPECT_NEAR(m.speed, c.speed, 1e-3f);
        EXPECT_NEAR(m.travelled, c.travelled, 1e-4f);
        EXPECT_NEAR(m.stepTime, c.stepTime, 1e-5f);
    }
}

TEST(Motion, WithNoGameTimeGoneNothingMoves) {
    Motion m;
    m.Step({0, 0, 0}, {0, 0, 1}, 1);
    m.Step({0, 0, 1}, {0, 0, 1}, 2);
    EXPECT_EQ(m.speed, 1);
    // Drawn again in the same frame: the walk goes on, the wheels stay.
    m.Step({0, 0, 1}, {0, 0, 1}, 2);
    EXPECT_EQ(m.speed, 1);
    EXPECT_EQ(m.travelled, 0);
    EXPECT_EQ(m.stepTime, 0);
    // Placed elsewhere while paused: not a walk, and not counted when time runs again.
    m.Step({0, 0, 4}, {0, 0, 1}, 2);
    EXPECT_EQ(m.speed, 0);
    EXPECT_EQ(m.travelled, 0);
    m.Step({0, 0, 4.5f}, {0, 0, 1}, 2.5);
    EXPECT_NEAR(m.travelled, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace fd::test
