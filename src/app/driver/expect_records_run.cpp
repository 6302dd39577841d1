// Expectations on what the game wrote down: the log, the ad back end's record, analytics
// events, sounds; and the colours things are drawn with.

#include <cmath>
#include <cstdio>
#include <string>

#include "app/driver/driver_error.h"
#include "app/driver/driver_platform.h"
#include "app/driver/target_resolver.h"
#include "app/driver/verb_run.h"
#include "platform/core/environment.h"
#include "platform/core/log.h"
#include "platform/core/process.h"
#include "platform/media/audio_clip_library.h"
#include "platform/media/clip_synthesis.h"

namespace fd::driver {
namespace {

// Without alpha the shorter format leaves the fourth argument unused, which printf formatting
// permits. Red at half alpha reads "(1.000, 0.000, 0.000, 0.500)" or, without alpha, "(1.000,
// 0.000, 0.000)".
std::string ColorText(Color c, bool alpha) {
    char buf[96];
    std::snprintf(buf, sizeof buf, alpha ? "(%.3f, %.3f, %.3f, %.3f)" : "(%.3f, %.3f, %.3f)",
                  static_cast<double>(c.r), static_cast<double>(c.g), static_cast<double>(c.b),
                  static_cast<double>(c.a));
    return buf;
}

// Names the window that was counted, which begins at the start of the run until a mark is set.
std::string Since(const VerbRun& run) {
    return run.marked() ? " since the mark" : " since the run began";
}

// Builds the plural and the way of matching together, as in "log lines containing" or "analytics
// events named", since events are matched by their whole name.
std::string Matching(RecordKind record) {
    return RecordName(record) + (record == RecordKind::Analytics ? "s named " : "s containing ");
}

}  // namespace

void ExpectLog::Run(VerbRun& run) const {
    // Asks the log itself without using the mark, so a line written before the mark satisfies this
    // too. The ad and analytics checks below work the same way; only the counting ones use the
    // window.
    run.Check(run.env().log().Contains(text), "", "no log line contains " + QuoteText(text));
}

void ExpectAds::Run(VerbRun& run) const {
    run.Check(AdsRecordContains(run.env(), text), "",
              "no ad request or event contains " + QuoteText(text));
}

void ExpectAnalytics::Run(VerbRun& run) const {
    run.Check(AnalyticsContains(run.env(), event), "", "no analytics event " + QuoteText(event));
}

void ExpectNo::Run(VerbRun& run) const {
    // Counts rather than stopping at the first match, so the failure can say how many there were.
    int actual = CountSinceMark(run.env(), record, text, run.mark());
    run.Check(actual == 0, "",
              std::to_string(actual) + " " + Matching(record) + QuoteText(text) + Since(run) +
                  ", expected none");
}

void ExpectCount::Run(VerbRun& run) const {
    int actual = CountSinceMark(run.env(), record, text, run.mark());
    run.Check(actual == count, "",
              "expected " + std::to_string(count) + " " + Matching(record) + QuoteText(text) +
                  Since(run) + ", got " + std::to_string(actual));
}

void ExpectSound::Run(VerbRun& run) const {
    // An unknown clip is a fault of the scenario, not a failed check. Without this a misspelt name
    // would count 0 starts and an expectation of 0 would pass unnoticed.
    if (!IsBuiltInClip(clip)) {
        std::string names;
        for (std::string_view name : kBuiltInClips) {
            names += (names.empty() ? "" : ", ") + std::string(name);
        }
        throw DriverError("expect sound: no clip named " + QuoteText(clip) + " (the clips are " +
                          names + ")");
    }
    // The process may be absent here; starts carried over from ended processes are still counted.
    int actual = SoundsSinceMark(run.processIfAny(), clip, run.mark());
    // With no number given, one start or more is enough. With a number the count must match
    // exactly, so 2 starts fail an expectation of 1.
    if (!times) {
        run.Check(actual > 0, QuoteText(clip),
                  std::string("the clip did not start") + (run.marked() ? " since the mark" : ""));
        return;
    }
    run.Check(actual == *times, QuoteText(clip),
              "expected " + std::to_string(*times) + " starts, got " + std::to_string(actual));
}

void ExpectColor::Run(VerbRun& run) const {
    const std::string& subject = target.text;
    Color actual = DrawnColorOf(TargetResolver(run.process()).Object(target), subject);
    // Parsing leaves three or four channels, so the first three can be read without a length
    // check.
    bool alpha = channels.size() > 3;
    // When alpha was not given, the drawn alpha is used as the expected one. The comparison below
    // then needs no special case, and the message leaves alpha out.
    Color expected{static_cast<float>(channels.at(0)), static_cast<float>(channels.at(1)),
                   static_cast<float>(channels.at(2)),
                   alpha ? static_cast<float>(channels[3]) : actual.a};
    // Each channel is compared on its own, by default within 0.01: 0.505 passes for an expected
    // 0.5, and 0.52 fails even if the other channels match.
    double tol = tolerance.value_or(0.01);
    auto near = [tol](float a, float b) { return std::fabs(a - b) <= tol; };
    bool ok = near(actual.r, expected.r) && near(actual.g, expected.g) &&
              near(actual.b, expected.b) && near(actual.a, expected.a);
    run.Check(ok, subject,
              "expected " + ColorText(expected, alpha) + ", got " + ColorText(actual, alpha));
}

}  // namespace fd::driver
