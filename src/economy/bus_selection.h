#pragma once
// The vehicle shop of the main menu: pages through the row of vehicles one at a time, buys a
// locked one with coins and selects an owned one before level selection. Ownership lives only in
// the "SelectedBus" + index purchase flags; the shop always opens on vehicle 0.

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"

namespace fd::game {

/// The vehicle shop behaviour, on the shop panel's object (which carries the click sound).
class BusSelection : public Behaviour {
public:
    static constexpr const char* kTypeName = "BusSelection";
    /// The shop's fields in declaration order and its button operations.
    static void Describe(TypeBuilder<BusSelection>& t);

    /// Opening: vehicle 0 on show, the balance reloaded.
    void OnEnable() override;
    /// Every vehicle has a price, and there is at least one vehicle.
    Expected<void> CheckFields() const override;

    /// Next vehicle, no wrap-around.
    void right();
    /// Previous vehicle, no wrap-around.
    void left();
    /// Next vehicle, wrapping from the last to vehicle 0; silent.
    void nextCharacter();
    /// Pays for the vehicle on show when the cached balance covers it.
    void buy();
    /// Closes the not-enough panel.
    void exitNotEnough();
    /// Stores the vehicle on show as chosen and opens level selection.
    void select();
    /// Back to the main menu panel.
    void back();
    /// Plays the click sound of the shop's own object.
    void buttonClicked();

    /// Arrow to the previous vehicle.
    ObjectRef _leftButton;
    /// Arrow to the next vehicle.
    ObjectRef _rightButton;
    /// Shown by back.
    ObjectRef _mainMenuPanel;
    /// Shown by select.
    ObjectRef _levelSelectionPanel;
    /// Tells that the coins do not suffice.
    ObjectRef _notEnoughPanel;
    /// The vehicle models, one per index.
    std::vector<ObjectRef> _Bus;
    /// Shown for an owned vehicle.
    ObjectRef _select;
    /// Shown for an unbought vehicle.
    ObjectRef _buy;
    /// Price label; its first child carries the text.
    ObjectRef _price;
    /// The shop's display panel.
    ObjectRef _BusSelectionPenal;
    /// Coin balance label; its first child carries the text.
    ObjectRef _coins;
    /// Index of the vehicle on show.
    int _current = 0;
    /// Index on show before the last nextCharacter step.
    int _prev = 0;
    /// Price in coins per vehicle index.
    std::vector<int> _prices{0, 2500, 3500, 4500, 6000};
    /// The balance as the shop last read or wrote it.
    int _coinsCash = 0;

private:
    int VehicleCount() const { return static_cast<int>(_Bus.size()); }
    /// Entry `i` of _Bus; MissingReference past the end.
    SceneObject& Vehicle(int i) const;
    /// Entry `i` of _prices; MissingReference past the end.
    int Price(int i) const;
    /// Shows select for a bought vehicle, else the price (after `pricePrefix`) and buy.
    void OfferDisplay(int i, const char* pricePrefix);
    /// The owned look: no price, no buy, select shown.
    void ShowOwned();
    /// Sets the text on the first child of `label` (a field named `field`).
    void SetLabelText(const ObjectRef& label, const char* field, std::string text);
    void LogOffer(int index, int price);
};

}  // namespace fd::game
