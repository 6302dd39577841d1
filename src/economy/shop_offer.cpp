/*
 * Mirrors the page of BusSelection into extra labels and swaps covered menu objects for a
 * showroom. Enabling and disabling both go through ShowRoom, which keeps in putAway_ what it
 * switched off. LateUpdate copies one way, from the shop's index, prices, balance and Select state
 * to the name, badge and Buy colours.
 */
#include "economy/shop_offer.h"

#include "economy/bus_selection.h"
#include "platform/core/process.h"
#include "platform/core/scene_object.h"
#include "platform/core/type_builder.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace fd::game {

namespace {

constexpr Color kBuyGreen{0.16f, 0.7f, 0.33f, 1};
constexpr Color kShortGrey{0.55f, 0.58f, 0.62f, 1};

}  // namespace

void ShopOffer::Describe(TypeBuilder<ShopOffer>& t) {
    t.Field("Shop", &ShopOffer::Shop)
        .Field("Names", &ShopOffer::Names)
        .Field("NameLabel", &ShopOffer::NameLabel)
        .Field("OwnedBadge", &ShopOffer::OwnedBadge)
        .Field("BuyButton", &ShopOffer::BuyButton)
        .Field("BuyLabel", &ShopOffer::BuyLabel)
        .Field("Showroom", &ShopOffer::Showroom)
        .Field("Covered", &ShopOffer::Covered);
}

void ShopOffer::OnEnable() {
    ShowRoom(true);
}

void ShopOffer::OnDisable() {
    ShowRoom(false);
}

void ShopOffer::ShowRoom(bool open) {
    if (Showroom) {
        Showroom->SetActive(open);
    }
    if (open) {
        putAway_.clear();
        for (const ObjectRef& covered : Covered) {
            // Objects already inactive are not recorded, so closing does not show something that
            // was hidden before.
            if (covered && covered->activeSelf()) {
                covered->SetActive(false);
                putAway_.push_back(covered);
            }
        }
        return;
    }
    for (const ObjectRef& covered : putAway_) {
        if (covered) {
            covered->SetActive(true);
        }
    }
    // Emptied so that a second close cannot switch the same objects on again.
    putAway_.clear();
}

void ShopOffer::LateUpdate() {
    const BusSelection& shop = *Shop;
    const int i = shop._current;
    // Protects the _prices lookup below; an index outside it leaves the labels as they were.
    if (i < 0 || i >= static_cast<int>(shop._prices.size())) {
        return;
    }
    if (NameLabel) {
        // Names may be shorter than the row: with three names, index 3 blanks the label.
        NameLabel->SetText(i < static_cast<int>(Names.size()) ? Names[static_cast<size_t>(i)]
                                                              : std::string());
    }
    // The shop shows Select exactly when the vehicle is the family's.
    const bool owned = shop._select && shop._select->activeSelf();
    if (OwnedBadge) {
        if (OwnedBadge->activeSelf() != owned) {
            OwnedBadge->SetActive(owned);
        }
    }
    if (BuyButton) {
        // The same comparison as in buy, so 2500 coins cover a price of 2500 and the button turns
        // green.
        const bool affordable = shop._coinsCash >= shop._prices[static_cast<size_t>(i)];
        BuyButton->SetNormalColor(affordable ? kBuyGreen : kShortGrey);
        if (BuyLabel) {
            BuyLabel->SetColor(affordable ? Color{1, 1, 1, 1} : Color{0.93f, 0.94f, 0.96f, 1});
        }
    }
}

}  // namespace fd::game
