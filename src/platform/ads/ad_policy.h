#pragma once
// How the simulated ad back end answers loads when no unit has an outcome of its own: fill every
// load, fail every load, or fail the first N and fill the rest. Written "fill", "fail" or
// "fail-first:N" in settings.json and on the command line.

#include <string>
#include <string_view>

#include "platform/core/expected.h"

namespace fd {

/// The back end's general answer to loads.
class AdPolicy {
public:
    enum class Mode { Fill, Fail, FailFirst };

    /// Fill every load.
    static AdPolicy Fill() { return AdPolicy(Mode::Fill, 0); }
    /// Fail every load.
    static AdPolicy Fail() { return AdPolicy(Mode::Fail, 0); }
    /// Fail the first `count` loads, then fill.
    static AdPolicy FailFirst(int count) {
        return AdPolicy(Mode::FailFirst, count < 0 ? 0 : count);
    }

    /// Reads "fill", "fail" or "fail-first:N" (N a whole number from 0 to 1000000); otherwise
    /// says what is wrong with the text.
    [[nodiscard]] static Expected<AdPolicy> Parse(std::string_view text);

    /// The policy as Parse reads it.
    std::string Text() const;
    Mode mode() const { return mode_; }
    /// N of fail-first (0 for the other modes).
    int failFirst() const { return failFirst_; }

    friend bool operator==(const AdPolicy&, const AdPolicy&) = default;

private:
    AdPolicy(Mode mode, int failFirst) : mode_(mode), failFirst_(failFirst) {}
    Mode mode_;
    int failFirst_;
};

}  // namespace fd
