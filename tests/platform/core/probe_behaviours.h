#pragma once
// Test doubles for the framework core: a Probe behaviour that journals every hook and method call
// as "ObjectName.Hook", a Counter with process-wide fields, a plain Marker component and a frame
// system that journals its phases. The journal and the actions tests hang on hooks live in the
// process (ProbeStatics), so a new Process starts with both empty.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/frame_system.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"
#include "platform/core/sequence.h"

namespace fd::test {

/// An enum field of the Probe, named in scene data.
enum class Mood { Calm, Busy, Angry };

/// One journal line and the frame it was written in.
struct JournalEntry {
    int64_t frame;
    std::string what;
};

class Probe;

/// What the test doubles share through the process: the journal and the hook actions.
struct ProbeStatics {
    /// Something a test runs when a hook or method line ("A.Update") is journalled.
    struct Action {
        std::function<void(Probe&)> fn;
        bool once = false;
    };
    std::vector<JournalEntry> journal;
    std::unordered_map<std::string, Action> actions;
};

/// Appends `what` to the process's journal, stamped with the frame being run.
void Note(Process& process, std::string what);

/// One step of a scripted sequence: a wait, then a journal line and an optional action.
struct Step {
    enum class Wait { None, Seconds, NextFrame, Until };
    Wait wait = Wait::None;
    double seconds = 0;
    std::function<bool()> until;
    std::function<void(Probe&)> then;

    /// Waits `s` seconds of scaled time.
    static Step After(double s, std::function<void(Probe&)> then = {});
    /// Waits for the next frame.
    static Step NextFrame(std::function<void(Probe&)> then = {});
    /// Waits until `condition` holds.
    static Step Until(std::function<bool()> condition, std::function<void(Probe&)> then = {});
    /// Does not wait.
    static Step Now(std::function<void(Probe&)> then);
};

/// Process-wide state of the Counter, reached by its static fields.
struct CounterStatics {
    int awakes = 0;
    int starts = 0;
    int updates = 0;
    int pings = 0;
    int total = 0;
    std::string motto;
    bool gate = false;
    ObjectRef keeper;  // a process-wide handle, as singletons are
};

/// A quiet behaviour (the autoload keeper): counts its hooks in CounterStatics instead of the
/// journal, so it never shows in the frame tables.
class Counter : public Behaviour {
public:
    static constexpr const char* kTypeName = "Counter";
    /// Field `step`, static fields `total`, `motto`, `gate`, method `Ping`.
    static void Describe(TypeBuilder<Counter>& b);

    void Awake() override;
    void Start() override;
    void Update() override;
    /// Counts a ping.
    void Ping();

    int step = 1;
};

/// Class-level operations only, like the toast's: no instances.
class Announcer {
public:
    static constexpr const char* kTypeName = "Announcer";
    /// Class-level method Announce(text, whole number, number).
    static void Describe(TypeBuilder<Announcer>& b);
    /// Logs "announce TEXT N F".
    static void Announce(Process& process, const std::string& text, int n, float f);
};

/// A plain data component; journals "Name.Activated" / "Name.Deactivated".
class Marker : public Component {
public:
    static constexpr const char* kTypeName = "Marker";
    /// Field `note`.
    static void Describe(TypeBuilder<Marker>& b);

    std::string note;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
};

/// Journals each of its hooks as "ObjectName.Hook" and then runs the action a test hung on that
/// line. Has a field of every kind and methods with every kind of argument.
class Probe : public Behaviour {
public:
    static constexpr const char* kTypeName = "Probe";
    /// Every field below; methods Ping, Add(int), Scale(float), Say(string),
    /// Tell(string, int), Mix(float, string), Follow, Wait(float).
    static void Describe(TypeBuilder<Probe>& b);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    Expected<void> CheckFields() const override;

    /// Journals "Name.Ping".
    void Ping();
    /// Journals "Name.Add(n)" and adds n to count.
    void Add(int n);
    /// Journals "Name.Scale(f)" and multiplies speed by f.
    void Scale(float f);
    /// Journals "Name.Say(text)" and keeps the text.
    void Say(const std::string& words);
    /// Journals "Name.Tell(text,n)": a method of two arguments.
    void Tell(const std::string& words, int n);
    /// Journals "Name.Mix(f,text)".
    void Mix(float f, std::string words);
    /// Journals "Name.Follow", then follows `target` (throws MissingReference when it is gone).
    void Follow();
    /// Starts a sequence "wait" that waits `seconds` and journals.
    void Wait(float seconds);

    /// Journals "Name.what" (with the probe's object name).
    void Journal(std::string_view what);
    /// A sequence journalling "Name.tag.begin", "Name.tag.1" after each step's wait, ...,
    /// "Name.tag.end".
    Sequence Script(std::string tag, std::vector<Step> steps);

    ObjectRef target;
    ObjectRef home;
    Ref<Probe> peer;
    Ref<Counter> counter;
    std::vector<ObjectRef> targets;
    std::vector<Ref<Probe>> peers;
    int count = 0;
    float speed = 1;
    double weight = 0;
    bool flag = false;
    std::string text;
    Mood mood = Mood::Calm;
    std::vector<int> numbers;
    std::vector<std::string> words;

private:
    void Hook(std::string_view hook, std::string_view shown = {});
};

/// A frame system that journals "system.Physics", "system.Input" and "system.LateFrame".
class JournalSystem : public FrameSystem {
public:
    void Physics(Process& p) override;
    void Input(Process& p) override;
    void LateFrame(Process& p) override;
};

/// Registers Probe, Counter and Marker.
void RegisterTestTypes(TypeCatalog& catalog);

}  // namespace fd::test

namespace fd {
/// Scene-data names of the Probe's mood.
template <>
struct EnumNames<test::Mood> {
    static constexpr std::pair<test::Mood, const char*> values[] = {
        {test::Mood::Calm, "Calm"}, {test::Mood::Busy, "Busy"}, {test::Mood::Angry, "Angry"}};
};
}  // namespace fd
