// The vehicle shop on a small menu: opening, paging with the arrows and the wrap-around button,
// buying with enough and too few coins, selecting, going back, and scene data it refuses.

#include "economy/bus_selection.h"

#include <string>
#include <vector>

#include "economy_fixture.h"
#include "platform/core/scene_data_error.h"
#include "platform/ui/text.h"

namespace fd::game {
namespace {

using economytest::EconomyGame;

/// The shop fixture, opened as the menu opens it, with `coins` saved and the `bought` vehicles'
/// purchase flags set.
class Shop {
public:
    // Purchase flags and coins are written before the scene loads, so the shop meets them as it
    // would meet an earlier visit's saves. One frame runs before the shop object is activated, and
    // the activation is what opens it.
    explicit Shop(int coins = 0, const std::vector<int>& bought = {}) {
        for (int i : bought) {
            game.saves().SetBusPurchased(i, 1);
        }
        // With 0 the coins key stays unwritten, so the zero cases also cover a save that has never
        // held a balance.
        if (coins != 0) {
            game.saves().SetCoins(coins);
        }
        game.Load("Shop");
        game.Frames(1);
        game.Object("shop").SetActive(true);
    }

    BusSelection& shop() { return game.Get<BusSelection>("shop"); }
    /// Runs "right", "left", "next" (nextCharacter), "buy", "select", "back", "close".
    void Do(const std::string& op) {
        // Operations call the shop's methods directly, without going through buttons, so the
        // clicks that tests count are started by those methods themselves.
        BusSelection& s = shop();
        if (op == "right") {
            s.right();
        } else if (op == "left") {
            s.left();
        } else if (op == "next") {
            s.nextCharacter();
        } else if (op == "buy") {
            s.buy();
        } else if (op == "select") {
            s.select();
        } else if (op == "back") {
            s.back();
        } else if (op == "close") {
            s.exitNotEnough();
        } else {
            // A misspelt operation fails the test but does not stop it; the remaining operations
            // still run.
            ADD_FAILURE() << "unknown shop operation " << op;
        }
    }
    void DoAll(const std::vector<std::string>& ops) {
        for (const auto& op : ops) {
            Do(op);
        }
    }
    // The text is read from the object's first child, so "coins" and "price" in the scene must
    // keep their Text there.
    std::string Label(const std::string& id) {
        return game.Object(id).transform().GetChild(0).gameObject().GetComponent<Text>()->text();
    }
    /// The indices of the active vehicles.
    std::vector<int> ShownVehicles() {
        // Returning a list rather than one index makes two vehicles shown at once, or none, fail
        // the comparison. The lookup throws on an unknown id, so the scene needs bus0 to bus4.
        std::vector<int> out;
        for (int i = 0; i < 5; ++i) {
            if (game.Active("bus" + std::to_string(i))) {
                out.push_back(i);
            }
        }
        return out;
    }
    /// "select" when the select button is the offer, else "buy <price text>"; anything else is
    /// a mixed state, spelled out.
    std::string Offer() {
        const bool select = game.Active("select");
        const bool buy = game.Active("buy");
        const bool price = game.Active("price");
        if (select && !buy && !price) {
            return "select";
        }
        if (!select && buy && price) {
            // The brackets keep a leading blank visible: the arrows give "buy [2500]", the
            // wrap-around step "buy [ 2500]".
            return "buy [" + Label("price") + "]";
        }
        return std::string("select=") + (select ? "1" : "0") + " buy=" + (buy ? "1" : "0") +
               " price=" + (price ? "1" : "0");
    }
    /// Which arrows show: "<>", "<", ">" or "".
    std::string Arrows() {
        return std::string(game.Active("left") ? "<" : "") + (game.Active("right") ? ">" : "");
    }

