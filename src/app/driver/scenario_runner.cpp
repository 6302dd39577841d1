#include "app/driver/scenario_runner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <limits>

#include "app/driver/driver_error.h"
#include "app/driver/driver_platform.h"
#include "app/driver/object_dump.h"
#include "app/driver/target_resolver.h"
#include "app/game_host.h"
#include "app/scratch_folder.h"
#include "platform/core/data_folder.h"
#include "platform/core/scene_data_error.h"
#include "platform/media/audio_clip_library.h"
#include "platform/media/clip_synthesis.h"

namespace fd::driver {

namespace {

std::string FormatValue(const Value& v) {
    return std::visit(
        [](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, bool>) {
                return x ? "true" : "false";
            } else if constexpr (std::is_same_v<T, std::string>) {
                return QuoteText(x);
            } else {
                return nlohmann::json(x).dump();
            }
        },
        v);
}

float ToFloat(double d) {
    if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max()))) {
        throw DriverError("number " + nlohmann::json(d).dump() + " is out of a float's range");
    }
    return static_cast<float>(d);
}

ScalarValue ToScalar(const Value& v) {
    return std::visit([](const auto& x) -> ScalarValue { return x; }, v);
}

MethodArg ToArg(const Value& v) {
    // A number the argument's type cannot hold is the scenario's fault, never a wrapped value.
    if (const auto* i = std::get_if<long long>(&v)) {
        if (*i < std::numeric_limits<int>::min() || *i > std::numeric_limits<int>::max()) {
            throw DriverError("number " + std::to_string(*i) +
                              " is out of range for a whole-number argument");
        }
        return static_cast<int>(*i);
    }
    if (const auto* d = std::get_if<double>(&v)) {
        return ToFloat(*d);
    }
    if (const auto* s = std::get_if<std::string>(&v)) {
        return *s;
    }
    return std::monostate{};  // a bool fits no method argument
}

// Compares a field's JSON form with a scenario literal.
bool SameValue(const nlohmann::json& actual, const Value& expected) {
    if (const auto* b = std::get_if<bool>(&expected)) {
        return actual.is_boolean() && actual.get<bool>() == *b;
    }
    if (const auto* i = std::get_if<long long>(&expected)) {
        if (actual.is_number_integer()) {
            return actual.get<long long>() == *i;
        }
        return actual.is_number() &&
               std::fabs(actual.get<double>() - static_cast<double>(*i)) < 1e-4;
    }
    if (const auto* d = std::get_if<double>(&expected)) {
        return actual.is_number() && std::fabs(actual.get<double>() - *d) < 1e-4;
    }
    const auto& s = std::get<std::string>(expected);
    return actual.is_string() && actual.get<std::string>() == s;
}

std::string Vec(Vec3 v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.3f, %.3f, %.3f)", static_cast<double>(v.x),
                  static_cast<double>(v.y), static_cast<double>(v.z));
    return buf;
}

// Gestures: seconds of a drag without SECONDS and of a pinch; the first finger id (a pinch's
// second finger is the next one), above what `touch` lines may use; half the pinch's span.
constexpr double kGestureSeconds = 0.25;
constexpr int kDragFinger = 1001;
constexpr float kPinchHalfSpan = 100;

std::string ColorText(Color c, bool alpha) {
    char buf[96];
    std::snprintf(buf, sizeof buf, alpha ? "(%.3f, %.3f, %.3f, %.3f)" : "(%.3f, %.3f, %.3f)",
                  static_cast<double>(c.r), static_cast<double>(c.g), static_cast<double>(c.b),
                  static_cast<double>(c.a));
    return buf;
}

Vec3 Numbers3(const Command& c) {
    return {ToFloat(c.numbers.at(0)), ToFloat(c.numbers.at(1)), ToFloat(c.numbers.at(2))};
}

}  // namespace

Process& ScenarioRunner::process(const Command&) {
    if (!host_.hasProcess()) {
        throw DriverError("no game is running yet: begin with \"start SCENE\"");
    }
    return host_.process();
}

void ScenarioRunner::Run(const std::vector<Command>& commands, const std::string& file) {
    file_ = file;
    SetMark(host_.env(), host_.hasProcess() ? &host_.process() : nullptr, mark_);
    for (const Command& c : commands) {
        try {
            if (c.verb == Verb::Expect) {
                Expect(c);
            } else if (c.verb == Verb::Dump) {
                Dump(c);
            } else {
                Execute(c);
            }
        } catch (const DriverError& e) {
            throw DriverError(file + ":" + std::to_string(c.line) + ": " + e.what());
        } catch (const SceneDataError& e) {
            throw DriverError(file + ":" + std::to_string(c.line) + ": " +
                              std::string(CommandName(c)) + ": bad scene data:\n" + e.what());
        }
    }
}

