/*
 * Checks a result type that holds either a value or the text of why there is none, using two small
 * functions that succeed or fail by the number they are given.
 */
#include "platform/core/expected.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace fd {
namespace {

Expected<int> Half(int n) {
    if (n % 2 != 0) {
        return Fail(std::to_string(n) + " is odd");
    }
    return n / 2;
}

Expected<void> Positive(int n) {
    if (n <= 0) {
        return Fail("not positive");
    }
    return Ok();
}

TEST(Expected, CarriesTheValueOrTheReason) {
    Expected<int> half = Half(8);
    ASSERT_TRUE(half);
    EXPECT_EQ(*half, 4);
    // A success also answers error(), with an empty text, so reading it needs no check first.
    EXPECT_TRUE(half.error().empty());

    Expected<int> odd = Half(3);
    ASSERT_FALSE(odd);
    EXPECT_EQ(odd.error(), "3 is odd");
    EXPECT_EQ(odd.value_or(-1), -1);
    // Asking a failure for its value is a programming error, not undefined behaviour.
    EXPECT_THROW((void)odd.value(), std::logic_error);
}

TEST(Expected, VoidIsACheck) {
    EXPECT_TRUE(Positive(1));
    Expected<void> bad = Positive(0);
    EXPECT_FALSE(bad);
    EXPECT_EQ(bad.error(), "not positive");
}

}  // namespace
}  // namespace fd