    EconomyGame game;
};

// At opening, vehicle 0 is offered for selection although no purchase flag is saved for it.
TEST(BusSelection, OpeningShowsVehicleZeroOwnedAndTheBalanceAfterABlank) {
    struct Case {
        int coins;
        const char* balance;
    } cases[] = {{0, " 0"}, {7250, " 7250"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coins);
        Shop s(c.coins);
        EXPECT_EQ(s.ShownVehicles(), std::vector<int>{0});
        EXPECT_EQ(s.Offer(), "select");
        EXPECT_EQ(s.Arrows(), ">");
        EXPECT_EQ(s.Label("coins"), c.balance);
        EXPECT_TRUE(s.game.Active("display"));
        EXPECT_EQ(s.shop()._current, 0);
        EXPECT_EQ(s.shop()._coinsCash, c.coins);
        // Exactly one such line means that activating the shop ran its opening display once, not
        // twice.
        EXPECT_EQ(s.game.CountLog("CurrentCarIndex-->>: 0 Price--->> 0"), 1);
    }
}

// Arrows stop at both ends and click even when they cannot move: five rights from vehicle 0 end at
// 4 with 5 clicks. The wrap-around step is silent, goes from 4 to 0, and leaves the arrows as they
// were, so ">" still shows at vehicle 4.
TEST(BusSelection, PagingThroughTheVehicles) {
    struct Case {
        const char* name;
        std::vector<int> bought;
        std::vector<std::string> ops;
        int current;
        std::string offer;
        std::string arrows;
        int clicks;
    } cases[] = {
        {"one right", {}, {"right"}, 1, "buy [2500]", "<>", 1},
        {"to the last", {}, {"right", "right", "right", "right"}, 4, "buy [6000]", "<", 4},
        {"right at the last",
         {},
         {"right", "right", "right", "right", "right"},
         4,
         "buy [6000]",
         "<",
         5},
        {"left at the first", {}, {"left"}, 0, "select", ">", 1},
        // Back at vehicle 0 the offer display applies: unbought, it costs 0.
        {"back to the first", {}, {"right", "left"}, 0, "buy [0]", ">", 2},
        {"left keeps the right arrow",
         {},
         {"right", "right", "right", "right", "left"},
         3,
         "buy [4500]",
         "<>",
         5},
        {"wrap-around step", {}, {"next"}, 1, "buy [ 2500]", ">", 0},
        {"wrap-around to the last", {}, {"next", "next", "next", "next"}, 4, "buy [ 6000]", ">", 0},
        {"wrap from the last", {}, {"next", "next", "next", "next", "next"}, 0, "select", ">", 0},
        {"bought, by arrows", {2}, {"right", "right"}, 2, "select", "<>", 2},
        {"bought, by wrap-around", {2}, {"next", "next"}, 2, "select", ">", 0},
        {"bought, away and back", {2}, {"right", "right", "right", "left"}, 2, "select", "<>", 4},
        {"vehicle 0 bought", {0}, {"right", "left"}, 0, "select", ">", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No coins are needed here: the offer depends on the purchase flag, not on whether the
        // balance covers the price.
        Shop s(0, c.bought);
        s.DoAll(c.ops);
        EXPECT_EQ(s.shop()._current, c.current);
        EXPECT_EQ(s.ShownVehicles(), std::vector<int>{c.current});
        EXPECT_EQ(s.Offer(), c.offer);
        EXPECT_EQ(s.Arrows(), c.arrows);
        EXPECT_EQ(s.game.Clicks(), c.clicks);
    }
}

// Two rights reach vehicle 2. The first step moves to 3 and records 2; the next two pass through 4
// to 0, so the recorded index ends at 4, the place before the wrap, and not at -1.
TEST(BusSelection, TheWrapAroundStepRemembersWhereItCameFrom) {
    Shop s;
    s.DoAll({"right", "right"});
    s.Do("next");
    EXPECT_EQ(s.shop()._prev, 2);
    s.DoAll({"next", "next"});
    EXPECT_EQ(s.shop()._prev, 4);
    EXPECT_EQ(s.shop()._current, 0);
}

// The cases imply prices of 0, 2500, 3500 and 6000 for vehicles 0, 1, 2 and 4. A balance equal to
// the price is enough: 2500 buys vehicle 1 and leaves 0, while 2499 is refused and nothing
// changes. After a purchase the balance text loses the leading blank it had at opening; a refusal
// leaves it, as in " 2499".
TEST(BusSelection, BuyingPaysFromTheBalanceOnlyWhenItCovers) {
    struct Case {
        const char* name;
        int coins;
        std::vector<std::string> ops;  // before buy
        int vehicle;
        bool bought;
        int coinsAfter;
        std::string balance;
        std::string offer;
    } cases[] = {
        {"exactly enough", 2500, {"right"}, 1, true, 0, "0", "select"},
        {"one short", 2499, {"right"}, 1, false, 2499, " 2499", "buy [2500]"},
        {"the dearest",
         10000,
         {"right", "right", "right", "right"},
         4,
         true,
         4000,
         "4000",
         "select"},
        {"after the wrap-around step", 3600, {"next", "next"}, 2, true, 100, "100", "select"},
        {"vehicle 0 is free", 100, {"right", "left"}, 0, true, 100, "100", "select"},
        {"vehicle 0 with no coins", 0, {"right", "left"}, 0, true, 0, "0", "select"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Shop s(c.coins);
        s.DoAll(c.ops);
        // Paging has already clicked, so the count is taken here to isolate what buying adds.
        const int clicks = s.game.Clicks();
        s.Do("buy");
        EXPECT_EQ(s.game.saves().BusPurchased(c.vehicle), c.bought ? 1 : 0);
        EXPECT_EQ(s.game.saves().Coins(), c.coinsAfter);
        // The balance lives in the save, in the shop's own field and in the label; all three have
        // to agree after a purchase and after a refusal.
        EXPECT_EQ(s.shop()._coinsCash, c.coinsAfter);
        EXPECT_EQ(s.Label("coins"), c.balance);
        EXPECT_EQ(s.Offer(), c.offer);
        // The panel shows exactly when the purchase was refused, so a free vehicle bought with 0
        // coins must not raise it.
        EXPECT_EQ(s.game.Active("notEnough"), !c.bought);
        EXPECT_EQ(s.game.Clicks(), clicks) << "buy is silent";
        // Buying does not choose the vehicle.
        EXPECT_FALSE(s.game.prefs().HasKey("SelectedBus"));
    }
}

TEST(BusSelection, TheNotEnoughPanelClosesAndTheOfferStays) {
    Shop s(100);
    s.DoAll({"right", "buy"});
    // Stops the test if the panel never opened, since the closing check below would then pass
    // without proving anything.
    ASSERT_TRUE(s.game.Active("notEnough"));
    s.Do("close");
    EXPECT_FALSE(s.game.Active("notEnough"));
    EXPECT_EQ(s.Offer(), "buy [2500]");
    EXPECT_EQ(s.game.saves().Coins(), 100);
}

// The first purchase leaves 6000 - 2500 = 3500, exactly the price of vehicle 2, which leaves 0.
// Vehicle 3 is then refused. A shop that kept using the opening balance would accept it.
TEST(BusSelection, TwoPurchasesInOneVisitUseTheBalanceLeftByTheFirst) {
    Shop s(6000);
    s.DoAll({"right", "buy", "right", "buy"});
    EXPECT_EQ(s.game.saves().Coins(), 0);
    EXPECT_EQ(s.game.saves().BusPurchased(1), 1);
    EXPECT_EQ(s.game.saves().BusPurchased(2), 1);
    s.DoAll({"right", "buy"});
    EXPECT_TRUE(s.game.Active("notEnough"));
    EXPECT_EQ(s.game.saves().BusPurchased(3), 0);
}

TEST(BusSelection, SelectStoresTheVehicleAndOpensLevelSelection) {
    Shop s(0, {3});
    // Vehicle 3 is saved as bought beforehand, so it can be selected with no coins.
    s.DoAll({"right", "right", "right", "select"});
    EXPECT_EQ(s.game.saves().SelectedBus(), 3);
    EXPECT_TRUE(s.game.Active("levelSelection"));
    EXPECT_FALSE(s.game.Active("shop"));
    // Selecting closes the shop but keeps the vehicle display active, unlike going back, which
    // turns it off.
    EXPECT_TRUE(s.game.Active("display"));
    // Three rights and the select make four clicks.
    EXPECT_EQ(s.game.Clicks(), 4);
    EXPECT_EQ(s.game.CountLog("Car 3 Selected "), 1);
    // Re-opening starts at vehicle 0 again; the choice stays saved.
    s.game.Object("shop").SetActive(true);
    EXPECT_EQ(s.shop()._current, 0);
    EXPECT_EQ(s.ShownVehicles(), std::vector<int>{0});
    EXPECT_EQ(s.Offer(), "select");
    EXPECT_EQ(s.Arrows(), ">");
    EXPECT_EQ(s.game.saves().SelectedBus(), 3);
}

TEST(BusSelection, BackReturnsToTheMainMenuAndReopeningReloadsTheBalance) {
    Shop s(2500);
    s.DoAll({"right", "buy"});
    // The menu is switched off first, so finding it active afterwards proves that going back
    // switched it on.
    s.game.Object("mainMenu").SetActive(false);
    s.Do("back");
    EXPECT_TRUE(s.game.Active("mainMenu"));
    EXPECT_FALSE(s.game.Active("display"));
    EXPECT_FALSE(s.game.Active("shop"));
    // One click from the arrow and one from going back; the purchase between them adds none.
    EXPECT_EQ(s.game.Clicks(), 2);
    // Coins earned elsewhere meanwhile show on the next opening.
    s.game.saves().SetCoins(900);
    s.game.Object("shop").SetActive(true);
    EXPECT_TRUE(s.game.Active("display"));
    EXPECT_EQ(s.Label("coins"), " 900");
    // The field held 0 after the purchase, so 900 can come only from reading the save again at
    // opening.
    EXPECT_EQ(s.shop()._coinsCash, 900);
    // Vehicle 1 is owned now.
    s.Do("right");
    EXPECT_EQ(s.Offer(), "select");
}

// This scene's own table prices vehicle 1 at 50, where the built-in one says 2500. The right arrow
// is gone after one step, so vehicle 1 is the last one here. The game is built directly because
// Shop loads a fixed scene.
TEST(BusSelection, APriceTableFromTheSceneReplacesTheBuiltOne) {
    EconomyGame game;
    game.Load("ShortPrices");
    game.Frames(1);
    game.Object("shop").SetActive(true);
    BusSelection& shop = game.Get<BusSelection>("shop");
    shop.right();
    EXPECT_EQ(
        game.Object("price").transform().GetChild(0).gameObject().GetComponent<Text>()->text(),
        "50");
    EXPECT_FALSE(game.Active("right"));
}

TEST(BusSelection, MoreVehiclesThanPricesIsRejectedWhenTheSceneLoads) {
    EconomyGame game;
    try {
        // The error has to come from loading itself, before a frame runs or the shop opens. An
        // exception of another type is not caught here and fails the test as well.
        game.Load("TooManyBuses");
        ADD_FAILURE() << "expected a scene data error";
    } catch (const SceneDataError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("_Bus has 6 vehicles but _prices only 5 prices"), std::string::npos)
            << message;
    }
}

TEST(BusSelection, AVehicleGoneFromTheRowEndsTheStepWithoutACrash) {
    Shop s;
    s.game.process().Destroy(s.game.Object("bus1"));
    // A frame runs before the step so that the row has already lost the vehicle when the arrow is
    // used.
    s.game.Frames(1);
    // The step is guarded the way a button's call is: the fault ends it and is logged.
    const bool ran = s.game.process().Guard("test right", [&] { s.Do("right"); });
    EXPECT_FALSE(ran);
    // The index must not move on to a vehicle that could not be shown, so it stays at 0 after the
    // fault.
    EXPECT_EQ(s.shop()._current, 0);
    EXPECT_NE(s.game.LogText().find("BusSelection._Bus"), std::string::npos) << s.game.LogText();
}

}  // namespace
}  // namespace fd::game