void ScenarioRunner::Check(const Command& c, bool ok, const std::string& subject,
                           const std::string& detail) {
    if (ok) {
        ++passed_;
        return;
    }
    ++failed_;
    out_ << file_ << ":" << c.line << ": " << CommandName(c) << (subject.empty() ? "" : " ")
         << subject << ": " << detail << "\n";
}

// Verbs with a runner of their own; the others run through Execute's switch.
const ScenarioRunner::VerbRun ScenarioRunner::kVerbRuns[] = {
    {Verb::Mark, &ScenarioRunner::RunMark},       {Verb::Fps, &ScenarioRunner::RunFps},
    {Verb::TouchDown, &ScenarioRunner::RunTouch}, {Verb::TouchMove, &ScenarioRunner::RunTouch},
    {Verb::TouchUp, &ScenarioRunner::RunTouch},   {Verb::KeyDown, &ScenarioRunner::RunKey},
    {Verb::KeyUp, &ScenarioRunner::RunKey},       {Verb::Drag, &ScenarioRunner::RunDrag},
    {Verb::Pinch, &ScenarioRunner::RunPinch},
};

void ScenarioRunner::Execute(const Command& c) {
    for (const VerbRun& entry : kVerbRuns) {
        if (entry.verb == c.verb) {
            (this->*entry.run)(c);
            return;
        }
    }
    switch (c.verb) {
        case Verb::PrefsSet:
            host_.env().prefs().SetInt(c.word, static_cast<int>(std::get<long long>(*c.value)));
            return;
        case Verb::PrefsSetString:
            host_.env().prefs().SetString(c.word, c.text);
            return;
        case Verb::PrefsClear:
            host_.env().prefs().Clear();
            return;
        case Verb::ClockSet:
            SetClock(host_.env(), c.time);
            return;
        case Verb::ClockAdvance:
            AdvanceClock(host_.env(), c.numbers.at(0));
            return;
        case Verb::AdsPolicy:
            SetAdsPolicy(host_.env(), c);
            return;
        case Verb::AdsUnit:
            SetAdsUnit(host_.env(), c);
            return;
        case Verb::Start:
            if (host_.hasProcess()) {
                CarrySounds(host_.process(), mark_);
            }
            host_.Start(c.word);
            return;
        case Verb::Load:
            process(c).scenes().LoadNow(c.word);
            return;
        case Verb::Frames:
            process(c);
            host_.RunFrames(static_cast<int>(c.numbers.at(0)));
            return;
        case Verb::Wait: {
            process(c);
            double frames = std::ceil(c.numbers.at(0) / host_.frameTime() - 1e-9);
            if (frames > std::numeric_limits<int>::max()) {
                throw DriverError("wait: " + nlohmann::json(c.numbers.at(0)).dump() +
                                  " s is more frames than a run can hold");
            }
            host_.RunFrames(static_cast<int>(frames));
            return;
        }
        case Verb::Click:
        case Verb::Down:
        case Verb::Up: {
            Process& p = process(c);
            SceneObject& o = TargetResolver(p).Object(c.targets.at(0));
            fd::PointerKind kind = c.verb == Verb::Click  ? fd::PointerKind::Click
                                   : c.verb == Verb::Down ? fd::PointerKind::Down
                                                          : fd::PointerKind::Up;
            QueuePointer(p, o, kind, c.targets.at(0).text);
            return;
        }
        case Verb::Enter:
        case Verb::Exit: {
            Process& p = process(c);
            TargetResolver r(p);
            SceneObject& trigger = r.Object(c.targets.at(0));
            SceneObject& body = r.Object(c.targets.at(1));
            if (c.verb == Verb::Enter) {
                EnterTrigger(p, trigger, body);
            } else {
                ExitTrigger(p, trigger, body);
            }
            return;
        }
        case Verb::Place: {
            Process& p = process(c);
            TargetResolver r(p);
            SceneObject& body = r.Object(c.targets.at(0));
            Vec3 to = c.targets.size() > 1 ? r.Object(c.targets.at(1)).transform().position()
                                           : Numbers3(c);
            PlaceBody(p, body, to);
            return;
        }
        case Verb::Activate:
            TargetResolver(process(c)).Object(c.targets.at(0)).SetActive(c.flag);
            return;
        case Verb::Call:
            RunCall(c);
            return;
        case Verb::Set:
            RunSet(c);
            return;
        case Verb::Expect:
        case Verb::Dump:
        case Verb::Mark:
        case Verb::Fps:
        case Verb::TouchDown:
        case Verb::TouchMove:
        case Verb::TouchUp:
        case Verb::Drag:
        case Verb::Pinch:
        case Verb::KeyDown:
        case Verb::KeyUp:
            return;
    }
}

