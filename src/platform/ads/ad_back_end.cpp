/*
 * Decides whether simulated ad loads fill. DecideLoad looks for an outcome set for that unit first
 * and falls back to the general policy, which may still owe a number of failures. One instance is
 * built per environment on first use, so later setters change what every caller sees. Policy and
 * unit changes are also written to the bounded record, which the two text searches scan line by
 * line.
 */
#include "platform/ads/ad_back_end.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "platform/ads/ads_settings.h"
#include "platform/core/environment.h"

namespace fd {

AdBackEnd& AdBackEnd::Of(Environment& env) {
    if (AdBackEnd* b = env.services().Find<AdBackEnd>()) {
        return *b;
    }
    return env.services().Provide(std::make_unique<AdBackEnd>(ReadAdsSettings(env.settings())));
}

AdBackEnd::AdBackEnd(const AdsSettings& settings)
    : eventDelay_(settings.eventDelay),
      fullScreenSeconds_(settings.fullScreenSeconds),
      reward_(settings.reward) {
    // Going through SetPolicy also fills failuresLeft_ and makes the policy the first recorded
    // line.
    SetPolicy(settings.policy);
}

void AdBackEnd::SetPolicy(const AdPolicy& policy) {
    policy_ = policy;
    failuresLeft_ = policy.mode() == AdPolicy::Mode::FailFirst ? policy.failFirst() : 0;
    Record("policy " + policy.Text());
}

void AdBackEnd::SetUnitOutcome(const std::string& unit, bool fill) {
    unitOutcomes_[unit] = fill;
    Record("unit " + unit + (fill ? " fill" : " fail"));
}

bool AdBackEnd::DecideLoad(const std::string& unit) {
    // This returns before the countdown is touched: with two failures left, loading such a unit
    // still leaves two for the others.
    if (auto it = unitOutcomes_.find(unit); it != unitOutcomes_.end()) {
        return it->second;
    }
    switch (policy_.mode()) {
        case AdPolicy::Mode::Fill:
            return true;
        case AdPolicy::Mode::Fail:
            return false;
        case AdPolicy::Mode::FailFirst:
            if (failuresLeft_ > 0) {
                --failuresLeft_;
                return false;
            }
            return true;
    }
    return true;
}

void AdBackEnd::SetEventDelay(double seconds) {
    // NaN is not less than 0, so the finite check is what rejects it.
    if (!std::isfinite(seconds) || seconds < 0) {
        throw std::invalid_argument("an ad event delay must be 0 or more seconds");
    }
    eventDelay_ = seconds;
}

void AdBackEnd::Record(std::string line) {
    if (record_.size() >= kRecordCapacity) {
        record_.pop_front();
    }
    record_.push_back(std::move(line));
    ++recorded_;
}

bool AdBackEnd::RecordContains(std::string_view text) const {
    return std::any_of(record_.begin(), record_.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    });
}

int AdBackEnd::CountRecord(std::string_view text) const {
    return static_cast<int>(
        std::count_if(record_.begin(), record_.end(),
                      [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

}  // namespace fd
