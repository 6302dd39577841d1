// The dialogue bar's typing: only after the opening cut scene has handed over, one letter per
// wait of TimePause, n + 1 waits for n letters, and the message state shared by the runs.

#include <gtest/gtest.h>

#include <string>

#include "app/type_registration.h"
#include "level/cut_scene.h"
#include "level/dialough.h"
#include "platform/ui/text.h"
#include "support/test_game.h"

namespace fd::game {
namespace {

// The LevelFrame fixture after its first frame, with the bar at hand.
class Bar {
public:
    // The first frame must run here, because the cut scene's start clears the flag that Play()
    // sets; setting it earlier would be undone.
    Bar() : game_(test::FixtureAssets("cut_scenes"), app::RegisterAllTypes, app::InstallPlatform) {
        process().scenes().LoadNow("LevelFrame");
        game_.RunFrames(1);
        SceneObject* bar = process().scenes().activeScene().FindByPath("/DialogueBar");
        dialough_ = bar->GetComponent<Dialough>();
        text_ =
            process().scenes().activeScene().FindByPath("/DialogueBar/Text")->GetComponent<Text>();
    }
    Process& process() { return game_.process(); }
    void Frames(int n) { game_.RunFrames(n); }
    Dialough& dialough() { return *dialough_; }
    Text& text() { return *text_; }
    /// As after the opening cut scene.
    void Play() { CutScene::CutSceneActive(process()) = true; }

private:
    // Holds the scene that the two pointers below point into; they own nothing.
    test::TestGame game_;
    Dialough* dialough_ = nullptr;
    Text* text_ = nullptr;
};

TEST(Dialough, AMessageShownDuringTheCutSceneLeavesTheBarEmpty) {
    Bar bar;
    ASSERT_FALSE(CutScene::CutSceneActive(bar.process()));
    // Hidden on purpose, to prove that showing a message turns the text back on even when nothing
    // is typed.
    bar.text().SetEnabled(false);
    bar.dialough().ShowDlgBar("Hello");
    EXPECT_EQ(bar.text().text(), "");
    EXPECT_TRUE(bar.text().enabled()) << "the bar is shown, empty";
    EXPECT_EQ(bar.dialough().Complete_Text, "");
    // The message is split into letters even though the run stops before typing them.
    EXPECT_EQ(bar.dialough().CharText.size(), 5u);
    bar.Frames(30);
    EXPECT_EQ(bar.text().text(), "");
    // Opening the gate afterwards must not revive the run, which checked the flag when it was
    // shown.
    bar.Play();
    bar.Frames(30);
    EXPECT_EQ(bar.text().text(), "") << "that run ended; nothing types it later";
}

TEST(Dialough, TypesOneLetterPerWaitOfTimePause) {
    struct Case {
        float timePause;
        int framesPerLetter;  // at 60 frames a second
    };
    // A wait ends on the first frame at or past its time, so it rounds up to whole frames: 0.04 s
    // is 2.4 frames and takes 3, 0.49 s is 29.4 and takes 30, and the tiniest wait still takes 1.
    const Case cases[] = {{0.0001f, 1}, {1.0f / 60, 1}, {0.04f, 3}, {0.49f, 30}};
    const std::string message = "Go!";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timePause);
        Bar bar;
        bar.Play();
        bar.dialough().TimePause = c.timePause;
        bar.dialough().ShowDlgBar(message);
        for (size_t letters = 1; letters <= message.size(); ++letters) {
            // The first letter is typed inside ShowDlgBar itself, before a frame runs, so the loop
            // checks before it advances.
            ASSERT_EQ(bar.text().text(), message.substr(0, letters));
            ASSERT_EQ(bar.dialough().Complete_Text, message.substr(0, letters));
            // Stops one frame short of the wait's end; with one frame per letter this runs none.
            bar.Frames(c.framesPerLetter - 1);
            ASSERT_EQ(bar.text().text(), message.substr(0, letters)) << "not before the wait ends";
            bar.Frames(1);
        }
        EXPECT_EQ(bar.text().text(), message);
    }
}

TEST(Dialough, ANewMessageClearsTheOldOne) {
    Bar bar;
    bar.Play();
    bar.dialough().ShowDlgBar("First");
    bar.Frames(10);
    ASSERT_EQ(bar.text().text(), "First");
    bar.dialough().ShowDlgBar("Next");
    // Checked with no frame in between: the old words are gone and the first new letter is there
    // when the call returns.
    EXPECT_EQ(bar.text().text(), "N");
    bar.Frames(10);
    EXPECT_EQ(bar.text().text(), "Next");
}

TEST(Dialough, AnEmptyMessageLeavesTheBarEmpty) {
    Bar bar;
    bar.Play();
    bar.dialough().ShowDlgBar("");
    EXPECT_EQ(bar.text().text(), "");
    bar.Frames(5);
    EXPECT_EQ(bar.text().text(), "");
    EXPECT_TRUE(bar.dialough().CharText.empty());
}

TEST(Dialough, ALetterOfSeveralBytesIsTypedWhole) {
    Bar bar;
    bar.Play();
    bar.dialough().ShowDlgBar("a\xC3\xA9z");  // a, e acute, z
    // The two bytes C3 A9 form one letter, so four bytes give three entries and the text is not
    // cut inside a character.
    ASSERT_EQ(bar.dialough().CharText.size(), 3u);
    EXPECT_EQ(bar.text().text(), "a");
    bar.Frames(1);
    EXPECT_EQ(bar.text().text(), "a\xC3\xA9");
    bar.Frames(1);
    EXPECT_EQ(bar.text().text(), "a\xC3\xA9z");
}

TEST(Dialough, ASecondMessageDuringTypingSharesTheMessageState) {
    Bar bar;
    bar.Play();
    bar.dialough().ShowDlgBar("abcdef");
    bar.Frames(1);
    ASSERT_EQ(bar.text().text(), "ab");
    // The first run has typed indices 0 and 1 and goes on at 2. This call replaces the letters,
    // clears the typed text and types "x" from a second run.
    bar.dialough().ShowDlgBar("xyz");
    EXPECT_EQ(bar.text().text(), "x");
    // Both runs now append from the new letters, the first from where it was (its third step).
    bar.Frames(1);
    // In this frame the first run adds index 2, "z", and the second adds index 1, "y".
    EXPECT_EQ(bar.text().text(), "xzy");
    bar.Frames(10);
    // The second run then adds its last "z", while the first, now at index 3, is past the three
    // letters and ends.
    EXPECT_EQ(bar.text().text(), "xzyz");
    EXPECT_EQ(bar.dialough().Complete_Text, "xzyz");
}

TEST(Dialough, AMissingTextIsReportedAndTypesNothing) {
    Bar bar;
    bar.Play();
    bar.dialough().DlgBar_Text = nullptr;
    // Guard catches the fault and logs it, so the test can go on to read the log.
    bar.process().Guard("test", [&] { bar.dialough().ShowDlgBar("Hi"); });
    EXPECT_TRUE(bar.process().log().Contains("Dialough.DlgBar_Text"));
    // Two letters are stored, which shows that the message is split before the missing text is
    // touched.
    EXPECT_EQ(bar.dialough().CharText.size(), 2u);
}

}  // namespace
}  // namespace fd::game
