#pragma once
// The simulated ad server that the ad network and the video network both talk to. It is an
// environment service, so like a real server it outlives processes: the policy the driver or the
// command line set holds across `start`, and the record keeps every request and event of the
// environment for `expect ads`.
//
// A load is decided when it is asked: a unit with an outcome of its own (`ads unit`) gets that;
// every other load follows the policy, and only those count towards fail-first:N. The answer
// arrives eventDelay seconds later on the main thread. Delays count unscaled (real) time: an
// SDK does not stop when the game pauses.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "platform/ads/ad_format.h"
#include "platform/ads/ad_policy.h"

namespace fd {

class Environment;
struct AdsSettings;

/// Decides loads, times answers, records requests and events.
class AdBackEnd {
public:
    /// The record keeps at most this many lines, dropping the oldest, so a network that fails
    /// for hours (the chains retry forever) stays bounded.
    static constexpr std::size_t kRecordCapacity = 100'000;

    /// The back end of an environment, created from its settings on first use (throws
    /// SceneDataError for a bad "ads" section).
    static AdBackEnd& Of(Environment& env);

    /// A back end with the policy, delays and reward of `settings`.
    explicit AdBackEnd(const AdsSettings& settings);

    /// Replaces the policy; fail-first counts again from its N.
    void SetPolicy(const AdPolicy& policy);
    /// The general policy.
    const AdPolicy& policy() const { return policy_; }
    /// Fail-first loads still to fail.
    int failuresLeft() const { return failuresLeft_; }
    /// Gives one unit an outcome of its own: filled (true) or failed, whatever the policy.
    void SetUnitOutcome(const std::string& unit, bool fill);
    /// Forgets every unit's own outcome.
    void ClearUnitOutcomes() { unitOutcomes_.clear(); }
    /// Decides a load of `unit` now: true when it fills.
    bool DecideLoad(const std::string& unit);

    /// Real seconds before a load or a start-up answers.
    double eventDelay() const { return eventDelay_; }
    /// Sets the answer delay (0 or more; std::invalid_argument otherwise).
    void SetEventDelay(double seconds);
    /// Real seconds after which a full-screen ad closes by itself.
    double fullScreenSeconds() const { return fullScreenSeconds_; }
    /// What a watched rewarded ad grants.
    const Reward& reward() const { return reward_; }

    /// Appends a line to the record.
    void Record(std::string line);
    /// True when any recorded line contains `text`.
    bool RecordContains(std::string_view text) const;
    /// How many recorded lines contain `text`.
    int CountRecord(std::string_view text) const;
    /// Recorded lines, oldest first.
    const std::deque<std::string>& record() const { return record_; }
    /// Forgets the record.
    void ClearRecord() { record_.clear(); }
    /// Lines ever recorded, dropped and forgotten ones included.
    uint64_t RecordedCount() const { return recorded_; }

private:
    AdPolicy policy_ = AdPolicy::Fill();
    int failuresLeft_ = 0;
    std::map<std::string, bool> unitOutcomes_;
    double eventDelay_;
    double fullScreenSeconds_;
    Reward reward_;
    std::deque<std::string> record_;
    uint64_t recorded_ = 0;
};

}  // namespace fd
