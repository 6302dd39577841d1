/*
 * Pages through a row of vehicle objects and trades saved coins for purchase flags. OnEnable
 * returns to vehicle 0 and loads the balance into _coinsCash; right, left and nextCharacter then
 * move _current and refresh the offer. buy works from that cached balance and writes balance and
 * flag back through SavedProgress, so OnEnable has to run before it. select stores _current and
 * hands over to level selection, while back returns to the menu.
 */
#include "economy/bus_selection.h"

#include "platform/core/log.h"
#include "platform/core/missing_reference.h"
#include "platform/core/process.h"
#include "platform/core/require.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/core/type_builder.h"
#include "platform/media/audio_source.h"
#include "platform/ui/text.h"
#include "shell/saved_progress.h"

namespace fd::game {

// _current and _coinsCash are registered like the rest, but OnEnable overwrites both, so values
// given to them before the shop opens do not last.
void BusSelection::Describe(TypeBuilder<BusSelection>& t) {
    t.Field("_leftButton", &BusSelection::_leftButton)
        .Field("_rightButton", &BusSelection::_rightButton)
        .Field("_mainMenuPanel", &BusSelection::_mainMenuPanel)
        .Field("_levelSelectionPanel", &BusSelection::_levelSelectionPanel)
        .Field("_notEnoughPanel", &BusSelection::_notEnoughPanel)
        .Field("_Bus", &BusSelection::_Bus)
        .Field("_select", &BusSelection::_select)
        .Field("_buy", &BusSelection::_buy)
        .Field("_price", &BusSelection::_price)
        .Field("_BusSelectionPenal", &BusSelection::_BusSelectionPenal)
        .Field("_coins", &BusSelection::_coins)
        .Field("_current", &BusSelection::_current)
        .Field("_prev", &BusSelection::_prev)
        .Field("_prices", &BusSelection::_prices)
        .Field("_coinsCash", &BusSelection::_coinsCash)
        .Method("right", &BusSelection::right)
        .Method("left", &BusSelection::left)
        .Method("nextCharacter", &BusSelection::nextCharacter)
        .Method("buy", &BusSelection::buy)
        .Method("exitNotEnough", &BusSelection::exitNotEnough)
        .Method("select", &BusSelection::select)
        .Method("back", &BusSelection::back)
        .Method("buttonClicked", &BusSelection::buttonClicked);
}

// OnEnable shows vehicle 0 without looking at the count, so an empty row has to be refused here.
Expected<void> BusSelection::CheckFields() const {
    if (_Bus.empty()) {
        return Fail("_Bus needs at least one vehicle");
    }
    // Surplus prices are accepted: with the five default prices, five vehicles pass and six fail.
    if (_Bus.size() > _prices.size()) {
        return Fail("_Bus has " + std::to_string(_Bus.size()) + " vehicles but _prices only " +
                    std::to_string(_prices.size()) + " prices");
    }
    return Ok();
}

// The range test comes before the cast to size_t, which would turn a negative index into a huge
// one. With five vehicles, index 5 throws as "entry 5 of 5".
SceneObject& BusSelection::Vehicle(int i) const {
    if (i < 0 || i >= VehicleCount()) {
        throw MissingReference(
            "BusSelection._Bus[" + std::to_string(i) + "]", MissingReference::Why::OutOfRange,
            "entry " + std::to_string(i) + " of " + std::to_string(VehicleCount()));
    }
    return _Bus[static_cast<size_t>(i)].Deref();
}

// Bounded by _prices and not by _Bus, so an index that has a price but no vehicle still gets an
// answer.
int BusSelection::Price(int i) const {
    if (i < 0 || i >= static_cast<int>(_prices.size())) {
        throw MissingReference(
            "BusSelection._prices[" + std::to_string(i) + "]", MissingReference::Why::OutOfRange,
            "entry " + std::to_string(i) + " of " + std::to_string(_prices.size()));
    }
    return _prices[static_cast<size_t>(i)];
}

// `field` serves only to name the text in Require's path: "_price" gives "BusSelection._price/0",
// where 0 is the first child.
void BusSelection::SetLabelText(const ObjectRef& label, const char* field, std::string text) {
    Transform& child = label->transform().GetChild(0);
    Require<Text>(child.gameObject(), std::string("BusSelection.") + field + "/0")
        .SetText(std::move(text));
}

void BusSelection::LogOffer(int index, int price) {
    process().log().Info("CurrentCarIndex-->>: " + std::to_string(index) + " Price--->> " +
                         std::to_string(price));
}

// Touches the same three objects as the unbought half of OfferDisplay, so whichever runs last
// leaves no trace of the other. ShopOffer reads the active state of _select as its sign of
// ownership.
void BusSelection::ShowOwned() {
    _price->SetActive(false);
    _buy->SetActive(false);
    _select->SetActive(true);
}

// Any flag above 0 counts as bought, and the price is looked up only for an unbought vehicle. With
// the default prices, unbought vehicle 2 and prefix " " give the label " 3500".
void BusSelection::OfferDisplay(int i, const char* pricePrefix) {
    if (SavedProgress(process().prefs()).BusPurchased(i) > 0) {
        ShowOwned();
        return;
    }
    _price->SetActive(true);
    SetLabelText(_price, "_price", pricePrefix + std::to_string(Price(i)));
    _select->SetActive(false);
    _buy->SetActive(true);
}

void BusSelection::OnEnable() {
    process().log().Info("BusSelection enabled");
    _leftButton->SetActive(false);
    _rightButton->SetActive(true);
    _current = 0;
    _coinsCash = SavedProgress(process().prefs()).Coins();
    SetLabelText(_coins, "_coins", " " + std::to_string(_coinsCash));
    if (!_BusSelectionPenal->activeSelf()) {
        _BusSelectionPenal->SetActive(true);
    }
    // The whole row is cleared because _current has just been reset and no longer tells which
    // vehicle the last visit left on show.
    for (int i = 0; i < VehicleCount(); ++i) {
        Vehicle(i).SetActive(false);
    }
    Vehicle(0).SetActive(true);
    // Vehicle 0 counts as owned without a look at its purchase flag.
    ShowOwned();
    process().log().Info("CurrentCarIndex-->>: 0 Price--->> 0");
}

void BusSelection::right() {
    buttonClicked();
    // At the end of the row the click still sounds but nothing moves. An empty row returns here
    // too, as 0 >= -1.
    if (_current >= VehicleCount() - 1) {
        return;
    }
    // _current moves only after both lookups, so an exception from either leaves the index
    // unchanged.
    Vehicle(_current).SetActive(false);
    Vehicle(_current + 1).SetActive(true);
    ++_current;
    _leftButton->SetActive(true);
    _rightButton->SetActive(true);
    // With five vehicles, the step from 3 to 4 takes the right arrow away.
    if (_current == VehicleCount() - 1) {
        _rightButton->SetActive(false);
    }
    OfferDisplay(_current, "");
    LogOffer(_current, Price(_current));
}

void BusSelection::left() {
    buttonClicked();
    if (_current <= 0) {
        return;
    }
    Vehicle(_current).SetActive(false);
    Vehicle(_current - 1).SetActive(true);
    --_current;
    if (_current > 0) {
        _leftButton->SetActive(true);
        _rightButton->SetActive(true);
    } else {
        _leftButton->SetActive(false);
    }
    OfferDisplay(_current, "");
    LogOffer(_current, Price(_current));
}

// _prev takes the index being left, on a wrap as well: from vehicle 4 of five, _prev becomes 4 and
// _current 0.
void BusSelection::nextCharacter() {
    _prev = _current;
    if (_current >= VehicleCount() - 1) {
        // Hiding comes before showing: with a single vehicle both calls reach the same object, and
        // the other order would leave it hidden.
        Vehicle(_current).SetActive(false);
        _current = 0;
        Vehicle(0).SetActive(true);
        ShowOwned();
    } else {
        Vehicle(_current).SetActive(false);
        ++_current;
        Vehicle(_current).SetActive(true);
        OfferDisplay(_current, " ");
    }
    LogOffer(_current, Price(_current));
}

// A balance equal to the price is enough. With 3000 coins, vehicle 1 at 2500 leaves 500, while
// vehicle 2 at 3500 opens the not-enough panel and changes neither balance nor flag.
void BusSelection::buy() {
    const int price = Price(_current);
    if (_coinsCash < price) {
        _notEnoughPanel->SetActive(true);
        return;
    }
    _buy->SetActive(false);
    _select->SetActive(true);
    _price->SetActive(false);
    _coinsCash -= price;
    SetLabelText(_coins, "_coins", std::to_string(_coinsCash));
    SavedProgress saves(process().prefs());
    saves.SetCoins(_coinsCash);
    // OfferDisplay reads this flag back, so paging to the vehicle again shows Select instead of a
    // price.
    saves.SetBusPurchased(_current, 1);
    process().log().Info("The Car Index: " + std::to_string(_current) +
                         " Price: " + std::to_string(price) + "IsPurchased");
    process().log().Info("TotalCash: " + std::to_string(saves.Coins()));
}

void BusSelection::exitNotEnough() {
    _notEnoughPanel->SetActive(false);
}

void BusSelection::select() {
    buttonClicked();
    // FamilyCarLook uses this index at its Start to pick from Colors and Models, so the order of
    // _Bus has to match those tables.
    SavedProgress(process().prefs()).SetSelectedBus(_current);
    process().log().Info("Car " + std::to_string(_current) + " Selected ");
    process().log().Info("SelectedCar Player pref value: " + std::to_string(_current));
    _levelSelectionPanel->SetActive(true);
    gameObject().SetActive(false);
}

void BusSelection::back() {
    buttonClicked();
    _mainMenuPanel->SetActive(true);
    // OnEnable switches this panel on again at the next opening.
    _BusSelectionPenal->SetActive(false);
    gameObject().SetActive(false);
}

// right, left, select and back call this before their own work, so a failing sound must not stop
// them.
void BusSelection::buttonClicked() {
    // A silent shop still works; the missing sound is logged once.
    process().Guard("BusSelection.buttonClicked", [&] {
        Ref<AudioSource> click = gameObject().GetRef<AudioSource>();
        click.SetLabel("BusSelection click sound (AudioSource on its own object)");
        click->Play();
    });
}

}  // namespace fd::game
