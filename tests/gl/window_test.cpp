// The game in a real window on SDL's offscreen driver, driven by SDL events as a player's
// fingers, mouse and keys send them: no X server needed.

#include <SDL.h>
#include <gtest/gtest.h>

#include <sstream>

#include "app/driver/scenario.h"
#include "app/driver/scenario_runner.h"
#include "app/game_host.h"
#include "app/window/window_session.h"
#include "platform/core/process.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/device/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_focus.h"
#include "support/test_game.h"

namespace fd::test {

namespace {

// Plays the game through a window session by queueing SDL events and stepping frames of fixed
// length. SetUp builds a fresh host and window, Prepare brings the game to a starting point with
// scenario commands and then attaches the window, the Push helpers queue input, and Play delivers
// it. Queued input has no effect until the next Play. SDL itself is started once and shared by the
// whole suite, while the data folder, host and session belong to one test.
constexpr int kWidth = 1280, kHeight = 720;

class WindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // This must come before SDL_Init, which picks the video driver; the override priority also
        // beats a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL by default makes mouse events out of touches too; with that off, a finger arrives as
        // a finger alone.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    }
    static void TearDownTestSuite() { SDL_Quit(); }

    void SetUp() override {
        app::CommonOptions options;
        // Saves go to the test's own folder, so progress from one test cannot leak into the next.
        options.dataDir = data_.path();
        options.logLevel = "warn";
        host_ = std::make_unique<app::GameHost>(options, /*logToConsole=*/false);
        auto opened = app::WindowSession::Open(kWidth, kHeight);
        ASSERT_TRUE(opened.ok()) << opened.error();
        session_ = std::move(*opened);
    }

    // Sets the game up with scenario commands, then plays it in the window.
    void Prepare(const std::string& scenario) {
        std::ostringstream out;
        driver::ScenarioRunner runner(*host_, out);
        runner.Run(driver::ParseScenario(scenario, "window_test"), "window_test");
        ASSERT_EQ(runner.failed(), 0) << out.str();
        // Attached last, so the scenario's own frames are run by the runner and the window takes
        // over a game already in position.
        session_->Attach(host_->process());
    }

    Process& process() { return host_->process(); }

    // Delivers what SDL has queued, then runs `frames` frames of 1/60 s.
    void Play(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            SDL_Event e;
            // The queue is emptied before each step, so everything pushed since the last Play
            // lands in the same first frame. A press and its release therefore need a Play between
            // them to be seen in separate frames.
            while (SDL_PollEvent(&e)) {
                session_->HandleEvent(e);
            }
            session_->Step(1.0 / 60.0);
        }
    }

    SceneObject& Find(const char* id) {
        SceneObject* o = process().scenes().activeScene().FindById(id);
        // Objects that outlive a scene change sit in the persistent scene, so it is searched
        // second.
        if (o == nullptr) {
            o = process().scenes().persistentScene().FindById(id);
        }
        EXPECT_NE(o, nullptr) << id;
        return *o;
    }

    // The centre of a UI object in window pixels, y down (as SDL counts).
    SDL_FPoint CenterOf(const char* id) {
        const SceneObject& o = Find(id);
        const Canvas* canvas = NearestCanvas(o);
        const float scale = canvas->ScaleFor(kWidth, kHeight);
        const Rect r = ComputeRect(o, canvas->SizeOn(kWidth, kHeight));
        // The rect is in canvas units with y up. A centre 100 units up at scale 1 becomes 720 -
        // 100 = 620 from the top.
        return {r.center().x * scale, kHeight - r.center().y * scale};
    }

    static void PushFinger(Uint32 type, SDL_FingerID finger, SDL_FPoint p) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = finger;
        // SDL gives touch positions as fractions of the window, so the point {5, 360} is sent as
        // about 0.004 and 0.5.
        e.tfinger.x = p.x / kWidth;
        e.tfinger.y = p.y / kHeight;
        e.tfinger.pressure = 1;
        SDL_PushEvent(&e);
    }

    static void PushWindowEvent(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        SDL_PushEvent(&e);
    }

    // Members are destroyed in reverse order: the session goes before the host whose process it is
    // attached to, and the data folder goes last.
    TempFolder data_;
    std::unique_ptr<app::GameHost> host_;
    std::unique_ptr<app::WindowSession> session_;
};

