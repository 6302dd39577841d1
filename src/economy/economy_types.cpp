/*
 * Registers the behaviours of the shop and the reward calendar with the given catalog, one call
 * per type. Besides the four its header names, these are ShopOffer, FamilyCarLook,
 * HiddenBehindShop and ClaimedDayTicks. Another behaviour for this group needs its own include and
 * line here.
 */
#include "economy/economy_types.h"

#include "economy/bus_selection.h"
#include "economy/claimed_day_ticks.h"
#include "economy/family_car_look.h"
#include "economy/hidden_behind_shop.h"
#include "economy/shop_offer.h"
#include "economy/zeb_custom_reward_methods.h"
#include "economy/zeb_daily_reward_button.h"
#include "economy/zeb_daily_rewards.h"
#include "platform/core/reflection.h"
#include "platform/core/type_builder.h"

namespace fd::game {

void RegisterEconomyTypes(TypeCatalog& catalog) {
    catalog.Register<BusSelection>();
    catalog.Register<ShopOffer>();
    catalog.Register<FamilyCarLook>();
    catalog.Register<HiddenBehindShop>();
    catalog.Register<ClaimedDayTicks>();
    catalog.Register<Zeb_CustomRewardMethods>();
    catalog.Register<Zeb_DailyRewardButton>();
    catalog.Register<Zeb_DailyRewards>();
}

}  // namespace fd::game
