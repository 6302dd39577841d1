// The simulated ad back end's policy: the forms it reads (settings, --ads), how it decides a run
// of loads, and how per-unit outcomes stand beside it.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ad_back_end.h"
#include "platform/ads/ad_policy.h"
#include "platform/ads/ads_settings.h"

namespace fd {
namespace {

// Checks the policy and the back end directly, without a running game. Texts are first parsed into
// policies; then back ends made from default settings are given a policy and unit outcomes and
// asked about one load after another. DecideLoad can use up one of the fail-first failures, so the
// order of the calls is part of what is tested. The same object also keeps the record of lines,
// whose size limit is checked last.
TEST(AdsPolicy, ReadsEachFormAndNamesWhatIsWrong) {
    struct Case {
        const char* text;
        std::optional<AdPolicy> want;
        const char* error;
    };
    // The error is only a part of the expected message. The rows try both ends of the range, 0 and
    // 1000000, and the first value above it. A sign, a space or a trailing letter is refused, and
    // so is a number too large for 64 bits, which must not wrap round into the range.
    const Case cases[] = {
        {"fill", AdPolicy::Fill(), ""},
        {"fail", AdPolicy::Fail(), ""},
        {"fail-first:0", AdPolicy::FailFirst(0), ""},
        {"fail-first:3", AdPolicy::FailFirst(3), ""},
        {"fail-first:1000000", AdPolicy::FailFirst(1000000), ""},
        {"", std::nullopt, "unknown ad policy \"\" (fill, fail or fail-first:N)"},
        {"Fill", std::nullopt, "unknown ad policy \"Fill\" (fill, fail or fail-first:N)"},
        {"fail-first", std::nullopt, "unknown ad policy \"fail-first\""},
        {"fail-first:", std::nullopt,
         "\"fail-first:\": N must be a whole number from 0 to 1000000"},
        {"fail-first:-1", std::nullopt, "\"fail-first:-1\": N must be a whole number"},
        {"fail-first:+1", std::nullopt, "\"fail-first:+1\": N must be a whole number"},
        {"fail-first:2x", std::nullopt, "\"fail-first:2x\": N must be a whole number"},
        {"fail-first: 2", std::nullopt, "\"fail-first: 2\": N must be a whole number"},
        {"fail-first:1000001", std::nullopt, "N must be a whole number from 0 to 1000000"},
        {"fail-first:99999999999999999999", std::nullopt, "N must be a whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto got = AdPolicy::Parse(c.text);
        // Stops here on a mismatch, so that the policy below is not read from a failed parse.
        ASSERT_EQ(got.ok(), c.want.has_value()) << got.error();
        if (c.want) {
            EXPECT_EQ(*got, *c.want);
            // A policy writes itself in the form it was read from, so its text can be parsed
            // again.
            EXPECT_EQ(got->Text(), c.text);
            EXPECT_EQ(got.error(), "");
        } else {
            EXPECT_NE(got.error().find(c.error), std::string::npos) << got.error();
        }
    }
}

TEST(AdsPolicy, DecidesARunOfLoads) {
    struct Case {
        const char* name;
        AdPolicy policy;
        std::vector<std::pair<std::string, bool>> unitOutcomes;
        std::vector<std::string> loads;
        std::vector<bool> fills;
    };
    // The fail-first count is shared by all units: with 2 failures, the first "a" and the first
    // "b" use them up and the next two loads fill. A load decided by its unit's own outcome leaves
    // the count alone: with 1 failure, both "a" loads fail by their outcome, the first "b" takes
    // the failure and the second "b" fills.
    const Case cases[] = {
        {"fill", AdPolicy::Fill(), {}, {"a", "b", "a"}, {true, true, true}},
        {"fail", AdPolicy::Fail(), {}, {"a", "b", "a"}, {false, false, false}},
        {"fail-first counts every unit",
         AdPolicy::FailFirst(2),
         {},
         {"a", "b", "a", "b"},
         {false, false, true, true}},
        {"fail-first:0 fills", AdPolicy::FailFirst(0), {}, {"a"}, {true}},
        {"a unit's own outcome wins over the policy",
         AdPolicy::Fail(),
         {{"a", true}},
         {"a", "b", "a"},
         {true, false, true}},
        {"loads with their own outcome do not use up fail-first",
         AdPolicy::FailFirst(1),
         {{"a", false}},
         {"a", "a", "b", "b"},
         {false, false, false, true}},
        {"the last outcome given for a unit holds",
         AdPolicy::Fill(),
         {{"a", false}, {"a", true}},
         {"a"},
         {true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new back end for each case, because the count and the outcomes would otherwise carry
        // over.
        AdBackEnd backEnd{AdsSettings{}};
        backEnd.SetPolicy(c.policy);
        for (const auto& [unit, fill] : c.unitOutcomes) {
            backEnd.SetUnitOutcome(unit, fill);
        }
        std::vector<bool> got;
        for (const auto& unit : c.loads) {
            got.push_back(backEnd.DecideLoad(unit));
        }
        EXPECT_EQ(got, c.fills);
    }
}

TEST(AdsPolicy, ANewPolicyCountsFailFirstAgainAndOutcomesCanBeCleared) {
    AdBackEnd backEnd{AdsSettings{}};
    backEnd.SetPolicy(AdPolicy::FailFirst(1));
    EXPECT_FALSE(backEnd.DecideLoad("a"));
    EXPECT_TRUE(backEnd.DecideLoad("a"));
    // The one failure has been used, so setting an equal policy must start the count again and not
    // be skipped as no change.
    backEnd.SetPolicy(AdPolicy::FailFirst(1));
    EXPECT_EQ(backEnd.failuresLeft(), 1);
    EXPECT_FALSE(backEnd.DecideLoad("a"));
    backEnd.SetUnitOutcome("b", false);
    backEnd.ClearUnitOutcomes();
    // The load of "a" above took the only failure, so with its outcome cleared "b" falls back to
    // the policy and fills.
    EXPECT_TRUE(backEnd.DecideLoad("b"));
    EXPECT_TRUE(backEnd.RecordContains("policy fail-first:1"));
    // Clearing the outcomes does not take their lines out of the record.
    EXPECT_TRUE(backEnd.RecordContains("unit b fail"));
}

TEST(AdsPolicy, TheRecordStaysBounded) {
    AdBackEnd backEnd{AdsSettings{}};
    // Starts from an empty record so that the size and the counts below depend only on the lines
    // added here.
    backEnd.ClearRecord();
    for (size_t i = 0; i < AdBackEnd::kRecordCapacity + 10; ++i) {
        backEnd.Record("line " + std::to_string(i));
    }
    EXPECT_EQ(backEnd.record().size(), AdBackEnd::kRecordCapacity);
    EXPECT_EQ(backEnd.record().front(), "line 10");
    EXPECT_EQ(std::count(backEnd.record().begin(), backEnd.record().end(), "line 9"), 0);
    // 10, 100-109, 1000-1099, 10000-10999 and 100000-100009.
    EXPECT_EQ(backEnd.CountRecord("line 10"), 1 + 10 + 100 + 1000 + 10);
}

}  // namespace
}  // namespace fd
