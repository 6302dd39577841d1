// Reflection: fields set as the game driver sets them, process-wide fields, and methods called
// by name.

#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "platform/core/binding.h"
#include "platform/core/type_builder.h"

namespace fd::test {
namespace {

using Lines = std::vector<std::string>;

// Every test of this fixture starts from the scene "Refs", where /Root carries a Probe already
// filled with values. A field is reached in two steps: an accessor (instanceAccess for an object,
// staticAccess for the process) yields an untyped pointer, which then goes to the same FieldInfo's
// write, assign, assignEntry, objectAt or assignObject. The pointer belongs to that field, so it
// must not be handed to another one's functions.
class CoreReflection : public CoreTest {
protected:
    // The tests count on the scene's values, such as count 7, numbers {3, 1, 2} and words {"a",
    // "b"}, so an edit to that scene data changes results here.
    void SetUp() override {
        CoreTest::SetUp();
        Load("Refs");
    }
    // Throws instead of returning null, so a mistyped field name ends the test with that name in
    // the message and callers can use the reference unchecked. Probe itself must be registered in
    // the catalog.
    const FieldInfo& ProbeField(const char* name) {
        const FieldInfo* f = catalog().Find("Probe")->FindField(name);
        if (f == nullptr) {
            throw std::runtime_error(std::string("no Probe field ") + name);
        }
        return *f;
    }
    // Goes through the field's own writer, so fields of any kind compare as JSON; an enum, for
    // instance, reads as its name.
    nlohmann::json Read(const FieldInfo& f, Probe& p) { return f.write(f.instanceAccess(p)); }
};

TEST_F(CoreReflection, DescribesTheTypeOnce) {
    const TypeInfo* probe = catalog().Find("Probe");
    ASSERT_NE(probe, nullptr);
    // Lookup by name and by C++ type must give the same TypeInfo, not two equal ones, as the
    // pointers are compared.
    EXPECT_EQ(catalog().Of<Probe>(), probe);
    EXPECT_TRUE(probe->isBehaviour);
    EXPECT_FALSE(catalog().Find("Marker")->isBehaviour);
    EXPECT_EQ(catalog().Find("Nope"), nullptr);
    Lines names;
    for (const auto& f : probe->fields) {
        names.push_back(f.name + ":" + f.typeName);
    }
    // The comparison is ordered: a field added to Probe's description or moved within it needs the
    // same change here. List type names are built from the entry's type name, as in "list of
    // reference to Probe".
    EXPECT_EQ(names, (Lines{"target:object reference", "home:object reference",
                            "peer:reference to Probe", "counter:reference to Counter",
                            "targets:list of object reference", "peers:list of reference to Probe",
                            "count:int", "speed:float", "weight:double", "flag:bool", "text:string",
                            "mood:enum", "numbers:list of int", "words:list of string"}));
    EXPECT_EQ(probe->FindField("count")->qualifiedName, "Probe.count");
    EXPECT_EQ(probe->FindMethod("Add")->qualifiedName, "Probe.Add");
    EXPECT_EQ(probe->FindMethod("Nope"), nullptr);
    // A catalog of its own keeps the repeated registration away from the one the fixture uses. The
    // first Register must pass and only the second throws.
    TypeCatalog again;
    again.Register<Probe>();
    EXPECT_THROW(again.Register<Probe>(), std::logic_error);
}

struct AssignCase {
    const char* field;
    ScalarValue value;
    nlohmann::json after;  // the field as written after the assignment; null: a FieldError
    // Null when the assignment must succeed; otherwise the exact text of the FieldError, and
    // `after` is not looked at.
    const char* error;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter in its
// output, so it has to stay in the namespace of AssignCase.
void PrintTo(const AssignCase& c, std::ostream* os) {
    *os << c.field << " = ";
    std::visit([os](const auto& v) { *os << v; }, c.value);
}

class CoreReflectionAssign : public CoreReflection,
                             public ::testing::WithParamInterface<AssignCase> {};

// An accepted value must read back as `after`; a refused one must raise a FieldError and leave the
// field as it was.
TEST_P(CoreReflectionAssign, SetsScalarsAndRefusesTheWrongKind) {
    const AssignCase& c = GetParam();
    const FieldInfo& f = ProbeField(c.field);
    Probe& p = ProbeAt("/Root");
    // An assertion that ends the test, because both branches below call the function.
    ASSERT_TRUE(f.assign);
    // Taken before anything is assigned, so the refusing branch can prove that a failed assignment
    // has no partial effect.
    const nlohmann::json before = Read(f, p);
    if (c.error == nullptr) {
        f.assign(f.instanceAccess(p), c.value);
        EXPECT_EQ(Read(f, p), c.after);
    } else {
        // A plain try block rather than EXPECT_THROW, since the message is compared as well as the
        // type.
        try {
            f.assign(f.instanceAccess(p), c.value);
            ADD_FAILURE() << "assigned";
        } catch (const FieldError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
        EXPECT_EQ(Read(f, p), before);
    }
}

// The fractions 0.25 and 0.5 are exact in binary, so a float field compares equal after its trip
// through JSON. For count, 5000000000 is a whole number but above 2147483647, so it gets the range
// message, while 1.5 gets the message about kind. The mood accepts a name or a number: 0 gives
// "Calm", but 7 is refused because the three values are 0 to 2.
INSTANTIATE_TEST_SUITE_P(
    CoreValues, CoreReflectionAssign,
    ::testing::Values(
        AssignCase{"count", 42LL, 42, nullptr}, AssignCase{"count", -3LL, -3, nullptr},
        AssignCase{"count", 1.5, nullptr, "expected a whole number"},
        AssignCase{"count", std::string("7"), nullptr, "expected a whole number"},
        AssignCase{"count", 5000000000LL, nullptr,
                   "expected a whole number from -2147483648 to 2147483647"},
        AssignCase{"speed", 0.25, 0.25, nullptr},
        AssignCase{"speed", 3LL, 3.0, nullptr},  // a whole number is a number
        AssignCase{"speed", true, nullptr, "expected a number"},
        AssignCase{"weight", 0.5, 0.5, nullptr}, AssignCase{"flag", false, false, nullptr},
        AssignCase{"flag", 1LL, nullptr, "expected true or false"},
        AssignCase{"text", std::string("bye"), "bye", nullptr},
        AssignCase{"text", 3LL, nullptr, "expected a text"},
        AssignCase{"mood", std::string("Angry"), "Angry", nullptr},
        AssignCase{"mood", 0LL, "Calm", nullptr},
        AssignCase{"mood", std::string("Sleepy"), nullptr, "expected one of Calm, Busy, Angry"},
        AssignCase{"mood", 7LL, nullptr, "expected one of Calm, Busy, Angry"}));

// An empty `assign` is how a field says it cannot be set with one scalar. Lists are changed entry
// by entry, and handles through assignObject.
TEST_F(CoreReflection, HandlesAndListsAreNotSetAsAWhole) {
    for (const char* name : {"target", "peer", "targets", "numbers", "words"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ProbeField(name).assign);
    }
    EXPECT_FALSE(ProbeField("targets").assignEntry);  // entries are handles
    // A list of plain values does have an entry setter, while a field that is no list lacks even
    // listSize, so callers can test these members to learn what a field supports.
    EXPECT_TRUE(ProbeField("numbers").assignEntry);
    EXPECT_FALSE(ProbeField("count").listSize);
}

TEST_F(CoreReflection, SetsListEntries) {
    Probe& p = ProbeAt("/Root");
    const FieldInfo& numbers = ProbeField("numbers");
    const FieldInfo& words = ProbeField("words");
    EXPECT_EQ(numbers.listSize(numbers.instanceAccess(p)), 3u);
    // Indices count from 0: {3, 1, 2} with entry 1 set to 9 becomes {3, 9, 2}.
    numbers.assignEntry(numbers.instanceAccess(p), 1, ScalarValue(9LL));
    words.assignEntry(words.instanceAccess(p), 0, ScalarValue(std::string("z")));
    EXPECT_EQ(p.numbers, (std::vector<int>{3, 9, 2}));
    EXPECT_EQ(p.words, (Lines{"z", "b"}));
    // The two failures differ in type: a value of the wrong kind at a good index is a FieldError,
    // while index 3 in a list of three is std::out_of_range.
    EXPECT_THROW(numbers.assignEntry(numbers.instanceAccess(p), 0, ScalarValue(std::string("x"))),
                 FieldError);
    EXPECT_THROW(numbers.assignEntry(numbers.instanceAccess(p), 3, ScalarValue(1LL)),
                 std::out_of_range);
    // Neither refused call may have changed the list or made it longer.
    EXPECT_EQ(p.numbers, (std::vector<int>{3, 9, 2}));
}

TEST_F(CoreReflection, HandleFieldsResolveToTheirObjects) {
    Probe& p = ProbeAt("/Root");
    const FieldInfo& target = ProbeField("target");
    const FieldInfo& peers = ProbeField("peers");
    const FieldInfo& targets = ProbeField("targets");
    // A single handle is read at index 0, through the same function that serves lists.
    EXPECT_EQ(target.objectAt(target.instanceAccess(p), 0), &Object("/Root/Mid/Leaf"));
    // A reference to a component also resolves to the object that carries it, not to the
    // component.
    EXPECT_EQ(peers.objectAt(peers.instanceAccess(p), 0), &Object("/Root/Second"));
    // Entry 1 is a null handle and entry 9 is past the end; both read as null, so reading does not
    // throw on a bad index as assignEntry does.
    EXPECT_EQ(targets.objectAt(targets.instanceAccess(p), 1), nullptr);
    EXPECT_EQ(targets.objectAt(targets.instanceAccess(p), 9), nullptr);
    EXPECT_FALSE(ProbeField("count").objectAt);
}

struct StaticCase {
    const char* field;
    ScalarValue value;
    // Looks at the C++ struct directly, so a value written through reflection is checked by a
    // different route than the one that wrote it.
    std::function<bool(const CounterStatics&)> holds;
};

TEST_F(CoreReflection, StaticFieldsLiveInTheProcessAndAreFreshInANewOne) {
    const TypeInfo& counter = *catalog().Find("Counter");
    const StaticCase cases[] = {
        {"total", 12LL, [](const CounterStatics& s) { return s.total == 12; }},
        {"motto", std::string("tidy up"),
         [](const CounterStatics& s) { return s.motto == "tidy up"; }},
        {"gate", true, [](const CounterStatics& s) { return s.gate; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        const FieldInfo* f = counter.FindField(c.field);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->isStatic);
        EXPECT_EQ(f->qualifiedName, std::string("Counter.") + c.field);
        // A static field takes its address from the process instead of an object, so no Counter is
        // needed to set it.
        f->assign(f->staticAccess(process()), c.value);
        EXPECT_TRUE(c.holds(process().Statics<CounterStatics>()));
    }
    // A scene change keeps them; a new process starts them afresh.
    Load("Basic");
    EXPECT_EQ(process().Statics<CounterStatics>().total, 12);
    // The `counter` description is used again after this, so type information has to outlive the
    // process it was used with.
    RestartProcess();
    const FieldInfo* total = counter.FindField("total");
    EXPECT_EQ(total->write(total->staticAccess(process())), 0);
    EXPECT_EQ(process().Statics<CounterStatics>().motto, "");
    EXPECT_FALSE(process().Statics<CounterStatics>().gate);
}

struct ConvertCase {
    MethodArg arg;
    ArgKind kind;
    bool fits;
    // Compared only when `fits` is true.
    MethodArg converted;
};

// Needs no scene or process, hence a plain TEST. Widening 3 to 3.0 is allowed, but 2.5 is not cut
// down to 2 and text is not parsed. ArgKind::None works both ways: it refuses a given argument,
// and the other kinds refuse a missing one.
TEST(CoreReflectionArgs, ConvertOnlyWhatFits) {
    const ConvertCase cases[] = {
        {MethodArg{}, ArgKind::None, true, MethodArg{}},
        {3, ArgKind::Int, true, 3},
        {3, ArgKind::Float, true, 3.0f},  // int to float is fine
        {2.5f, ArgKind::Float, true, 2.5f},
        {std::string("a"), ArgKind::String, true, std::string("a")},
        {std::string("3"), ArgKind::Int, false, {}},  // text to int is not
        {2.5f, ArgKind::Int, false, {}},
        {3, ArgKind::None, false, {}},
        {MethodArg{}, ArgKind::Int, false, {}},
        {3, ArgKind::String, false, {}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        MethodArg out;
        EXPECT_EQ(ConvertArg(cases[i].arg, cases[i].kind, out), cases[i].fits);
        if (cases[i].fits) {
            EXPECT_EQ(out, cases[i].converted);
        }
    }
    EXPECT_EQ(ArgKindName(ArgKind::Int), "a whole number");
    EXPECT_EQ(ArgKindName(ArgKind::None), "no argument");
}

struct CallCase {
    const char* method;
    ArgKind kind;
    MethodArg arg;
    const char* journal;
};

TEST_F(CoreReflection, MethodsAreCalledByName) {
    const CallCase cases[] = {
        {"Ping", ArgKind::None, MethodArg{}, "Root.Ping"},
        {"Add", ArgKind::Int, 4, "Root.Add(4)"},
        {"Scale", ArgKind::Float, 0.5f, "Root.Scale(0.5)"},
        {"Say", ArgKind::String, std::string("hello there"), "Root.Say(hello there)"},
    };
    Probe& p = ProbeAt("/Root");
    const TypeInfo& probe = *catalog().Find("Probe");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        const MethodInfo* m = probe.FindMethod(c.method);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->arg, c.kind);
        // Cleared for each case so that the journal must equal exactly one line, which also rules
        // out a second call.
        ClearJournal();
        process().CallMethod(p, *m, c.arg, "test");
        EXPECT_EQ(Journal(), Lines{c.journal});
    }
    // The scene starts count at 7 and Add(4) brings it to 11, so the argument reached the method's
    // body and not just the journal.
    EXPECT_EQ(p.count, 11);
    EXPECT_EQ(p.text, "hello there");
}

TEST_F(CoreReflection, MethodsOfTwoArgumentsAreCalledByNameButNotDelayedOrBound) {
    Probe& p = ProbeAt("/Root");
    const TypeInfo& probe = *catalog().Find("Probe");
    const MethodInfo& tell = *probe.FindMethod("Tell");
    const MethodInfo& mix = *probe.FindMethod("Mix");
    EXPECT_EQ(tell.arity(), 2);
    EXPECT_EQ(tell.ArgumentsText(), "a text and a whole number");
    EXPECT_EQ(mix.ArgumentsText(), "a number and a text");
    EXPECT_EQ(probe.FindMethod("Say")->arity(), 1);
    EXPECT_EQ(probe.FindMethod("Ping")->arity(), 0);
    ClearJournal();
    // This form takes a pointer and a list of arguments, where the single-argument form above
    // takes a reference.
    process().CallMethod(&p, tell, {std::string("level"), -2}, "test");
    process().CallMethod(&p, mix, {0.5f, std::string("x")}, "test");
    EXPECT_EQ(Journal(), (Lines{"Root.Tell(level,-2)", "Root.Mix(0.5,x)"}));
    // A delayed call and a binding carry one argument at most.
    EXPECT_THROW(p.Invoke("Tell", 1), std::logic_error);
    // The text would suit Tell's first parameter, yet the binding is refused for the number of
    // arguments. The refusal comes back as an error text, where Invoke throws.
    EXPECT_EQ(CheckBinding({Object("/Root").Self(), "Tell", std::string("a")}).error(),
              "Probe.Tell takes a text and a whole number; a binding carries one argument at most");
}

TEST_F(CoreReflection, ClassLevelMethodsNeedNoBehaviour) {
    const TypeInfo& announcer = *catalog().Find("Announcer");
    // With no `create` the type cannot be instantiated, which is what keeps it out of scene data
    // as a component.
    EXPECT_FALSE(announcer.create);
    const MethodInfo& m = *announcer.FindMethod("Announce");
    EXPECT_TRUE(m.isClassLevel);
    EXPECT_EQ(m.arity(), 3);
    EXPECT_EQ(m.ArgumentsText(), "a text, a whole number and a number");
    // A class-level method is called with a null target. Announce writes to the log instead of the
    // journal, so the log is what gets searched.
    process().CallMethod(nullptr, m, {std::string("hi"), 3, 0.5f}, "test");
    EXPECT_EQ(CountLog("announce hi 3 0.5"), 1) << LogText();
}

struct ReferenceCase {
    const char* field;
    size_t index;
    const char* object;  // nullptr: cleared
    const char* error;   // "" when it is set
};

TEST_F(CoreReflection, ReferenceFieldsAreSetToObjectsOfTheRightKind) {
    // The cases run in order on one probe, so each starts from what the previous ones left: target
    // is first set to Third and then cleared. A typed handle accepts an object only if it carries
    // that component, and the messages give the object's own name, "Mid", not its path.
    const ReferenceCase cases[] = {
        {"target", 0, "/Root/Third", ""},   {"target", 0, nullptr, ""},
        {"peer", 0, "/Root", ""},           {"counter", 0, "/Root", "\"Root\" has no Counter"},
        {"targets", 1, "/Root/Second", ""}, {"peers", 0, "/Root/Mid", "\"Mid\" has no Probe"},
        {"peers", 1, nullptr, ""},
    };
    Probe& p = ProbeAt("/Root");
    for (const ReferenceCase& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + (c.object ? c.object : "null"));
        const FieldInfo& f = ProbeField(c.field);
        void* value = f.instanceAccess(p);
        // A refused assignment must leave the old object in place, which the last check of the
        // loop compares against.
        SceneObject* before = f.objectAt(value, c.index);
        SceneObject* object = c.object != nullptr ? &Object(c.object) : nullptr;
        const Expected<void> assigned = f.assignObject(value, c.index, object);
        EXPECT_EQ(assigned.ok(), *c.error == '\0') << assigned.error();
        // On success error() is expected to be an empty string, so one comparison serves both
        // outcomes.
        EXPECT_EQ(assigned.error(), c.error);
        EXPECT_EQ(f.objectAt(value, c.index), *c.error == '\0' ? object : before);
    }
    EXPECT_FALSE(ProbeField("count").assignObject);
    // The handle keeps its field's label, so a fault still names the field.
    EXPECT_STREQ(p.target.Label(), "Probe.target");
}

// Second has no target set, so Follow journals its line and then faults. The fault must not escape
// CallMethod, and the method stays callable: two calls give two journal lines, but the same fault
// is logged only once.
TEST_F(CoreReflection, AFaultInAMethodCalledByNameIsLoggedWithTheVia) {
    Probe& p = ProbeAt("/Root/Second");
    const MethodInfo& follow = *catalog().Find("Probe")->FindMethod("Follow");
    process().CallMethod(p, follow, MethodArg{}, "button");
    process().CallMethod(p, follow, MethodArg{}, "button");
    EXPECT_EQ(CountLog("missing reference Probe.target: not set (in button Probe.Follow; that call "
                       "was ended)"),
              1)
        << LogText();
    EXPECT_EQ(CountJournal("Second.Follow"), 2);
}

}  // namespace
}  // namespace fd::test