// Drawing at 20, 30 or 60 frames per second, the game runs 60 frames per second of game time:
// three, two or one per drawn frame, and the time the game sees moves at the same rate.
TEST_F(WindowTest, TheGameRunsSixtyFramesASecondWhateverTheDrawingRate) {
    Prepare("prefs set Levels 0\nstart Gameplay\nframes 1\n");
    for (int drawRate : {20, 30, 60}) {
        SCOPED_TRACE(drawRate);
        const int64_t frames = process().time().frameCount();
        const double time = process().time().time();
        const int64_t drawn = session_->framesDrawn();
        for (int i = 0; i < 2 * drawRate; ++i) {
            ASSERT_TRUE(session_->Step(1.0 / drawRate));
        }
        EXPECT_EQ(process().time().frameCount() - frames, 120);
        EXPECT_NEAR(process().time().time() - time, 2.0, 1e-3);
        EXPECT_EQ(session_->framesDrawn() - drawn, 2 * drawRate);
    }
    // A stall of the window plays a tenth of a second, not the whole stall.
    const int64_t frames = process().time().frameCount();
    ASSERT_TRUE(session_->Step(4.0));
    EXPECT_EQ(process().time().frameCount() - frames, 6);
}

// The level cards, with the day's reward calendar (shown over them on a first start) put away.
constexpr const char* kLevelCards = R"(prefs set Accept 1
prefs set Unlock 4
start Menu
frames 1
click #play
wait 3
click #career
frames 2
activate #dailyRewards false
)";

TEST_F(WindowTest, AFingerOnALevelCardStartsThatLevel) {
    // The added commands swap the first card for the third, so the test needs no paging through
    // the cards.
    Prepare(std::string(kLevelCards) + "activate #card0 false\nactivate #card2 true\n");
    const SDL_FPoint play = CenterOf("cardPlay2");
    PushFinger(SDL_FINGERDOWN, 7, play);
    Play();
    PushFinger(SDL_FINGERUP, 7, play);
    Play();
    // The chosen level is stored as soon as the finger lifts, while the scene change is given six
    // more seconds.
    EXPECT_EQ(host_->env().prefs().GetInt("Levels"), 2);
    Play(6 * 60);
    EXPECT_EQ(process().scenes().activeScene().name(), "Gameplay");
}

TEST_F(WindowTest, ATouchOutsideEveryControlDoesNothing) {
    Prepare(kLevelCards);
    PushFinger(SDL_FINGERDOWN, 1, {5, 360});
    Play();
    PushFinger(SDL_FINGERUP, 1, {5, 360});
    // A full second passes, so that a scene change started by mistake has time to show.
    Play(60);
    EXPECT_EQ(process().scenes().activeScene().name(), "Menu");
    EXPECT_TRUE(Find("levelSelection").activeInHierarchy());
}

// The wait of 12.2 s runs past the opening cut scene's 12 s, after which the joystick is shown;
// the last command checks that it is.
constexpr const char* kWalking = R"(prefs set Levels 0
start Gameplay
wait 12.2
expect active #tcz true
)";

TEST_F(WindowTest, TheJoystickHeldUnderAFingerWalksTheMother) {
    Prepare(kWalking);
    SceneObject& mother = Find("mother");
    const Vec3 before = mother.transform().position();
    SDL_FPoint stick = CenterOf("tcz");
    PushFinger(SDL_FINGERDOWN, 3, stick);
    Play();
    PushFinger(SDL_FINGERMOTION, 3, {stick.x, stick.y - 100});  // pushed forward
    Play(60);
    const Vec3 after = mother.transform().position();
    EXPECT_GT(Vec3::Distance(before, after), 1.0f);
    PushFinger(SDL_FINGERUP, 3, {stick.x, stick.y - 100});
    // Half a second lets her come to rest before the next half second measures whether she still
    // drifts.
    Play(30);
    const Vec3 rest = mother.transform().position();
    Play(30);
    EXPECT_LT(Vec3::Distance(rest, mother.transform().position()), 0.05f) << "she stops";
}

