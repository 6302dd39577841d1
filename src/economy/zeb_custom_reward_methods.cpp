/*
 * Credits the current calendar day's amount to a preferences account. The cash and diamond
 * payments differ only in the key they pass to Pay, which finds the calendar through its static
 * `instance` and takes the amount from the button at `nextRewardIndex`. A payment must therefore
 * run before the calendar moves that index on.
 */
#include "economy/zeb_custom_reward_methods.h"

#include "economy/zeb_daily_reward_button.h"
#include "economy/zeb_daily_rewards.h"
#include "platform/core/missing_reference.h"
#include "platform/core/process.h"
#include "platform/core/scene_object.h"
#include "platform/core/type_builder.h"
#include "shell/saved_progress.h"

namespace fd::game {

void Zeb_CustomRewardMethods::Describe(TypeBuilder<Zeb_CustomRewardMethods>& t) {
    t.Field("cashRewardID", &Zeb_CustomRewardMethods::cashRewardID)
        .Field("diamondRewardID", &Zeb_CustomRewardMethods::diamondRewardID)
        .Field("specialRewardID", &Zeb_CustomRewardMethods::specialRewardID)
        .Method("GiveCashReward", &Zeb_CustomRewardMethods::GiveCashReward)
        .Method("GiveDiamondReward", &Zeb_CustomRewardMethods::GiveDiamondReward)
        .Method("GiveSpecialReward", &Zeb_CustomRewardMethods::GiveSpecialReward);
}

void Zeb_CustomRewardMethods::Pay(const std::string& key, const char* field) {
    // No account named in the scene: nothing to credit, and no entry under an empty key.
    if (key.empty()) {
        throw MissingReference(std::string("Zeb_CustomRewardMethods.") + field,
                               MissingReference::Why::NotSet);
    }
    Ref<Zeb_DailyRewards> calendar = Zeb_DailyRewards::instance(process());
    calendar.SetLabel("Zeb_DailyRewards.instance");
    // With `nextRewardIndex` at 2, the third button's `rewardValue` is paid. An index without a
    // button throws here, before the account is touched.
    const int amount = calendar->DayReward(calendar->nextRewardIndex).rewardValue;
    SavedProgress saves(process().prefs());
    // The new total is built from the stored one, so earlier payments under the same key are kept.
    saves.SetAccount(key, AddSaturated(saves.Account(key), amount));
}

void Zeb_CustomRewardMethods::GiveCashReward() {
    Pay(cashRewardID, "cashRewardID");
}

void Zeb_CustomRewardMethods::GiveDiamondReward() {
    Pay(diamondRewardID, "diamondRewardID");
}

void Zeb_CustomRewardMethods::GiveSpecialReward() {}

}  // namespace fd::game
