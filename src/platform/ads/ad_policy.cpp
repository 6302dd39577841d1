/*
 * Turns policy text into an AdPolicy and back, with Text writing the spellings that Parse accepts
 * and Parse returning bad text as an error value that quotes it.
 */
#include "platform/ads/ad_policy.h"

#include <charconv>

namespace fd {

namespace {
constexpr std::string_view kForms = "fill, fail or fail-first:N";
constexpr int kMaxFailFirst = 1'000'000;
}  // namespace

Expected<AdPolicy> AdPolicy::Parse(std::string_view text) {
    if (text == "fill") {
        return Fill();
    }
    if (text == "fail") {
        return Fail();
    }
    constexpr std::string_view kPrefix = "fail-first:";
    // substr clamps its length, so text shorter than the prefix just compares unequal.
    if (text.substr(0, kPrefix.size()) == kPrefix) {
        std::string_view digits = text.substr(kPrefix.size());
        int n = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        // from_chars stops at the first character it can't use, so "3x" gives 3 but leaves end
        // short of the text's end and is refused. A number too large for int sets ec, and 1000001
        // fits an int but exceeds the limit. The sign test matters for "-0", which would otherwise
        // pass as 0.
        if (digits.empty() || digits.front() == '-' || digits.front() == '+' || ec != std::errc() ||
            end != digits.data() + digits.size() || n > kMaxFailFirst) {
            // fd:: because AdPolicy::Fail is the policy that fails every load.
            return fd::Fail("ad policy \"" + std::string(text) +
                            "\": N must be a whole number from 0 to " +
                            std::to_string(kMaxFailFirst));
        }
        return FailFirst(n);
    }
    return fd::Fail("unknown ad policy \"" + std::string(text) + "\" (" + std::string(kForms) +
                    ")");
}

std::string AdPolicy::Text() const {
    switch (mode_) {
        case Mode::Fill:
            return "fill";
        case Mode::Fail:
            return "fail";
        case Mode::FailFirst:
            return "fail-first:" + std::to_string(failFirst_);
    }
    return "fill";
}

}  // namespace fd
