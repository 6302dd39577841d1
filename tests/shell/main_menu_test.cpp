// The main menu on a bare fixture: its web links open only http and https addresses (anything
// else is refused with a log line), the addresses come from the build unless the scene sets
// them, and a card index past the list ends the one call with the field named.

#include <gtest/gtest.h>

#include <string>

#include "platform/ads/ad_back_end.h"
#include "platform/device/application.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/ads_manager.h"
#include "shell/main_menu.h"
#include "shell_game.h"

namespace fd::game {
namespace {

using shelltest::ShellGame;

// Each test starts in a freshly loaded menu that has run one frame. The menu pointer belongs to
// that scene, so a test that loads another scene must not use it afterwards.
class MenuTest : public testing::Test {
protected:
    void SetUp() override {
        game.Load("Menu");
        game.Frames(1);
        menu = game.process().FindObjectOfType<Main_Menu>();
        ASSERT_NE(menu, nullptr);
    }
    Application& app() { return Application::Of(game.process()); }

    ShellGame game;
    Main_Menu* menu = nullptr;
};

TEST_F(MenuTest, AddressesComeFromTheBuildUnlessTheSceneSetsThem) {
    // The fixture scene sets only the second address, so one menu shows both sources: the build's
    // value here, the scene's own below.
    EXPECT_EQ(menu->PrivacyLink, "https://shell.example.com/privacy");
    EXPECT_EQ(menu->MoreLink, "https://scene.example.com/more");
}

TEST_F(MenuTest, LinksOpenOnlyWebAddresses) {
    struct Case {
        std::string address;
        bool opened;
    };
    // Besides other schemes and the empty text, an https address with a space in it is refused
    // too, so the right scheme alone is not enough.
    const Case cases[] = {
        {"https://shell.example.com/privacy", true},
        {"http://shell.example.com/more?from=menu", true},
        {"", false},
        {"ftp://shell.example.com/games", false},
        {"javascript:alert(1)", false},
        {"https://shell.example.com/a b", false},
        {"file:///etc/passwd", false},
    };
    for (const Case& c : cases) {
        for (const bool privacy : {true, false}) {
            SCOPED_TRACE(c.address + (privacy ? " (privacy)" : " (more games)"));
            // The log keeps the lines of earlier cases, so only lines added after this point may
            // count as this call's refusal.
            const size_t logged = game.process().log().Lines().size();
            if (privacy) {
                menu->PrivacyLink = c.address;
                menu->Privay();
            } else {
                menu->MoreLink = c.address;
                menu->More();
            }
            ASSERT_FALSE(app().requests().empty());
            // A refused address is recorded as a request too, with accepted false, so the last
            // entry belongs to the call just made.
            EXPECT_EQ(app().requests().back().url, c.address);
            EXPECT_EQ(app().requests().back().accepted, c.opened);
            bool refusalLogged = false;
            const auto& lines = game.process().log().Lines();
            for (size_t i = logged; i < lines.size(); ++i) {
                refusalLogged |= lines[i].find("not opening") != std::string::npos;
            }
            EXPECT_EQ(refusalLogged, !c.opened);
        }
    }
    // Two accepted addresses, each opened through both links, make four; the refused ones add
    // nothing.
    EXPECT_EQ(app().openedUrls().size(), 4u);
}

TEST_F(MenuTest, RateUsWithoutAStorePageIsRefused) {
    menu->RateUs();
    ASSERT_EQ(app().requests().size(), 1u);
    // What is asked for is a bare identifier with neither http nor https in front, so the rule for
    // links refuses it.
    EXPECT_EQ(app().requests()[0].url, "org.familyday.shelltests");
    EXPECT_FALSE(app().requests()[0].accepted);
    EXPECT_TRUE(game.Logged("not opening"));
}

TEST_F(MenuTest, ACardPastTheListEndsTheCallAndNamesTheField) {
    // The menu opens on the privacy panel, so the test switches to the level cards by hand.
    game.Object("privacy").SetActive(false);
    game.Object("levels").SetActive(true);
    // Set directly, because this value lies past the end of the card list.
    menu->CurrentValue = 12;
    game.Get<Button>("previous").Click();
    EXPECT_TRUE(game.Logged("Main_Menu.LevelNo"));
    EXPECT_EQ(menu->CurrentValue, 12) << "nothing moved";
    // The marker text shows whether the next frame writes a mission text; with the card number
    // still 12 it must stay.
    game.Get<Text>("mission").SetText("kept");
    game.Frames(1);
    EXPECT_EQ(game.Get<Text>("mission").text(), "kept") << "no mission text past card 9";
    // The failed call must leave the menu usable: from card 2 the same button goes to card 1 and
    // swaps the two card objects.
    menu->CurrentValue = 2;
    game.Get<Button>("previous").Click();
    EXPECT_EQ(menu->CurrentValue, 1);
    EXPECT_TRUE(game.Object("card1").activeSelf());
    EXPECT_FALSE(game.Object("card2").activeSelf());
    game.Frames(1);
    EXPECT_EQ(game.Get<Text>("mission").text(),
              "In This Mission Change The Cloth and Drop Your Child For School");
}

TEST_F(MenuTest, StartTakesTheMediumBannerDownAndAsksForTheBannerOnceAccepted) {
    AdBackEnd& ads = AdBackEnd::Of(game.process().env());
    EXPECT_EQ(ads.CountRecord("load banner live/banner_hf"), 0) << "not accepted yet";
    // Both passes share one game and its ad record, whose counts only grow, so each pass compares
    // with the counts it took before loading.
    for (const int accept : {0, 1}) {
        SCOPED_TRACE(accept);
        game.saves().SetAccept(accept);
        // The medium banner is asked for first, so that the menu's start has one to take down.
        AdsManager::instance(game.process())->ShowCustomBanner();
        game.Frames(40);
        const int destroyed = ads.CountRecord("destroy banner live/custom_hf");
        const int asked = ads.CountRecord("load banner live/banner_hf");
        // Loading the menu again makes its start code run with the accept value just saved.
        game.Load("Menu");
        game.Frames(1);
        EXPECT_EQ(ads.CountRecord("destroy banner live/custom_hf"), destroyed + 1);
        // Adding accept covers both cases: with 0 the count stays as it was, with 1 it grows by
        // exactly one.
        EXPECT_EQ(ads.CountRecord("load banner live/banner_hf"), asked + accept);
        EXPECT_EQ(game.Object("privacy").activeSelf(), accept == 0);
        EXPECT_EQ(game.Object("main").activeSelf(), accept == 1);
    }
}

TEST_F(MenuTest, AMenuWithoutItsClickSoundStillWorks) {
    // The fixture leaves the click sound unset. The call logs the field's name, checked at the
    // end, and must still switch the panels.
    menu->Exit();
    EXPECT_TRUE(game.Object("exit").activeSelf());
    EXPECT_FALSE(game.Object("main").activeSelf());
    menu->ExitNo();
    EXPECT_FALSE(game.Object("exit").activeSelf());
    EXPECT_TRUE(game.Object("main").activeSelf());
    EXPECT_TRUE(game.Logged("Main_Menu.buttonClicked"));
}

}  // namespace
}  // namespace fd::game
