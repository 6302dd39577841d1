#pragma once
// Pays a daily reward into the preferences key that scene data names for its kind.

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/reflection.h"

namespace fd::game {

/// The calendar's paymaster.
class Zeb_CustomRewardMethods : public Behaviour {
public:
    static constexpr const char* kTypeName = "Zeb_CustomRewardMethods";
    /// The three key names and the three payments.
    static void Describe(TypeBuilder<Zeb_CustomRewardMethods>& t);

    /// Adds the claimed day's amount to the key named by cashRewardID.
    void GiveCashReward();
    /// Adds the claimed day's amount to the key named by diamondRewardID.
    void GiveDiamondReward();
    /// Special days pay nothing.
    void GiveSpecialReward();

    /// Key credited by cash days.
    std::string cashRewardID;
    /// Key credited by diamond days.
    std::string diamondRewardID;
    /// Not used: special days pay nothing.
    std::string specialRewardID;

private:
    void Pay(const std::string& key, const char* field);
};

}  // namespace fd::game