void ScenarioRunner::RunMark(const Command&) {
    marked_ = true;
    SetMark(host_.env(), host_.hasProcess() ? &host_.process() : nullptr, mark_);
}

void ScenarioRunner::RunFps(const Command& c) {
    host_.SetFps(c.numbers.at(0));
}

void ScenarioRunner::RunTouch(const Command& c) {
    TouchEvent event = c.verb == Verb::TouchDown   ? TouchEvent::Down
                       : c.verb == Verb::TouchMove ? TouchEvent::Move
                                                   : TouchEvent::Up;
    FeedTouch(process(c), event, static_cast<int>(c.numbers.at(0)),
              {static_cast<float>(c.numbers.at(1)), static_cast<float>(c.numbers.at(2))});
}

void ScenarioRunner::RunKey(const Command& c) {
    FeedKey(process(c), c.word, c.verb == Verb::KeyDown);
}

void ScenarioRunner::RunDrag(const Command& c) {
    Process& p = process(c);
    const Target& target = c.targets.at(0);
    Vec2 from = LayoutCenter(p, TargetResolver(p).Object(target), target.text);
    Vec2 by{static_cast<float>(c.numbers.at(0)), static_cast<float>(c.numbers.at(1))};
    double seconds = c.numbers.size() > 2 ? c.numbers[2] : kGestureSeconds;
    PlayGesture(p, {{kDragFinger, from, from + by}}, seconds);
}

void ScenarioRunner::RunPinch(const Command& c) {
    Process& p = process(c);
    const Target& target = c.targets.at(0);
    Vec2 center = LayoutCenter(p, TargetResolver(p).Object(target), target.text);
    Vec2 half{kPinchHalfSpan, 0};
    Vec2 to = half * static_cast<float>(c.numbers.at(0));
    PlayGesture(
        p,
        {{kDragFinger, center - half, center - to}, {kDragFinger + 1, center + half, center + to}},
        kGestureSeconds);
}

void ScenarioRunner::PlayGesture(Process& p, const std::vector<Stroke>& strokes, double seconds) {
    int steps = std::max(1, static_cast<int>(std::ceil(seconds / host_.frameTime() - 1e-9)));
    for (const Stroke& s : strokes) {
        FeedTouch(p, TouchEvent::Down, s.finger, s.from);
    }
    host_.RunFrames(1);
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        for (const Stroke& s : strokes) {
            FeedTouch(p, TouchEvent::Move, s.finger, s.from + (s.to - s.from) * t);
        }
        host_.RunFrames(1);
    }
    for (const Stroke& s : strokes) {
        FeedTouch(p, TouchEvent::Up, s.finger, s.to);
    }
    host_.RunFrames(1);
}

void ScenarioRunner::RunCall(const Command& c) {
    Process& p = process(c);
    auto access = TargetResolver(p).Method(*c.member);
    const MethodInfo& m = *access.method;
    const std::vector<ArgKind> kinds = m.ArgKinds();
    const size_t given = c.arguments.size();
    if (given != kinds.size()) {
        throw DriverError(c.member->text + " takes " + m.ArgumentsText() + ", the line gives " +
                          std::to_string(given) + (given == 1 ? " argument" : " arguments"));
    }
    MethodArgs args(given);
    for (size_t i = 0; i < given; ++i) {
        if (!ConvertArg(ToArg(c.arguments[i]), kinds[i], args[i])) {
            throw DriverError(c.member->text + " takes " + m.ArgumentsText() + ", got " +
                              FormatValue(c.arguments[i]) + " for argument " +
                              std::to_string(i + 1));
        }
    }
    if (m.callWith) {
        p.CallMethod(access.target, m, args, "driver call");
    } else {
        p.CallMethod(*access.target, m, given == 0 ? MethodArg{} : args[0], "driver call");
    }
}

