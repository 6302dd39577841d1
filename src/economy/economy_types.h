#pragma once
// Registers the vehicle shop and the daily reward calendar with the type catalog.

namespace fd {
class TypeCatalog;
}

namespace fd::game {

/// Registers BusSelection, Zeb_DailyRewards, Zeb_DailyRewardButton, Zeb_CustomRewardMethods.
void RegisterEconomyTypes(TypeCatalog& catalog);

}  // namespace fd::game
