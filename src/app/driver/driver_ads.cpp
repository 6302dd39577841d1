#include "app/driver/driver_error.h"
#include "app/driver/driver_platform.h"
#include "platform/ads/ad_back_end.h"
#include "platform/analytics/analytics.h"
#include "platform/core/environment.h"

namespace fd::driver {

namespace {
constexpr int kMaxFailFirst = 1'000'000;  // as AdPolicy::Parse allows
}  // namespace

void SetAdsPolicy(Environment& env, const Command& command) {
    AdPolicy policy = AdPolicy::Fill();
    switch (command.adsMode) {
        case AdsMode::Fill:
            policy = AdPolicy::Fill();
            break;
        case AdsMode::Fail:
            policy = AdPolicy::Fail();
            break;
        case AdsMode::FailFirst: {
            double n = command.numbers.at(0);
            if (n > kMaxFailFirst) {
                throw DriverError("ads policy fail-first: at most " +
                                  std::to_string(kMaxFailFirst) + " failures, got " +
                                  std::to_string(static_cast<long long>(n)));
            }
            policy = AdPolicy::FailFirst(static_cast<int>(n));
            break;
        }
    }
    AdBackEnd::Of(env).SetPolicy(policy);
}

void SetAdsUnit(Environment& env, const Command& command) {
    AdBackEnd::Of(env).SetUnitOutcome(command.word, command.adsMode == AdsMode::Fill);
}

bool AdsRecordContains(Environment& env, const std::string& text) {
    return AdBackEnd::Of(env).RecordContains(text);
}

bool AnalyticsContains(Environment& env, const std::string& eventName) {
    return Analytics::Of(env).Sent(eventName);
}

}  // namespace fd::driver