void ScenarioRunner::RunSet(const Command& c) {
    Process& p = process(c);
    TargetResolver resolver(p);
    auto access = resolver.Field(*c.member);
    const FieldInfo& f = *access.field;
    if (c.nullReference || !c.targets.empty()) {
        SceneObject* object = c.nullReference ? nullptr : &resolver.Object(c.targets.at(0));
        SetReference(f, access.value, c.member->index, object, c.member->text);
        return;
    }
    try {
        if (c.member->index) {
            if (!f.assignEntry) {
                throw DriverError(c.member->text + ": " + f.qualifiedName +
                                  " is not a list of values the driver can set");
            }
            size_t i = static_cast<size_t>(*c.member->index);
            if (i >= f.listSize(access.value)) {
                throw DriverError(c.member->text + ": " + f.qualifiedName + " has " +
                                  std::to_string(f.listSize(access.value)) + " entries");
            }
            f.assignEntry(access.value, i, ToScalar(*c.value));
        } else {
            if (!f.assign) {
                throw DriverError(c.member->text + ": " + f.qualifiedName + " (" + f.typeName +
                                  ") cannot be set by the driver" +
                                  (f.assignObject ? "; set it to #id, a target or null" : ""));
            }
            f.assign(access.value, ToScalar(*c.value));
        }
    } catch (const FieldError& e) {
        throw DriverError(c.member->text + ": " + e.what() + ", got " + FormatValue(*c.value));
    }
}

