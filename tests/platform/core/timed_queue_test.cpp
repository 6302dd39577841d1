// The one queue behind delayed calls and the ad stand-ins' answers: its firing order is what
// the frame order promises all three.
#include "platform/core/timed_queue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace fd {
namespace {

using Fired = std::vector<std::string>;

// Events go in as b1, a1, late, b2, a2, b3 and come out as a1, a2, b1, b2, b3: time decides first,
// and equal times keep the order of the Schedule calls.
TEST(TimedQueue, FiresDueEventsByTimeThenBySchedulingOrderAndKeepsTheRest) {
    TimedQueue<std::string> q;
    q.Schedule(2.0, "b1");
    q.Schedule(1.0, "a1");
    q.Schedule(3.0, "late");
    q.Schedule(2.0, "b2");
    q.Schedule(1.0, "a2");
    q.Schedule(2.0 + 1e-12, "b3");  // within the time epsilon of now
    Fired fired;
    q.FireDue(2.0, [&](const std::string& e) { fired.push_back(e); });
    EXPECT_EQ(fired, (Fired{"a1", "a2", "b1", "b2", "b3"}));
    EXPECT_EQ(q.size(), 1u);
    fired.clear();
    // 2.5 lies before "late" at 3.0, so this call must fire nothing and leave the event waiting.
    q.FireDue(2.5, [&](const std::string& e) { fired.push_back(e); });
    EXPECT_TRUE(fired.empty());
    q.FireDue(3.0, [&](const std::string& e) { fired.push_back(e); });
    EXPECT_EQ(fired, (Fired{"late"}));
    EXPECT_TRUE(q.empty());
}

TEST(TimedQueue, AnEventScheduledWhileFiringWaitsForTheNextCallEvenWhenDue) {
    TimedQueue<std::string> q;
    q.Schedule(1.0, "first");
    q.Schedule(1.0, "second");
    Fired fired;
    auto fire = [&](const std::string& e) {
        fired.push_back(e);
        if (e == "first") {
            q.Schedule(0.0, "again");  // earlier than "second", yet scheduled during the call
        }
    };
    q.FireDue(1.0, fire);
    // If the call picked up events added while it runs, "again" at time 0.0 would jump ahead of
    // "second", and a handler that reschedules itself could loop without end.
    EXPECT_EQ(fired, (Fired{"first", "second"}));
    EXPECT_TRUE(q.AnyOf([](const std::string& e) { return e == "again"; }));
    q.FireDue(1.0, fire);
    EXPECT_EQ(fired, (Fired{"first", "second", "again"}));
}

TEST(TimedQueue, CancelledEventsNeverFireWhetherWaitingDueOrHeldBack) {
    TimedQueue<std::string> q;
    q.Schedule(1.0, "keep");
    q.Schedule(1.0, "cancel");
    q.Schedule(1.0, "drop-due");
    q.Schedule(5.0, "drop-later");
    Fired fired;
    q.FireDue(1.0, [&](const std::string& e) {
        fired.push_back(e);
        if (e == "keep") {
            q.Schedule(0.0, "drop-held");  // set aside before "cancel" runs
        } else if (e == "cancel") {
            // rfind from position 0 is a prefix test, so one call cancels an event due now, one
            // due at 5.0 and one added during this firing.
            q.CancelIf([](const std::string& x) { return x.rfind("drop", 0) == 0; });
        }
    });
    EXPECT_EQ(fired, (Fired{"keep", "cancel"}));
    EXPECT_FALSE(q.AnyOf([](const std::string&) { return true; }));
    // 10.0 is later than every time scheduled above, so an event that survived the cancelling
    // would show up here.
    q.FireDue(10.0, [&](const std::string& e) { fired.push_back(e); });
    EXPECT_EQ(fired, (Fired{"keep", "cancel"}));
    EXPECT_TRUE(q.empty());
}

TEST(TimedQueue, AnExceptionFromAHandlerLeavesTheOtherEventsWaiting) {
    TimedQueue<std::string> q;
    q.Schedule(1.0, "throws");
    q.Schedule(1.0, "after");
    Fired fired;
    auto fire = [&](const std::string& e) {
        if (e == "throws") {
            q.Schedule(0.0, "held");
            throw std::runtime_error("boom");
        }
        fired.push_back(e);
    };
    EXPECT_THROW(q.FireDue(1.0, fire), std::runtime_error);
    // The two left are "after" and "held"; "throws" is already gone, so calling again does not
    // throw again.
    EXPECT_EQ(q.size(), 2u);
    // Once the failed call is over plain time order applies, so "held" at 0.0 comes before "after"
    // at 1.0.
    q.FireDue(1.0, fire);
    EXPECT_EQ(fired, (Fired{"held", "after"}));
}

}  // namespace
}  // namespace fd
