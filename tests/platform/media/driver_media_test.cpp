// The game driver's `expect anim-bool` and `expect anim-state` read the animator of the object
// they name; an object without one, or an unknown parameter, is a fault of the scenario.

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/driver/driver_error.h"
#include "app/driver/driver_platform.h"
#include "media_fixture.h"
#include "platform/core/scene.h"
#include "platform/media/animator.h"

namespace fd::test {
namespace {

using ::testing::HasSubstr;

class MediaDriverTest : public MediaTest {
protected:
    void SetUp() override { Load("MediaScene"); }
    // Throws because a function that returns a reference cannot use a fatal gtest assertion. A
    // mistyped path therefore stops the test with that path in the message.
    SceneObject& At(const char* path) {
        SceneObject* o = process().scenes().activeScene().FindByPath(path);
        if (o == nullptr) {
            throw std::runtime_error(std::string("no ") + path);
        }
        return *o;
    }
};

// PickDish is already true in the loaded scene while Walk is false, so both results are seen
// before anything is changed.
TEST_F(MediaDriverTest, ReadsParametersAndTheCurrentState) {
    SceneObject& mother = At("/Mother");
    EXPECT_FALSE(driver::AnimatorBool(mother, "Walk", "/Mother"));
    EXPECT_TRUE(driver::AnimatorBool(mother, "PickDish", "/Mother"));
    EXPECT_EQ(driver::AnimatorState(mother, "/Mother"), "Idle");
    mother.GetComponent<Animator>()->SetBool("Walk", true);
    // Setting the parameter does not by itself stand for the new state; the test runs one frame
    // before it expects "Walk".
    Frames(1);
    EXPECT_TRUE(driver::AnimatorBool(mother, "Walk", "/Mother"));
    EXPECT_EQ(driver::AnimatorState(mother, "/Mother"), "Walk");
}

// 180 frames are 3 s of play. No code here binds the end event, so "WashDone" can only arrive
// through the binding in the loaded scene.
TEST_F(MediaDriverTest, SceneDataEndEventReachesTheHero) {
    At("/Mother").GetComponent<Animator>()->Play("Wash");
    Frames(180);
    EXPECT_THAT(Calls(), ::testing::ElementsAre("WashDone"));
    EXPECT_EQ(At("/Mother").GetComponent<Animator>()->avatar(), "PlayerMother");
}

// Both driver functions report a fault by throwing DriverError, so their return values are ignored
// here. The message must match in full, including the path the caller passed in.
TEST_F(MediaDriverTest, FaultsOfTheScenarioNameTheTarget) {
    struct Case {
        const char* name;
        const char* path;
        const char* parameter;  // nullptr: anim-state
        const char* message;
    };
    const Case cases[] = {
        {"anim-bool on an object without an animator", "/Hero", "Walk", "/Hero has no Animator"},
        {"anim-state on an object without an animator", "/Car", nullptr, "/Car has no Animator"},
        {"an unknown parameter", "/Mother", "Run",
         "/Mother: the Animator has no parameter \"Run\" (it has Walk, PickDish)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            if (c.parameter != nullptr) {
                driver::AnimatorBool(At(c.path), c.parameter, c.path);
            } else {
                driver::AnimatorState(At(c.path), c.path);
            }
            // Reached only when the call returned without throwing. The failure is not fatal, so
            // the remaining cases still run.
            ADD_FAILURE() << "no DriverError";
        } catch (const driver::DriverError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    // Checked after the loop, so it covers all the cases.
    EXPECT_EQ(CountLog("no such parameter"), 0) << "the driver's check logs nothing";
}

}  // namespace
}  // namespace fd::test