void ScenarioRunner::Expect(const Command& c) {
    auto object = [&]() -> SceneObject& {
        return TargetResolver(process(c)).Object(c.targets.at(0));
    };
    const std::string subject = c.targets.empty() ? std::string() : c.targets.front().text;
    auto boolText = [](bool b) { return std::string(b ? "true" : "false"); };
    switch (c.expect) {
        case ExpectKind::Active: {
            bool actual = object().activeSelf();
            Check(c, actual == c.flag, subject,
                  "expected " + boolText(c.flag) + ", got " + boolText(actual));
            return;
        }
        case ExpectKind::Visible: {
            bool actual = IsVisible(object());
            Check(c, actual == c.flag, subject,
                  "expected " + boolText(c.flag) + ", got " + boolText(actual));
            return;
        }
        case ExpectKind::Text: {
            std::string actual = TextOf(object(), subject);
            Check(c, actual == c.text, subject,
                  "expected " + QuoteText(c.text) + ", got " + QuoteText(actual));
            return;
        }
        case ExpectKind::Position:
        case ExpectKind::PositionAt: {
            Process& p = process(c);
            TargetResolver r(p);
            Vec3 actual = r.Object(c.targets.at(0)).transform().position();
            Vec3 expected = c.expect == ExpectKind::PositionAt
                                ? r.Object(c.targets.at(1)).transform().position()
                                : Numbers3(c);
            double tol = c.tolerance.value_or(0.01);
            Check(c, Vec3::Distance(actual, expected) <= tol, subject,
                  "expected " + Vec(expected) + ", got " + Vec(actual));
            return;
        }
        case ExpectKind::Rotation: {
            Quat actual = object().transform().rotation();
            Vec3 euler = Numbers3(c);
            double tol = c.tolerance.value_or(0.5);
            Check(c, Quat::Angle(actual, Quat::FromEuler(euler)) <= tol, subject,
                  "expected " + Vec(euler) + ", got " + Vec(actual.ToEuler()));
            return;
        }
        case ExpectKind::Slider:
        case ExpectKind::Fill: {
            float actual = c.expect == ExpectKind::Slider ? SliderValueOf(object(), subject)
                                                          : FillOf(object(), subject);
            double tol = c.tolerance.value_or(1e-4);
            Check(c, std::fabs(actual - c.numbers.at(0)) <= tol, subject,
                  "expected " + nlohmann::json(c.numbers.at(0)).dump() + ", got " +
                      nlohmann::json(actual).dump());
            return;
        }
        case ExpectKind::Interactable: {
            bool actual = InteractableOf(object(), subject);
            Check(c, actual == c.flag, subject,
                  "expected " + boolText(c.flag) + ", got " + boolText(actual));
            return;
        }
        case ExpectKind::Field: {
            auto access = TargetResolver(process(c)).Field(*c.member);
            const FieldInfo& f = *access.field;
            nlohmann::json actual = f.write(access.value);
            if (c.member->index) {
                size_t i = static_cast<size_t>(*c.member->index);
                if (!actual.is_array() || i >= actual.size()) {
                    throw DriverError(c.member->text + ": " + f.qualifiedName + " has no entry " +
                                      std::to_string(i));
                }
                actual = actual[i];
            }
            Check(c, SameValue(actual, *c.value), c.member->text,
                  "expected " + FormatValue(*c.value) + ", got " + actual.dump());
            return;
        }
        case ExpectKind::Pref: {
            long long expected = std::get<long long>(*c.value);
            int actual = host_.env().prefs().GetInt(c.word);
            Check(c, actual == expected, c.word,
                  "expected " + std::to_string(expected) + ", got " + std::to_string(actual));
            return;
        }
        case ExpectKind::PrefString: {
            std::string actual = host_.env().prefs().GetString(c.word);
            Check(c, actual == c.text, c.word,
                  "expected " + QuoteText(c.text) + ", got " + QuoteText(actual));
            return;
        }
        case ExpectKind::Scene: {
            std::string actual = process(c).scenes().activeScene().name();
            Check(c, actual == c.word, "",
                  "expected " + QuoteText(c.word) + ", got " + QuoteText(actual));
            return;
        }
        case ExpectKind::Timescale: {
            float actual = process(c).time().timeScale();
            Check(c, std::fabs(actual - c.numbers.at(0)) <= 1e-6, "",
                  "expected " + nlohmann::json(c.numbers.at(0)).dump() + ", got " +
                      nlohmann::json(actual).dump());
            return;
        }
        case ExpectKind::Log: {
            Check(c, host_.env().log().Contains(c.text), "",
                  "no log line contains " + QuoteText(c.text));
            return;
        }
        case ExpectKind::Kinematic: {
            bool actual = IsKinematic(object(), subject);
            Check(c, actual == c.flag, subject,
                  "expected " + boolText(c.flag) + ", got " + boolText(actual));
            return;
        }
        case ExpectKind::AnimBool: {
            bool actual = AnimatorBool(object(), c.word, subject);
            Check(c, actual == c.flag, subject + " " + c.word,
                  "expected " + boolText(c.flag) + ", got " + boolText(actual));
            return;
        }
        case ExpectKind::AnimState: {
            std::string actual = AnimatorState(object(), subject);
            Check(c, actual == c.text, subject,
                  "expected " + QuoteText(c.text) + ", got " + QuoteText(actual));
            return;
        }
        case ExpectKind::Ads:
            Check(c, AdsRecordContains(host_.env(), c.text), "",
                  "no ad request or event contains " + QuoteText(c.text));
            return;
        case ExpectKind::Analytics:
            Check(c, AnalyticsContains(host_.env(), c.text), "",
                  "no analytics event " + QuoteText(c.text));
            return;
        case ExpectKind::Absent:
        case ExpectKind::Count:
            ExpectRecords(c);
            return;
        case ExpectKind::Enabled: {
            bool actual = ComponentEnabled(process(c), object(), c.word, subject);
            Check(c, actual == c.flag, subject + " " + c.word,
                  "expected " + boolText(c.flag) + ", got " + boolText(actual));
            return;
        }
        case ExpectKind::Color:
            ExpectColor(c);
            return;
        case ExpectKind::Sound:
            ExpectSound(c);
            return;
    }
}

void ScenarioRunner::ExpectRecords(const Command& c) {
    int actual = CountSinceMark(host_.env(), c.record, c.text, mark_);
    std::string what =
        RecordName(c.record) + (c.record == RecordKind::Analytics ? "s named " : "s containing ");
    const std::string since = marked_ ? " since the mark" : " since the run began";
    if (c.expect == ExpectKind::Absent) {
        Check(c, actual == 0, "",
              std::to_string(actual) + " " + what + QuoteText(c.text) + since + ", expected none");
        return;
    }
    long long expected = static_cast<long long>(c.numbers.at(0));
    Check(c, actual == expected, "",
          "expected " + std::to_string(expected) + " " + what + QuoteText(c.text) + since +
              ", got " + std::to_string(actual));
}

