/*
 * Supplies behaviours and systems that record what happens to them, so tests can compare the order
 * of events. Probe's lifecycle hooks and callable methods go through Hook, which writes a journal
 * entry and then runs any action registered for that object and hook, while Script does the same
 * for timed steps. Counter only tallies calls. Journal, actions and tallies live in statics
 * fetched from the Process, and RegisterTestTypes makes the types known to a catalog.
 */
#include "probe_behaviours.h"

#include <sstream>

#include "platform/core/process.h"
#include "platform/core/type_builder.h"

namespace fd::test {

void Note(Process& process, std::string what) {
    // Behaviours and systems append to the same journal, so their relative order can be compared.
    // The frame number is the one current at the call.
    process.Statics<ProbeStatics>().journal.push_back(
        {process.time().frameCount(), std::move(what)});
}

Step Step::After(double s, std::function<void(Probe&)> then) {
    return {Wait::Seconds, s, {}, std::move(then)};
}

Step Step::NextFrame(std::function<void(Probe&)> then) {
    return {Wait::NextFrame, 0, {}, std::move(then)};
}

Step Step::Until(std::function<bool()> condition, std::function<void(Probe&)> then) {
    return {Wait::Until, 0, std::move(condition), std::move(then)};
}

Step Step::Now(std::function<void(Probe&)> then) {
    // Script does not suspend for this kind, so the step runs straight after the previous one.
    return {Wait::None, 0, {}, std::move(then)};
}

// Counter ---------------------------------------------------------------------------------------

void Counter::Describe(TypeBuilder<Counter>& b) {
    // The four statics belong to CounterStatics rather than to a component, so the Counters of a
    // process share them.
    b.Field("step", &Counter::step)
        .Static<CounterStatics>("total", &CounterStatics::total)
        .Static<CounterStatics>("motto", &CounterStatics::motto)
        .Static<CounterStatics>("gate", &CounterStatics::gate)
        .Static<CounterStatics>("keeper", &CounterStatics::keeper)
        .Method("Ping", &Counter::Ping);
}

void Counter::Awake() {
    ++process().Statics<CounterStatics>().awakes;
}

void Counter::Start() {
    ++process().Statics<CounterStatics>().starts;
}

void Counter::Update() {
    ++process().Statics<CounterStatics>().updates;
}

void Counter::Ping() {
    ++process().Statics<CounterStatics>().pings;
}

// Marker ----------------------------------------------------------------------------------------

void Marker::Describe(TypeBuilder<Marker>& b) {
    b.Field("note", &Marker::note);
}

void Marker::OnActivated() {
    // Goes straight to the journal, so unlike Probe's hooks it cannot set off a registered action.
    Note(process(), gameObject().name() + ".Activated");
}

void Marker::OnDeactivated() {
    Note(process(), gameObject().name() + ".Deactivated");
}

// Probe -----------------------------------------------------------------------------------------

void Probe::Describe(TypeBuilder<Probe>& b) {
    b.Field("target", &Probe::target)
        .Field("home", &Probe::home)
        .Field("peer", &Probe::peer)
        .Field("counter", &Probe::counter)
        .Field("targets", &Probe::targets)
        .Field("peers", &Probe::peers)
        .Field("count", &Probe::count)
        .Field("speed", &Probe::speed)
        .Field("weight", &Probe::weight)
        .Field("flag", &Probe::flag)
        .Field("text", &Probe::text)
        .Field("mood", &Probe::mood)
        .Field("numbers", &Probe::numbers)
        .Field("words", &Probe::words)
        .Method("Ping", &Probe::Ping)
        .Method("Add", &Probe::Add)
        .Method("Scale", &Probe::Scale)
        .Method("Say", &Probe::Say)
        .Method("Tell", &Probe::Tell)
        .Method("Mix", &Probe::Mix)
        .Method("Follow", &Probe::Follow)
        .Method("Wait", &Probe::Wait);
}

void Probe::Hook(std::string_view hook, std::string_view shown) {
    // The lookup uses the bare hook name and only the journal shows arguments: Add(3) on an object
    // "A" is journalled as "A.Add(3)" but looks up "A.Add".
    std::string key = gameObject().name() + "." + std::string(hook);
    Note(process(), shown.empty() ? key : gameObject().name() + "." + std::string(shown));
    auto& actions = process().Statics<ProbeStatics>().actions;
    auto it = actions.find(key);
    if (it == actions.end()) {
        return;
    }
    // Copied first: the action may replace or remove itself.
    std::function<void(Probe&)> fn = it->second.fn;
    // Erasing before the call means a one-time action that sets off its own hook again does not
    // run twice.
    if (it->second.once) {
        actions.erase(it);
    }
    fn(*this);
}

void Probe::Journal(std::string_view what) {
    Note(process(), gameObject().name() + "." + std::string(what));
}

void Probe::Awake() {
    Hook("Awake");
}
void Probe::OnEnable() {
    Hook("OnEnable");
}
void Probe::Start() {
    Hook("Start");
}
void Probe::Update() {
    Hook("Update");
}
void Probe::LateUpdate() {
    Hook("LateUpdate");
}
void Probe::OnDisable() {
    Hook("OnDisable");
}
void Probe::OnDestroy() {
    Hook("OnDestroy");
}

Expected<void> Probe::CheckFields() const {
    // Zero passes; only negative counts are refused.
    if (count < 0) {
        return Fail("count must not be negative");
    }
    return Ok();
}

void Probe::Ping() {
    Hook("Ping");
}

void Probe::Add(int n) {
    // The field changes before the hook runs, so an action already sees the new count. Scale and
    // Say keep the same order.
    count += n;
    Hook("Add", "Add(" + std::to_string(n) + ")");
}

void Probe::Scale(float f) {
    speed *= f;
    std::ostringstream shown;
    // Default stream formatting drops a trailing ".0", so a factor of 2 shows as "Scale(2)".
    shown << "Scale(" << f << ")";
    Hook("Scale", shown.str());
}

void Probe::Say(const std::string& words) {
    text = words;
    Hook("Say", "Say(" + words + ")");
}

void Probe::Tell(const std::string& words, int n) {
    Hook("Tell", "Tell(" + words + "," + std::to_string(n) + ")");
}

void Probe::Mix(float f, std::string words) {
    // JSON formatting differs from the stream used in Scale: 2 becomes "2.0", and 0.1f becomes
    // 0.10000000149011612 because it is widened to double.
    Hook("Mix", "Mix(" + nlohmann::json(f).dump() + "," + words + ")");
}

void Probe::Follow() {
    Hook("Follow");
    // The target is read after the hook, so an action that reassigns it decides which name is
    // journalled.
    Journal("followed " + target->name());
}

void Probe::Wait(float seconds) {
    // Journals "wait.begin" first, then "wait.1" and "wait.end" once the time has passed.
    StartSequence(Script("wait", {Step::After(seconds)}));
}

// Both parameters are taken by value so they live in the coroutine frame; references could dangle
// after the first suspension.
Sequence Probe::Script(std::string tag, std::vector<Step> steps) {
    Journal(tag + ".begin");
    for (size_t i = 0; i < steps.size(); ++i) {
        Step& s = steps[i];
        switch (s.wait) {
            case Step::Wait::Seconds:
                co_await Seconds{s.seconds};
                break;
            case Step::Wait::NextFrame:
                co_await NextFrame{};
                break;
            case Step::Wait::Until:
                co_await WaitUntil{s.until};
                break;
            case Step::Wait::None:
                break;
        }
        // Steps are numbered from 1, and the entry precedes the callback, so whatever the callback
        // journals comes after it.
        Journal(tag + "." + std::to_string(i + 1));
        if (s.then) {
            s.then(*this);
        }
    }
    Journal(tag + ".end");
}

// JournalSystem ---------------------------------------------------------------------------------

void JournalSystem::Physics(Process& p) {
    Note(p, "system.Physics");
}
void JournalSystem::Input(Process& p) {
    Note(p, "system.Input");
}
void JournalSystem::LateFrame(Process& p) {
    Note(p, "system.LateFrame");
}

void Announcer::Describe(TypeBuilder<Announcer>& b) {
    // A class method has no instance to ask for its process, so Announce receives the Process as
    // an argument.
    b.ClassMethod("Announce", &Announcer::Announce);
}

void Announcer::Announce(Process& process, const std::string& text, int n, float f) {
    // Text "hi" with 3 and 1.5 logs "announce hi 3 1.5".
    process.log().Info("announce " + text + " " + std::to_string(n) + " " +
                       nlohmann::json(f).dump());
}

void RegisterTestTypes(TypeCatalog& catalog) {
    catalog.Register<Probe>();
    catalog.Register<Counter>();
    catalog.Register<Marker>();
    catalog.RegisterClass<Announcer>();
}

}  // namespace fd::test
