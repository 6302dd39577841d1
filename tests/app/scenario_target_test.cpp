/*
 * Checks, row by row, the parsers that turn a word such as "@Shop.items[3]" into a Target or
 * MemberRef, along with QuoteText, which makes text readable inside messages. Good tables pair a
 * word with the value it must parse to, bad tables pair a word with its complete error text, and
 * one loop per table feeds the rows to ParseTarget or ParseMemberRef. When a comparison of Targets
 * fails, GoogleTest calls the PrintTo overloads to show both sides. The tests share nothing but
 * constant tables, so their order does not matter.
 */
#include "app/driver/scenario_target.h"

#include <gtest/gtest.h>

#include <ostream>

namespace fd::driver {

// Readable failures for table cases.
void PrintTo(const TargetStep& step, std::ostream* out) {
    // The quotes tell the two kinds of step apart in a failure: child number 7 prints as 7, an
    // object named 7 prints as "7".
    if (step.isIndex) {
        *out << step.index;
    } else {
        *out << QuoteText(step.name);
    }
}

// GoogleTest finds this through argument-dependent lookup, so it has to sit in the namespace of
// Target; inside the unnamed namespace below it would not be found.
void PrintTo(const Target& target, std::ostream* out) {
    // Indexed by the numeric value of the kind, so the names must follow the order of the
    // enumerators. A new kind needs an entry here, or the lookup reads past the end.
    static constexpr const char* kKinds[] = {"FieldRef", "BehaviourObject", "Path", "Id"};
    *out << kKinds[static_cast<int>(target.kind)] << " type=" << target.type
         << " field=" << target.field << " listIndex=";
    // Tests for presence, not for zero, because 0 is a valid index: "@Shop.items[0]" prints 0 and
    // "@Shop.items" prints none.
    if (target.listIndex) {
        *out << *target.listIndex;
    } else {
        *out << "none";
    }
    *out << " id=" << target.id << " steps=[";
    // Each step is followed by a blank, so the last one also leaves a blank before the closing
    // bracket.
    for (const TargetStep& step : target.steps) {
        PrintTo(step, out);
        *out << ' ';
    }
    *out << "] text=" << target.text;
}

namespace {

using Kind = Target::Kind;

// Builds a step looked up by name; the index stays 0 and carries no meaning.
TargetStep Name(std::string name) {
    return TargetStep{false, 0, std::move(name)};
}
// Builds a step that picks a child by number; the name stays empty.
TargetStep Index(int index) {
    return TargetStep{true, index, {}};
}

struct GoodTarget {
    std::string_view word;
    Target expected;  // text is filled in from word
};

// The values are positional: kind, type, field, list index, id, steps, text, behaviour index. The
// two indexes are easy to swap: in "@Arrow[1].target[2]/0" the 1 before the field goes last, the 2
// after it goes fourth, and the trailing 0 becomes a step. After the root, a step of digits alone
// is a child number, so "2" gives Index(2) while "2b" stays a name.
const GoodTarget kGoodTargets[] = {
    {"@PlayerHandler.Mother", {Kind::FieldRef, "PlayerHandler", "Mother", {}, {}, {}, {}, {}}},
    {"@Level_Manager._coinsCash",
     {Kind::FieldRef, "Level_Manager", "_coinsCash", {}, {}, {}, {}, {}}},
    {"@Shop.items[3]", {Kind::FieldRef, "Shop", "items", 3, {}, {}, {}, {}}},
    {"@Shop.items[0]/Icon", {Kind::FieldRef, "Shop", "items", 0, {}, {Name("Icon")}, {}, {}}},
    {"@PlayerHandler.Mother/1/9",
     {Kind::FieldRef, "PlayerHandler", "Mother", {}, {}, {Index(1), Index(9)}, {}, {}}},
    {"@PlayerHandler", {Kind::BehaviourObject, "PlayerHandler", {}, {}, {}, {}, {}, {}}},
    {"@_Hud2", {Kind::BehaviourObject, "_Hud2", {}, {}, {}, {}, {}, {}}},
    {"@Hud/Pause/0", {Kind::BehaviourObject, "Hud", {}, {}, {}, {Name("Pause"), Index(0)}, {}, {}}},
    {"/Canvas", {Kind::Path, {}, {}, {}, {}, {Name("Canvas")}, {}, {}}},
    {"/Canvas/Pause/Resume",
     {Kind::Path, {}, {}, {}, {}, {Name("Canvas"), Name("Pause"), Name("Resume")}, {}, {}}},
    {"/Canvas/2", {Kind::Path, {}, {}, {}, {}, {Name("Canvas"), Index(2)}, {}, {}}},
    // The root is always looked up by name, even a numeric one.
    {"/7/007", {Kind::Path, {}, {}, {}, {}, {Name("7"), Index(7)}, {}, {}}},
    // Names take anything but '/', blanks only arrive through a quoted target.
    {"/Canvas/Pause Panel",
     {Kind::Path, {}, {}, {}, {}, {Name("Canvas"), Name("Pause Panel")}, {}, {}}},
    {"/Level2FootSetp3/Item#2(Clone)",
     {Kind::Path, {}, {}, {}, {}, {Name("Level2FootSetp3"), Name("Item#2(Clone)")}, {}, {}}},
    {"/Canvas/2b", {Kind::Path, {}, {}, {}, {}, {Name("Canvas"), Name("2b")}, {}, {}}},
    {"#hud", {Kind::Id, {}, {}, {}, "hud", {}, {}, {}}},
    {"#car-1.body_2", {Kind::Id, {}, {}, {}, "car-1.body_2", {}, {}, {}}},
    {"#hud/Pause/0", {Kind::Id, {}, {}, {}, "hud", {Name("Pause"), Index(0)}, {}, {}}},
    {"#42", {Kind::Id, {}, {}, {}, "42", {}, {}, {}}},
    // Several live behaviours of a type: the k-th in scene order.
    {"@Zeb_DailyRewardButton[3]",
     {Kind::BehaviourObject, "Zeb_DailyRewardButton", {}, {}, {}, {}, {}, 3}},
    {"@Arrow[1].target[2]/0", {Kind::FieldRef, "Arrow", "target", 2, {}, {Index(0)}, {}, 1}},
};

TEST(ScenarioTarget, ParsesEveryForm) {
    for (const GoodTarget& c : kGoodTargets) {
        SCOPED_TRACE(c.word);
        // A fatal assertion ends the whole test at the first word that fails to parse, which keeps
        // the dereference below from touching a result without a value. A mere mismatch lets the
        // remaining rows run.
        auto parsed = ParseTarget(c.word);
        ASSERT_TRUE(parsed.ok()) << parsed.error();
        // The table is constant, so the text is set on a copy. It must equal the whole input,
        // which keeps spellings the other fields lose: "/7/007" yields child number 7 but still
        // reports 007.
        Target expected = c.expected;
        expected.text = std::string(c.word);
        EXPECT_EQ(*parsed, expected);
    }
}

// Also used for the member table. The message is compared in full, so rewording a parser error
// means updating its rows.
struct BadTarget {
    std::string_view word;
    std::string_view message;
};

// Rows differ in where parsing stops and what gets quoted. "-1" is refused as not being a whole
// number, whereas "99999999999" is well formed but does not fit, so it has its own message. As a
// path step that same number is an error too, and does not fall back to being an object name.
const BadTarget kBadTargets[] = {
    {"", "bad target \"\": empty target"},
    {"Canvas",
     "bad target \"Canvas\": a target starts with @ (behaviour), / (path from the root) "
     "or # (scene id)"},
    {"12",
     "bad target \"12\": a target starts with @ (behaviour), / (path from the root) or # "
     "(scene id)"},
    {"@", "bad target \"@\": missing type name"},
    {"@.field", "bad target \"@.field\": missing type name"},
    {"@1Type", "bad target \"@1Type\": a type name starts with a letter or '_'"},
    {"@Type.", "bad target \"@Type.\": missing field name"},
    {"@Type./1", "bad target \"@Type./1\": missing field name"},
    {"@Type.9lives", "bad target \"@Type.9lives\": a field name starts with a letter or '_'"},
    {"@Type.a.b", "bad target \"@Type.a.b\": unexpected \".b\" after \"@Type.a\""},
    {"@Ty!pe", "bad target \"@Ty!pe\": unexpected \"!pe\" after \"@Ty\""},
    {"@Type[0][1]",
     "bad target \"@Type[0][1]\": one behaviour index only: @Type[k] or @Type[k].field[i]"},
    {"@Type[x].f",
     "bad target \"@Type[x].f\": bad list index \"x\": it must be a whole number >= 0"},
    {"@Type.items[", "bad target \"@Type.items[\": missing \"]\" after the list index"},
    {"@Type.items[2", "bad target \"@Type.items[2\": missing \"]\" after the list index"},
    {"@Type.items[]", "bad target \"@Type.items[]\": missing list index in \"[]\""},
    {"@Type.items[-1]",
     "bad target \"@Type.items[-1]\": bad list index \"-1\": it must be a whole number >= 0"},
    {"@Type.items[x]",
     "bad target \"@Type.items[x]\": bad list index \"x\": it must be a whole number >= 0"},
    {"@Type.items[99999999999]",
     "bad target \"@Type.items[99999999999]\": list index \"99999999999\" is too large"},
    {"@Type.items[1]x",
     "bad target \"@Type.items[1]x\": unexpected \"x\" after \"@Type.items[1]\""},
    {"@Type.field/", "bad target \"@Type.field/\": empty step after \"@Type.field/\""},
    {"/", "bad target \"/\": missing root object name after \"/\""},
    {"//Child", "bad target \"//Child\": missing root object name after \"/\""},
    {"/Canvas//Pause", "bad target \"/Canvas//Pause\": empty step after \"/Canvas/\""},
    {"/Canvas/", "bad target \"/Canvas/\": empty step after \"/Canvas/\""},
    {"/Canvas/99999999999",
     "bad target \"/Canvas/99999999999\": child number \"99999999999\" is too large"},
    {"/Say \"hi\"",
     "bad target \"/Say \\\"hi\\\"\": object name \"Say \\\"hi\\\"\" cannot contain "
     "a quote"},
    {"#", "bad target \"#\": missing scene id after \"#\""},
    {"#/Pause", "bad target \"#/Pause\": missing scene id after \"#\""},
    {"#!x", "bad target \"#!x\": a scene id is made of letters, digits, '_', '.' and '-'"},
    {"#hud!", "bad target \"#hud!\": unexpected \"!\" after \"#hud\""},
    {"#hud/", "bad target \"#hud/\": empty step after \"#hud/\""},
};

TEST(ScenarioTarget, RejectsBadFormsWithAReason) {
    for (const BadTarget& c : kBadTargets) {
        SCOPED_TRACE(c.word);
        auto parsed = ParseTarget(c.word);
        // Must be fatal, since the error is read next and exists only when parsing failed.
        ASSERT_FALSE(parsed.ok());
        EXPECT_EQ(parsed.error(), c.message);
    }
}

// Values are positional here too: type, member name, list index, text, behaviour index.
struct GoodMember {
    std::string_view word;
    MemberRef expected;  // text is filled in from word
};

// A field and a method are written alike, so the result has no kind to tell them apart.
// "@Zeb_DailyRewardButton[6].day" puts 6 in the last place and leaves the list index empty;
// "@Arrow[1].points[0]" fills both, with 0 as the list index and 1 as the behaviour index.
const GoodMember kGoodMembers[] = {
    {"@Level_Manager._coinsCash", {"Level_Manager", "_coinsCash", {}, {}, {}}},
    {"@PlayerHandler.StartLevel", {"PlayerHandler", "StartLevel", {}, {}, {}}},
    {"@Shop.prices[12]", {"Shop", "prices", 12, {}, {}}},
    {"@Zeb_DailyRewardButton[6].day", {"Zeb_DailyRewardButton", "day", {}, {}, 6}},
    {"@Arrow[1].points[0]", {"Arrow", "points", 0, {}, 1}},
};

TEST(ScenarioTarget, ParsesMemberReferences) {
    for (const GoodMember& c : kGoodMembers) {
        SCOPED_TRACE(c.word);
        auto parsed = ParseMemberRef(c.word);
        ASSERT_TRUE(parsed.ok()) << parsed.error();
        // As with targets, the text is filled in on a copy and must match the complete word.
        MemberRef expected = c.expected;
        expected.text = std::string(c.word);
        EXPECT_EQ(*parsed, expected);
    }
}

// Several of these shapes are accepted as targets but not as members: "#hud", a type on its own,
// and a field followed by a child step. A member reference needs a type and a name, and nothing
// may follow except a list index.
const BadTarget kBadMembers[] = {
    {"", "bad member \"\": it must look like @Type.name"},
    {"#hud", "bad member \"#hud\": it must look like @Type.name"},
    {"@", "bad member \"@\": missing type name"},
    {"@Type", "bad member \"@Type\": missing \".name\" after the type"},
    {"@Type.", "bad member \"@Type.\": missing field or method name"},
    {"@Type/1", "bad member \"@Type/1\": unexpected \"/1\" after \"@Type\""},
    {"@Type.field/1", "bad member \"@Type.field/1\": unexpected \"/1\" after \"@Type.field\""},
    {"@Type.a.b", "bad member \"@Type.a.b\": unexpected \".b\" after \"@Type.a\""},
    {"@Type.list[]", "bad member \"@Type.list[]\": missing list index in \"[]\""},
    {"@Type.list[1", "bad member \"@Type.list[1\": missing \"]\" after the list index"},
};

TEST(ScenarioTarget, RejectsBadMemberReferences) {
    for (const BadTarget& c : kBadMembers) {
        SCOPED_TRACE(c.word);
        auto parsed = ParseMemberRef(c.word);
        ASSERT_FALSE(parsed.ok());
        EXPECT_EQ(parsed.error(), c.message);
    }
}

// Quotes and backslashes gain a backslash, and control bytes become \x with two lowercase hex
// digits, so a tab reads \x09.
TEST(ScenarioTarget, QuoteTextEscapesWhatWouldMisleadAMessage) {
    EXPECT_EQ(QuoteText("Pause Panel"), "\"Pause Panel\"");
    EXPECT_EQ(QuoteText("say \"hi\" \\o/"), "\"say \\\"hi\\\" \\\\o/\"");
    // The explicit length of 6 is needed because a plain C string would end at the embedded zero
    // byte and leave only "a" to check.
    EXPECT_EQ(QuoteText(std::string_view("a\0b\tc\x7f", 6)), "\"a\\x00b\\x09c\\x7f\"");
    // Bytes from 0x80 up pass through unchanged, so the two-byte UTF-8 letter stays readable
    // instead of turning into escapes.
    EXPECT_EQ(QuoteText("caf\xc3\xa9"), "\"caf\xc3\xa9\"");
}

}  // namespace
}  // namespace fd::driver