void ScenarioRunner::ExpectSound(const Command& c) {
    if (!IsBuiltInClip(c.text)) {
        std::string names;
        for (std::string_view name : kBuiltInClips) {
            names += (names.empty() ? "" : ", ") + std::string(name);
        }
        throw DriverError("expect sound: no clip named " + QuoteText(c.text) + " (the clips are " +
                          names + ")");
    }
    Process* p = host_.hasProcess() ? &host_.process() : nullptr;
    int actual = SoundsSinceMark(p, c.text, mark_);
    if (c.numbers.empty()) {
        Check(c, actual > 0, QuoteText(c.text),
              std::string("the clip did not start") + (marked_ ? " since the mark" : ""));
        return;
    }
    long long expected = static_cast<long long>(c.numbers.at(0));
    Check(c, actual == expected, QuoteText(c.text),
          "expected " + std::to_string(expected) + " starts, got " + std::to_string(actual));
}

void ScenarioRunner::ExpectColor(const Command& c) {
    const std::string& subject = c.targets.at(0).text;
    Color actual = DrawnColorOf(TargetResolver(process(c)).Object(c.targets.at(0)), subject);
    bool alpha = c.numbers.size() > 3;
    Color expected{static_cast<float>(c.numbers.at(0)), static_cast<float>(c.numbers.at(1)),
                   static_cast<float>(c.numbers.at(2)),
                   alpha ? static_cast<float>(c.numbers[3]) : actual.a};
    double tol = c.tolerance.value_or(0.01);
    auto near = [tol](float a, float b) { return std::fabs(a - b) <= tol; };
    bool ok = near(actual.r, expected.r) && near(actual.g, expected.g) &&
              near(actual.b, expected.b) && near(actual.a, expected.a);
    Check(c, ok, subject,
          "expected " + ColorText(expected, alpha) + ", got " + ColorText(actual, alpha));
}

void ScenarioRunner::Dump(const Command& c) {
    Process& p = process(c);
    if (c.targets.empty()) {
        out_ << DumpProcess(p).dump(2) << "\n";
    } else {
        out_ << DumpObject(TargetResolver(p).Object(c.targets.front())).dump(2) << "\n";
    }
}

namespace {

// Runs one file in a fresh game; the exit code its own faults call for (0 when it ran through).
int RunOneFile(const app::CommonOptions& options, const std::string& file, int& passed,
               int& failed) {
    try {
        std::vector<Command> commands = LoadScenarioFile(file);
        app::GameHost host(options, /*logToConsole=*/false);
        ScenarioRunner runner(host, std::cout);
        // What ran before a fault of the file still counts.
        struct Count {
            const ScenarioRunner& runner;
            int& passed;
            int& failed;
            ~Count() {
                passed += runner.passed();
                failed += runner.failed();
            }
        } count{runner, passed, failed};
        runner.Run(commands, file);
        if (auto stop = host.MustStop()) {
            for (const std::string& line : stop->messages) {
                std::cerr << file << ": " << line << "\n";
            }
            return stop->exitCode;
        }
        return app::kExitOk;
    } catch (const ScenarioError& e) {
        std::cerr << e.what() << "\n";
    } catch (const DriverError& e) {
        std::cerr << e.what() << "\n";
    } catch (const SceneDataError& e) {
        std::cerr << e.what() << "\n";
    } catch (const DataFolderError& e) {
        std::cerr << "familyday: " << e.what() << "\n";
        return app::kExitNoDataDir;
    }
    return app::kExitBadInput;
}

}  // namespace

int RunScenarioFiles(const app::CommonOptions& given, const std::vector<std::string>& files) {
    int passed = 0, failed = 0;
    int worst = app::kExitOk;  // the gravest fault of any file: 3 over 2
    for (const std::string& file : files) {
        app::CommonOptions options = given;
        // Each file is a test of its own: without --data-dir it starts from empty saves in a
        // folder of its own, never the player's.
        // A scratch data folder of its own, removed with what the file wrote.
        app::ScratchFolder scratch;
        if (!options.dataDir) {
            options.dataDir = scratch.Make("familyday-run");
            if (!options.dataDir) {
                std::cerr << "familyday run: cannot make a scratch data folder in "
                          << std::filesystem::temp_directory_path() << "\n";
                return app::kExitNoDataDir;
            }
        }
        // A file that stops on a fault of its own does not stop the others.
        worst = std::max(worst, RunOneFile(options, file, passed, failed));
    }
    std::cout << passed << " passed, " << failed << " failed\n";
    if (worst != app::kExitOk) {
        return worst;
    }
    return failed > 0 ? app::kExitFailed : app::kExitOk;
}

}  // namespace fd::driver
