/*
 * Steers the ad back end for a scenario and answers questions about what the ad and analytics
 * records hold. It keeps no state: the policy, the unit outcomes and both records belong to the
 * objects reached through the Environment.
 */
#include "app/driver/driver_error.h"
#include "app/driver/driver_platform.h"
#include "platform/ads/ad_back_end.h"
#include "platform/analytics/analytics.h"
#include "platform/core/environment.h"

namespace fd::driver {

namespace {
constexpr int kMaxFailFirst = 1'000'000;  // as AdPolicy::Parse allows
}  // namespace

// The failure count is read only in FailFirst mode. A count of 1000000 is accepted, while 1000001
// throws before SetPolicy, so the back end keeps the policy it had.
void SetAdsPolicy(Environment& env, AdsMode mode, int failures) {
    AdPolicy policy = AdPolicy::Fill();
    switch (mode) {
        case AdsMode::Fill:
            policy = AdPolicy::Fill();
            break;
        case AdsMode::Fail:
            policy = AdPolicy::Fail();
            break;
        case AdsMode::FailFirst: {
            if (failures > kMaxFailFirst) {
                throw DriverError("ads policy fail-first: at most " +
                                  std::to_string(kMaxFailFirst) + " failures, got " +
                                  std::to_string(failures));
            }
            policy = AdPolicy::FailFirst(failures);
            break;
        }
    }
    AdBackEnd::Of(env).SetPolicy(policy);
}

void SetAdsUnit(Environment& env, const std::string& unit, bool fill) {
    AdBackEnd::Of(env).SetUnitOutcome(unit, fill);
}

bool AdsRecordContains(Environment& env, const std::string& text) {
    return AdBackEnd::Of(env).RecordContains(text);
}

bool AnalyticsContains(Environment& env, const std::string& eventName) {
    return Analytics::Of(env).Sent(eventName);
}

}  // namespace fd::driver
