/*
 * Reads the arguments of the `expect` checks, one Parse per check, and returns them as plain
 * values without testing anything in the game. The calls on the parser follow the order of the
 * words on the scenario line, so moving one changes the syntax. Checks of the same shape share the
 * templates at the top. Peek looks at the next word without taking it and gives nullptr at the end
 * of the line, which is how optional words are detected.
 */
#include <array>
#include <string>
#include <utility>

#include "app/driver/line_parser.h"
#include "app/driver/verbs_expect.h"

namespace fd::driver {
namespace {

// These phrases tell the parser what a word should have been; sharing them keeps the wording alike
// across checks.
constexpr std::string_view kKey = "a key";
constexpr std::string_view kWholeNumber = "a whole number";
constexpr std::string_view kText = "\"text\"";
constexpr std::string_view kValue = "true, false, a number or \"text\"";

// T needs a `target` and a bool `expected`; the target is written first.
template <class T>
T ParseTargetFlag(LineParser& p) {
    T v;
    v.target = p.TakeTarget();
    v.expected = p.TakeBool();
    return v;
}

// The tolerance is read last, after the target and the value, so T needs all three fields.
template <class T>
T ParseTargetNumber(LineParser& p) {
    T v;
    v.target = p.TakeTarget();
    v.expected = p.TakeDecimal("a value");
    v.tolerance = p.TakeTolerance();
    return v;
}

// The record words of `expect no` and `expect count`, then the text.
template <class T>
T ParseRecord(LineParser& p) {
    constexpr std::string_view kRecord = "log, ads or analytics";
    const Word& word = p.Take(kRecord);
    T v;
    // Only a bare word selects a record. A quoted "log" falls through to the error branch, as an
    // unknown word does.
    if (!word.quoted && word.text == "log") {
        v.record = RecordKind::Log;
    } else if (!word.quoted && word.text == "ads") {
        v.record = RecordKind::Ads;
    } else if (!word.quoted && word.text == "analytics") {
        v.record = RecordKind::Analytics;
    } else {
        p.Wrong(kRecord, word);
    }
    v.text = p.TakeText(kText);
    return v;
}

}  // namespace

ExpectActive ExpectActive::Parse(LineParser& p) {
    return ParseTargetFlag<ExpectActive>(p);
}

ExpectVisible ExpectVisible::Parse(LineParser& p) {
    return ParseTargetFlag<ExpectVisible>(p);
}

ExpectOnscreen ExpectOnscreen::Parse(LineParser& p) {
    ExpectOnscreen v;
    v.target = p.TakeTarget();
    // The share is optional; without it `percent` keeps the value the struct starts with.
    if (p.Peek() != nullptr) {
        v.percent = p.TakeNonNegative("a share of the frame in percent");
        // Only the upper end is tested here, as TakeNonNegative deals with the lower: 100 is
        // accepted and 100.5 is refused.
        if (v.percent > 100) {
            p.Fail("expect onscreen needs a share of the frame from 0 to 100 percent, got " +
                   p.ShowLast());
        }
    }
    return v;
}

ExpectOffscreen ExpectOffscreen::Parse(LineParser& p) {
    return {p.TakeTarget()};
}

ExpectText ExpectText::Parse(LineParser& p) {
    ExpectText v;
    v.target = p.TakeTarget();
    v.text = p.TakeText(kText);
    return v;
}

ExpectKinematic ExpectKinematic::Parse(LineParser& p) {
    return ParseTargetFlag<ExpectKinematic>(p);
}

ExpectPosition ExpectPosition::Parse(LineParser& p) {
    ExpectPosition v;
    v.target = p.TakeTarget();
    constexpr std::string_view kWhere = "X Y Z or \"at TARGET\"";
    const Word* next = p.Peek();
    // The end of the line has to be handled before `next` is read below, since it is then a null
    // pointer.
    if (next == nullptr) {
        p.Missing(kWhere);
    }
    // Either `at` or `point` is filled, never both. A quoted "at" is not the keyword.
    if (!next->quoted && next->text == "at") {
        p.Take(kWhere);
        v.at = p.TakeTarget("a target after \"at\"");
    } else {
        double ignored = 0;
        // The number is parsed only to see whether this can be a point, and its value is dropped.
        // A word such as `left`, or a quoted "1.5", is reported here with both accepted forms
        // named, where TakeXyz would know only of coordinates. Statuses other than Invalid go on
        // to TakeXyz.
        if (next->quoted || ParseDecimal(next->text, ignored) == NumberStatus::Invalid) {
            p.Wrong(kWhere, *next);
        }
        // Peek left the first coordinate in place, so all three are still there to take.
        v.point = p.TakeXyz();
    }
    // Read after either form, so a tolerance applies to a target's position as well as to a point.
    v.tolerance = p.TakeTolerance();
    return v;
}

ExpectRotation ExpectRotation::Parse(LineParser& p) {
    ExpectRotation v;
    v.target = p.TakeTarget();
    v.euler = p.TakeXyz();
    v.tolerance = p.TakeTolerance();
    return v;
}

ExpectAnimBool ExpectAnimBool::Parse(LineParser& p) {
    ExpectAnimBool v;
    v.target = p.TakeTarget();
    // The parameter name stands between the target and the flag, which is why ParseTargetFlag does
    // not fit here.
    v.parameter = p.TakeName("an animator parameter");
    v.expected = p.TakeBool();
    return v;
}

ExpectAnimState ExpectAnimState::Parse(LineParser& p) {
    ExpectAnimState v;
    v.target = p.TakeTarget();
    v.state = p.TakeText("a \"State\" name");
    return v;
}

ExpectSlider ExpectSlider::Parse(LineParser& p) {
    return ParseTargetNumber<ExpectSlider>(p);
}

ExpectFill ExpectFill::Parse(LineParser& p) {
    return ParseTargetNumber<ExpectFill>(p);
}

ExpectInteractable ExpectInteractable::Parse(LineParser& p) {
    return ParseTargetFlag<ExpectInteractable>(p);
}

ExpectField ExpectField::Parse(LineParser& p) {
    ExpectField v;
    v.field = p.TakeMember("@Type.field", true);
    v.expected = p.TakeValue(kValue, true);
    return v;
}

ExpectPref ExpectPref::Parse(LineParser& p) {
    ExpectPref v;
    v.key = p.TakeName(kKey);
    v.expected = p.TakeInt(kWholeNumber);
    return v;
}

ExpectPrefString ExpectPrefString::Parse(LineParser& p) {
    ExpectPrefString v;
    v.key = p.TakeName(kKey);
    v.expected = p.TakeText(kText);
    return v;
}

ExpectScene ExpectScene::Parse(LineParser& p) {
    return {p.TakeName("a scene name")};
}

ExpectTimescale ExpectTimescale::Parse(LineParser& p) {
    return {p.TakeDecimal("a time scale")};
}

ExpectLog ExpectLog::Parse(LineParser& p) {
    return {p.TakeText(kText)};
}

ExpectAds ExpectAds::Parse(LineParser& p) {
    return {p.TakeText(kText)};
}

ExpectAnalytics ExpectAnalytics::Parse(LineParser& p) {
    return {p.TakeText(kText)};
}

ExpectNo ExpectNo::Parse(LineParser& p) {
    return ParseRecord<ExpectNo>(p);
}

ExpectCount ExpectCount::Parse(LineParser& p) {
    // The shared part takes the record word and the text, and the count comes after them, as in
    // `log "saved" 2`.
    ExpectCount v = ParseRecord<ExpectCount>(p);
    v.count = p.TakeCount("a number of times");
    return v;
}

ExpectEnabled ExpectEnabled::Parse(LineParser& p) {
    ExpectEnabled v;
    v.target = p.TakeTarget();
    // The component type stands between the target and the flag.
    v.component = p.TakeName("a component type");
    v.expected = p.TakeBool();
    return v;
}

// Colour channels and alpha are 0..1, as scene data writes them.
ExpectColor ExpectColor::Parse(LineParser& p) {
    ExpectColor v;
    v.target = p.TakeTarget();
    constexpr std::array<std::string_view, 4> kChannels{"R", "G", "B", "A"};
    for (size_t i = 0; i < kChannels.size(); ++i) {
        // Alpha may be left out: `1 0.5 0` gives three channels and `1 0.5 0 1` gives four. Code
        // that reads `channels` must therefore check its size before using the fourth.
        if (i == 3 && p.Peek() == nullptr) {
            break;
        }
        const double c = p.TakeDecimal(std::string(kChannels[i]) + " between 0 and 1");
        // Both ends are allowed, so 0 and 1 pass while 1.01 or a colour written as 255 is refused.
        if (c < 0 || c > 1) {
            p.Fail("expect color needs " + std::string(kChannels[i]) + " between 0 and 1, got " +
                   p.ShowLast());
        }
        v.channels.push_back(c);
    }
    v.tolerance = p.TakeTolerance();
    return v;
}

ExpectFocus ExpectFocus::Parse(LineParser& p) {
    ExpectFocus v;
    // A bare `none` returns with `target` left as the struct starts it, so the check can tell it
    // from a named object. An object that is really called none can still be written in quotes.
    if (const Word* w = p.Peek(); w != nullptr && !w->quoted && w->text == "none") {
        // Peek did not use up the word, so it is taken here to leave nothing unread on the line.
        p.Take("none");
        return v;
    }
    v.target = p.TakeTarget("a target or none");
    return v;
}

ExpectSound ExpectSound::Parse(LineParser& p) {
    ExpectSound v;
    v.clip = p.TakeText("a \"clip\" name");
    // Without a number `times` keeps its starting value, so a bare clip name stays distinct from a
    // count that was written out.
    if (p.Peek() != nullptr) {
        v.times = p.TakeCount("a number of times");
    }
    return v;
}

}  // namespace fd::driver