TEST_F(WindowTest, TwoFingersAtOnceWalkAndPressAButton) {
    Prepare(kWalking);
    SceneObject& mother = Find("mother");
    const Vec3 before = mother.transform().position();
    const SDL_FPoint stick = CenterOf("tcz");
    const SDL_FPoint pause = CenterOf("pauseButton");
    PushFinger(SDL_FINGERDOWN, 1, stick);
    Play();
    // Finger 1 is not lifted in this test, so the stick must keep its own finger while finger 2
    // presses and releases the button.
    PushFinger(SDL_FINGERMOTION, 1, {stick.x + 100, stick.y});
    Play(30);
    // The second finger goes down while the first still holds the stick.
    PushFinger(SDL_FINGERDOWN, 2, pause);
    Play();
    PushFinger(SDL_FINGERUP, 2, pause);
    Play(2);
    EXPECT_GT(Vec3::Distance(before, mother.transform().position()), 0.5f);
    EXPECT_EQ(process().time().timeScale(), 0) << "the pause button was pressed";
}

TEST_F(WindowTest, TheEKeyPressesTheActionButton) {
    // The mother is put on the trigger point first, because the action button needs a step to
    // start there.
    Prepare(std::string(kWalking) +
            "place @PlayerHandler.Mother at @PlayerHandler.TriggerPoint1\nframes 2\n");
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_e;
    SDL_PushEvent(&e);
    Play();
    // SDL copies an event when it is pushed, so the same variable can be turned into the release,
    // with the key already filled in.
    e.type = SDL_KEYUP;
    SDL_PushEvent(&e);
    Play(126);
    // The wash basin's step began: its camera shows and the trigger is spent.
    EXPECT_TRUE(Find("WashRoomCamera").activeInHierarchy());
    EXPECT_FALSE(Find("TriggerPoint1").activeInHierarchy());
}

// A game controller's buttons as SDL sends them: the pad moves the focus, A presses the focused
// control, B backs out, the shoulders step through the controls.
TEST_F(WindowTest, AControllerMovesTheFocusPressesWithAAndBacksOutWithB) {
    Prepare(
        "prefs set Accept 1\nads policy fail\nclock set 2026-03-01T08:00:00\n"
        "prefs set-string Reward_Claim_Datetime \"3/1/2026 8:00:00 AM\"\nstart Menu\nframes 2\n");
    auto press = [&](Uint8 button) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERBUTTONDOWN;
        e.cbutton.button = button;
        SDL_PushEvent(&e);
        Play();
        e.type = SDL_CONTROLLERBUTTONUP;
        SDL_PushEvent(&e);
        Play(2);
    };
    UiFocus& focus = UiFocus::Of(process());
    auto ring = [&] { return focus.ring() != nullptr ? &focus.ring()->gameObject() : nullptr; };
    EXPECT_EQ(ring(), nullptr);
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(ring(), &Find("play")) << "the first press shows the focus";
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(ring(), &Find("shopButton"));
    press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    EXPECT_EQ(ring(), &Find("play"));
    press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    EXPECT_EQ(ring(), &Find("settings"));
    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(Find("settingPanel").activeInHierarchy());
    EXPECT_EQ(ring(), &Find("settingSave"));
    press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(Find("settingPanel").activeInHierarchy());
    EXPECT_EQ(ring(), &Find("settings"));
}

TEST_F(WindowTest, LosingFocusPausesTheClockAndComingBackResumes) {
    Prepare(kWalking);
    Play(2);
    const double before = process().time().unscaledTime();
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Play(30);
    EXPECT_TRUE(session_->paused());
    // Exact equality is meant: not even one of the 30 steps may reach the game's clock while
    // paused.
    EXPECT_EQ(process().time().unscaledTime(), before);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    Play(30);
    EXPECT_FALSE(session_->paused());
    // Thirty frames are 0.5 s, so 0.4 proves that the clock runs again and leaves a small margin.
    EXPECT_GT(process().time().unscaledTime(), before + 0.4);
}

TEST_F(WindowTest, ResizingToOnePixelOrMinimisingNeverBreaksAFrame) {
    Prepare(kWalking);
    SDL_SetWindowSize(session_->window(), 1, 1);
    Play(3);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    Play(3);
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    SDL_SetWindowSize(session_->window(), 720, 1280);
    Play(3);
    // After the turn to portrait, the size the game sees must agree with the window's real pixel
    // size, which need not be the size asked for.
    EXPECT_EQ(Screen::Of(process()).width(), session_->pixelWidth());
    EXPECT_GT(session_->framesDrawn(), 0);
}

}  // namespace

}  // namespace fd::test
