/*
 * Checks how scenario text becomes a list of commands, and how a line that cannot be read is
 * reported. One table pairs single lines with the command each should give, built through a small
 * fluent builder, and another pairs bad lines with the exact message. The builder picks the field
 * to fill at compile time from the members a command type has, so one set of calls serves commands
 * of different shapes. Further tests cover value types, physical line numbers across longer texts,
 * command names and clock arithmetic. The last ones go through real files in a temporary folder
 * that is made afresh for each test.
 */
#include "app/driver/scenario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <ostream>

namespace fd::driver {

// Readable failures for table cases: the line and the verb as written.
void PrintTo(const Command& c, std::ostream* out) {
    *out << "{line " << c.line << " " << CommandName(c) << "}";
}

namespace {

// The name handed to ParseScenario along with the text. No file is opened under it in the tests
// that use it: it comes back as the first part of a message, as in "level.scenario:1: ...", and in
// the error's file member.
constexpr std::string_view kFile = "level.scenario";

// Turns a word into the Target an expected command holds, using the same ParseTarget call that
// other code can use. The table therefore checks that a line's word ends up in the right field as
// the right target; the expected side holds no hand-built Target to keep in step when that type
// changes.
Target T(std::string_view word) {
    auto parsed = ParseTarget(word);
    // The failure is recorded without throwing or ending the test, so the builder chain still has
    // a value to go on with. The default Target returned here only keeps the row alive; the
    // recorded failure has already made the test fail.
    if (!parsed) {
        ADD_FAILURE() << "bad target in the test table: " << parsed.error();
        return {};
    }
    return *parsed;
}

// The counterpart of T for "@Type.name" words, used for both methods and fields. A word that does
// not parse records a failure and gives a default MemberRef, so a typing slip in a row shows as a
// bad table and not just as a mismatch.
MemberRef M(std::string_view word) {
    auto parsed = ParseMemberRef(word);
    if (!parsed) {
        ADD_FAILURE() << "bad member in the test table: " << parsed.error();
        return {};
    }
    return *parsed;
}

// Builds the command a line should parse to, in the words of the scenario language: On is a
// target (the first, then the second), Word a bare name, Text a quoted one, Numbers the numbers
// in line order, Flag the true|false. Unnamed arguments keep their defaults.
template <class V>
class Want {
public:
    // Places a target by the shape of V. The requires tests depend on V, so a branch naming a
    // member V lacks is dropped when the template is instantiated and does not fail to compile.
    // For commands with two targets the call order decides the field, and it must follow the order
    // in the line.
    Want& On(std::string_view target) {
        Target t = T(target);
        // Commands with a trigger take it first and the body second: in "exit #shop by #car" the
        // first call would store #shop in trigger and the second #car in body. The post-increment
        // makes just the first call see 0.
        if constexpr (requires { v_.trigger; }) {
            (targets_++ == 0 ? v_.trigger : v_.body) = t;
        } else if constexpr (std::is_same_v<V, Place>) {
            // Place is asked for by type ahead of the general branch for `at`, because it has that
            // member too but keeps its first target in body. Behind that branch its first target
            // would be sent to target instead.
            if (targets_++ == 0) {
                v_.body = t;
            } else {
                // Used by "place #car at #garage/Spawn". In the form with coordinates On is called
                // once, this field keeps its default, and Numbers fills point.
                v_.at = t;
            }
        } else if constexpr (requires { v_.at; }) {
            // This serves "expect position", where the first target is the thing looked at and the
            // second the place it is compared with. Rows with X Y Z call On once and leave `at` at
            // its default.
            if (targets_++ == 0) {
                v_.target = t;
            } else {
                v_.at = t;
            }
        } else if constexpr (requires { v_.reference; }) {
            // In a set command the target is the value being assigned, as in "set @Car.target
            // #garage". The thing assigned to is a member and goes through Member.
            v_.reference = t;
        } else {
            v_.target = t;
        }
        return *this;
    }
    // A call names a method and the other users of this function name a field, yet both are
    // written alike. The member V has decides which one is filled, so a row reads the same in both
    // cases.
    Want& Member(std::string_view member) {
        if constexpr (requires { v_.method; }) {
            v_.method = M(member);
        } else {
            v_.field = M(member);
        }
        return *this;
    }
    // Stores a name after the parser has worked on it, which need not be the word in the line.
    // "key down left" is expected to give "LeftArrow" and "key down w" to give "W", so key rows
    // must use the translated name.
    Want& Word(std::string word) {
        if constexpr (requires { v_.key; }) {
            // The branches are tried from the top and the first member found wins. A command type
            // that gains a second member out of this list may start filling a different field, so
            // check its rows when adding one.
            v_.key = std::move(word);
        } else if constexpr (requires { v_.scene; }) {
            v_.scene = std::move(word);
        } else if constexpr (requires { v_.unit; }) {
            v_.unit = std::move(word);
        } else if constexpr (requires { v_.parameter; }) {
            v_.parameter = std::move(word);
        } else if constexpr (requires { v_.component; }) {
            v_.component = std::move(word);
        }  // the ads policy word is its mode
        return *this;
    }
    Want& Text(std::string text) {
        if constexpr (requires { v_.text; }) {
            v_.text = std::move(text);
        } else if constexpr (requires { v_.state; }) {
            v_.state = std::move(text);
        } else if constexpr (requires { v_.event; }) {
            v_.event = std::move(text);
        } else if constexpr (requires { v_.clip; }) {
            v_.clip = std::move(text);
        } else if constexpr (std::is_same_v<V, ExpectPrefString>) {
            v_.expected = std::move(text);
        }  // clock set keeps the time, not the text
        return *this;
    }
    // Stores a typed value. Set and "expect field" keep the whole variant, so 250 and 250.0 are
    // different expectations, while the saved-number commands hold a plain int and need the
    // conversion below.
    Want& Is(Value value) {
        if constexpr (std::is_same_v<V, PrefsSet>) {
            // The table must pass a long long here, as in Is(2LL). With another alternative in the
            // variant std::get throws std::bad_variant_access. The cast keeps the number only if
            // it fits an int, which the rows must see to.
            v_.value = static_cast<int>(std::get<long long>(value));
        } else if constexpr (std::is_same_v<V, ExpectPref>) {
            v_.expected = static_cast<int>(std::get<long long>(value));
        } else if constexpr (requires { v_.value; }) {
            v_.value = std::move(value);
        } else {
            v_.expected = std::move(value);
        }
        return *this;
    }
    // Replaces the whole argument list, so a row passes its arguments in one call and in line
    // order. Members of a class template are compiled only when used, which is why this can name
    // v_.arguments though most commands have no such field.
    Want& Args(std::vector<Value> arguments) {
        v_.arguments = std::move(arguments);
        return *this;
    }
    // Changes nothing, since a set to null is expected to carry neither a value nor a reference:
    // both keep their defaults. The call is there so that the row says so. The quoted "null" is
    // ordinary text and goes through Is.
    Want& NullReference() { return *this; }
    Want& Record(RecordKind record) {
        v_.record = record;
        return *this;
    }
    // Spreads the numbers of a line over the fields of V, in line order. The list is read with
    // at(), so a row with too few numbers throws std::out_of_range and does not read past the end.
    // Whole-number fields are cast from double, which is exact for the small counts in the table.
    Want& Numbers(std::vector<double> n) {
        // Drag has seconds as well, but there it is an optional third number after the two
        // offsets. Without the exclusion "drag #stick 0 120" would store 0 as its seconds and lose
        // both offsets.
        if constexpr (requires { v_.seconds = 0.0; } && !std::is_same_v<V, Drag>) {
            // Durations arrive here already worked out in seconds. For example 2h15m10s is 2 *
            // 3600 + 15 * 60 + 10 = 8110, and -1h30m is -5400 because the sign covers the whole
            // duration, not just the hours.
            v_.seconds = n.at(0);
        } else if constexpr (std::is_same_v<V, AdsPolicy>) {
            v_.failures = static_cast<int>(n.at(0));
        } else if constexpr (std::is_same_v<V, Frames> || std::is_same_v<V, ExpectCount>) {
            v_.count = static_cast<int>(n.at(0));
        } else if constexpr (std::is_same_v<V, Fps>) {
            v_.fps = n.at(0);
        } else if constexpr (std::is_same_v<V, SafeArea>) {
            // Fills the struct by position, so the members must stay in the order in which the
            // line gives the insets: left, top, right, bottom. For "safe-area 132 0 0 63" that is
            // 132 on the left and 63 at the bottom.
            v_ = {static_cast<int>(n.at(0)), static_cast<int>(n.at(1)), static_cast<int>(n.at(2)),
                  static_cast<int>(n.at(3))};
        } else if constexpr (requires { v_.point; }) {
            // Shared by the commands that name a position by coordinates. A fourth number in
            // "expect position" is a tolerance, not part of the point, and the row passes it
            // through Tolerance.
            v_.point = {n.at(0), n.at(1), n.at(2)};
        } else if constexpr (requires { v_.euler; }) {
            v_.euler = {n.at(0), n.at(1), n.at(2)};
        } else if constexpr (requires { v_.channels; }) {
            // Copies the list whole, so its length counts: "1 0.5 0" is expected to give three
            // channels and "1 0.5 0 .25" four. The parser is not expected to add an alpha that the
            // line leaves out.
            v_.channels = n;
        } else if constexpr (requires { v_.times; }) {
            v_.times = static_cast<int>(n.at(0));
        } else if constexpr (requires { v_.finger; }) {
            // The finger comes first and is whole, while the coordinates stay decimals and may be
            // negative: "touch move 3 -10 800.5" gives finger 3, x -10 and y 800.5.
            v_.finger = static_cast<int>(n.at(0));
            v_.x = n.at(1);
            v_.y = n.at(2);
        } else if constexpr (std::is_same_v<V, Drag>) {
            v_.dx = n.at(0);
            v_.dy = n.at(1);
            // A third number is stored only when the row has one. "drag #stick 0 120" leaves
            // seconds at the default, so that row also pins what an omitted duration means.
            if (n.size() > 2) {
                v_.seconds = n[2];
            }
        } else if constexpr (requires { v_.factor; }) {
            v_.factor = n.at(0);
        } else if constexpr (requires { v_.percent; }) {
            // The row for "expect onscreen #player" passes 0.5 although the line has no number, so
            // it states the share that applies when none is written.
            v_.percent = n.at(0);
        } else {
            // What remains are the commands that compare with one decimal: slider, fill and
            // timescale. A new command with its own number field needs a branch above, or it ends
            // here and fails to compile if it has no fitting `expected`.
            v_.expected = n.at(0);
        }
        return *this;
    }
    // Kept apart from Numbers because the tolerance follows a varying count of values. In "expect
    // color #img 1 0.5 0 1 0.05" the fifth number is the tolerance; a fourth is read as alpha, so
    // a color tolerance can only be written after an alpha.
    Want& Tolerance(double tolerance) {
        v_.tolerance = tolerance;
        return *this;
    }
    // Fills the true or false that ends a line. Some rows that end in false, such as "expect
    // visible #hud false", leave this call out and so count on `expected` being false by default.
    Want& Flag(bool flag) {
        if constexpr (requires { v_.active; }) {
            v_.active = flag;
        } else {
            v_.expected = flag;
        }
        return *this;
    }
    // Sets the mode for both ads commands. Only "fail-first" carries a count, which the row adds
    // through Numbers; with fill and fail the number of failures keeps its default.
    Want& Ads(AdsMode mode) {
        v_.mode = mode;
        return *this;
    }
    // Clock rows compare the calendar fields themselves. The Text call beside it in those rows
    // stores nothing, so this one alone holds the expected moment.
    Want& Time(CivilTime time) {
        v_.time = time;
        return *this;
    }
    // Lets a finished chain stand directly in a table row, where a Command is wanted, so it must
    // not be made explicit. The line is fixed at 1 because each good row is a single line of text.
    // The value is copied, which matters as the builder is a temporary that ends with the
    // expression.
    operator Command() const { return {1, v_}; }

private:
    // The command being built. It begins with the defaults of V, so leaving a call out of a chain
    // is itself an expectation: the parser must leave that field at its default too.
    V v_;
    // Counts the On calls that fill a two-target command, so that the second one can go to another
    // field. The count is not part of the result.
    int targets_ = 0;
};

// One accepted line and the complete command it must give. The source is a view, which is fine for
// the string literals used here; a row built from a temporary string would be left pointing at
// freed text.
struct GoodLine {
    std::string_view source;
    Command expected;
};

// The rows are built when a test calls this, not at program start. T and M may record failures
// while building, and this way they are counted against the running test.
std::vector<GoodLine> GoodLines() {
    using std::string_literals::operator""s;
    // To add a row, name each argument that differs from its default, in the order of the line.
    // Spellings of one value are kept as separate rows on purpose of coverage: 1h30m and 1.5h both
    // give 5400 seconds. The last group covers what surrounds a command, such as a carriage
    // return, a tab between words, a byte order mark before the first word, and a # that begins a
    // comment only outside quotes.
    return {
        // prefs
        {"prefs set SelectedBus3 2", Want<PrefsSet>().Word("SelectedBus3").Is(2LL)},
        {"prefs set \"Sound Volume\" -5", Want<PrefsSet>().Word("Sound Volume").Is(-5LL)},
        {"prefs set Coins +7", Want<PrefsSet>().Word("Coins").Is(7LL)},
        {"prefs set-string PlayerName \"Ann \\\"Mom\\\" O\\\\Neil\"",
         Want<PrefsSetString>().Word("PlayerName").Text("Ann \"Mom\" O\\Neil")},
        {"prefs set-string Note \"\"", Want<PrefsSetString>().Word("Note").Text("")},
        {"prefs clear", Want<PrefsClear>()},
        // clock
        {"clock set 2026-03-01T08:00:00",
         Want<ClockSet>().Text("2026-03-01T08:00:00").Time({2026, 3, 1, 8, 0, 0})},
        {"clock set 2028-02-29T23:59:59",
         Want<ClockSet>().Text("2028-02-29T23:59:59").Time({2028, 2, 29, 23, 59, 59})},
        {"clock set 2000-02-29T00:00:00",
         Want<ClockSet>().Text("2000-02-29T00:00:00").Time({2000, 2, 29, 0, 0, 0})},
        {"clock advance 23h", Want<ClockAdvance>().Numbers({23 * 3600.0})},
        {"clock advance 90m", Want<ClockAdvance>().Numbers({90 * 60.0})},
        {"clock advance 30s", Want<ClockAdvance>().Numbers({30.0})},
        {"clock advance 0s", Want<ClockAdvance>().Numbers({0.0})},
        {"clock advance 1h30m", Want<ClockAdvance>().Numbers({5400.0})},
        {"clock advance 2h15m10s", Want<ClockAdvance>().Numbers({2 * 3600.0 + 15 * 60 + 10})},
        {"clock advance 1m5s", Want<ClockAdvance>().Numbers({65.0})},
        {"clock advance 1.5h", Want<ClockAdvance>().Numbers({5400.0})},
        {"clock advance .5m", Want<ClockAdvance>().Numbers({30.0})},
        // ads
        {"ads policy fill", Want<AdsPolicy>().Word("fill").Ads(AdsMode::Fill)},
        {"ads policy fail", Want<AdsPolicy>().Word("fail").Ads(AdsMode::Fail)},
        {"ads policy fail-first 2",
         Want<AdsPolicy>().Word("fail-first").Ads(AdsMode::FailFirst).Numbers({2})},
        {"ads unit rewarded_video fail", Want<AdsUnit>().Word("rewarded_video").Ads(AdsMode::Fail)},
        {"ads unit \"Home Banner\" fill", Want<AdsUnit>().Word("Home Banner").Ads(AdsMode::Fill)},
        // scenes
        {"start Menu", Want<Start>().Word("Menu")},
        {"start \"Level 1\"", Want<Start>().Word("Level 1")},
        {"load Gameplay", Want<Load>().Word("Gameplay")},
        // time
        {"frames 0", Want<Frames>().Numbers({0})},
        {"frames 120", Want<Frames>().Numbers({120})},
        {"frames +3", Want<Frames>().Numbers({3})},
        {"wait 1.5", Want<Wait>().Numbers({1.5})},
        {"wait .5", Want<Wait>().Numbers({0.5})},
        {"wait 2", Want<Wait>().Numbers({2})},
        {"wait 1e-3", Want<Wait>().Numbers({0.001})},
        {"wait 0", Want<Wait>().Numbers({0})},
        // input
        {"click /Canvas/Pause/Resume", Want<Click>().On("/Canvas/Pause/Resume")},
        {"click \"/Canvas/Pause Panel/Resume\"", Want<Click>().On("/Canvas/Pause Panel/Resume")},
        {"click @PlayerHandler.Mother/1/9", Want<Click>().On("@PlayerHandler.Mother/1/9")},
        {"down #hud/Gas", Want<Down>().On("#hud/Gas")},
        {"up @Hud.gasButton", Want<Up>().On("@Hud.gasButton")},
        // physics
        {"enter @Level_Manager.triggers[2] by @PlayerHandler.Body",
         Want<Enter>().On("@Level_Manager.triggers[2]").On("@PlayerHandler.Body")},
        {"exit #shop by \"/Player Car\"", Want<Exit>().On("#shop").On("/Player Car")},
        {"place @PlayerHandler.Body at 1 -2.5 .5",
         Want<Place>().On("@PlayerHandler.Body").Numbers({1, -2.5, 0.5})},
        {"place #car at #garage/Spawn", Want<Place>().On("#car").On("#garage/Spawn")},
        {"place #car at \"/Town/Bus Stop\"", Want<Place>().On("#car").On("/Town/Bus Stop")},
        {"activate /Canvas/Pause true", Want<Activate>().On("/Canvas/Pause").Flag(true)},
        {"activate #hud false", Want<Activate>().On("#hud").Flag(false)},
        // behaviours
        {"call @PlayerHandler.StartLevel", Want<Call>().Member("@PlayerHandler.StartLevel")},
        {"call @Shop.Buy 3", Want<Call>().Member("@Shop.Buy").Args({3LL})},
        {"call @Shop.Rate -0.5", Want<Call>().Member("@Shop.Rate").Args({-0.5})},
        {"call @Hud.Say \"hi there\"", Want<Call>().Member("@Hud.Say").Args({"hi there"s})},
        {"call @AnalyticsManager.ZebAnalyticsEvent \"LevelFailed\" -2",
         Want<Call>().Member("@AnalyticsManager.ZebAnalyticsEvent").Args({"LevelFailed"s, -2LL})},
        {"call @SSTools.ShowMessage \"Well done\" 0 2",
         Want<Call>().Member("@SSTools.ShowMessage").Args({"Well done"s, 0LL, 2LL})},
        {"call @Zeb_DailyRewardButton[6].Claim",
         Want<Call>().Member("@Zeb_DailyRewardButton[6].Claim")},
        // references
        {"set @Car.target #garage", Want<Set>().Member("@Car.target").On("#garage")},
        {"set @Car.stops[2] /Town/Stop/1", Want<Set>().Member("@Car.stops[2]").On("/Town/Stop/1")},
        {"set @Car.target @PlayerHandler.Mother",
         Want<Set>().Member("@Car.target").On("@PlayerHandler.Mother")},
        {"set @Car.target null", Want<Set>().Member("@Car.target").NullReference()},
        {"set @Car.name \"null\"", Want<Set>().Member("@Car.name").Is("null"s)},
        // record windows
        {"mark", Want<Mark>()},
        {"expect no log \"Brushing\"", Want<ExpectNo>().Record(RecordKind::Log).Text("Brushing")},
        {"expect no ads \"show\"", Want<ExpectNo>().Record(RecordKind::Ads).Text("show")},
        {"expect no analytics \"LevelFailed3\"",
         Want<ExpectNo>().Record(RecordKind::Analytics).Text("LevelFailed3")},
        {"expect count log \"Brushing\" 12",
         Want<ExpectCount>().Record(RecordKind::Log).Text("Brushing").Numbers({12})},
        {"expect count analytics \"x\" 0",
         Want<ExpectCount>().Record(RecordKind::Analytics).Text("x").Numbers({0})},
        // components, colours, sounds
        {"expect enabled @PlayerHandler.Car CarController false",
         Want<ExpectEnabled>().On("@PlayerHandler.Car").Word("CarController").Flag(false)},
        {"expect color #img 1 0.5 0", Want<ExpectColor>().On("#img").Numbers({1, 0.5, 0})},
        {"expect color #img 1 0.5 0 .25",
         Want<ExpectColor>().On("#img").Numbers({1, 0.5, 0, 0.25})},
        {"expect color #img 1 0.5 0 1 0.05",
         Want<ExpectColor>().On("#img").Numbers({1, 0.5, 0, 1}).Tolerance(0.05)},
        {"expect sound \"horn\"", Want<ExpectSound>().Text("horn")},
        // what is seen
        {"expect onscreen #player", Want<ExpectOnscreen>().On("#player").Numbers({0.5})},
        {"expect onscreen @PlayerHandler.Body 2.5",
         Want<ExpectOnscreen>().On("@PlayerHandler.Body").Numbers({2.5})},
        {"expect onscreen #sign 100", Want<ExpectOnscreen>().On("#sign").Numbers({100})},
        {"expect offscreen /Town/Shop", Want<ExpectOffscreen>().On("/Town/Shop")},
        {"expect sound \"horn\" 0", Want<ExpectSound>().Text("horn").Numbers({0})},
        // clock back, frame rate
        {"clock advance -2h", Want<ClockAdvance>().Numbers({-7200.0})},
        {"clock advance -1h30m", Want<ClockAdvance>().Numbers({-5400.0})},
        {"fps 30", Want<Fps>().Numbers({30})},
        {"fps 12.5", Want<Fps>().Numbers({12.5})},
        {"safe-area 132 0 0 63", Want<SafeArea>().Numbers({132, 0, 0, 63})},
        // touches, gestures, keys
        {"touch down 0 640 360", Want<TouchDown>().Numbers({0, 640, 360})},
        {"touch move 3 -10 800.5", Want<TouchMove>().Numbers({3, -10, 800.5})},
        {"touch up 1000 0 0", Want<TouchUp>().Numbers({1000, 0, 0})},
        {"drag #stick 0 120", Want<Drag>().On("#stick").Numbers({0, 120})},
        {"drag #stick -40 120 2", Want<Drag>().On("#stick").Numbers({-40, 120, 2})},
        {"pinch #map 1.5", Want<Pinch>().On("#map").Numbers({1.5})},
        {"key down w", Want<KeyDown>().Word("W")},
        {"key up space", Want<KeyUp>().Word("Space")},
        {"key down left", Want<KeyDown>().Word("LeftArrow")},
        {"key up escape", Want<KeyUp>().Word("Escape")},
        {"set @Level_Manager._coinsCash 250",
         Want<Set>().Member("@Level_Manager._coinsCash").Is(250LL)},
        {"set @Level_Manager.tasksDone[3] true",
         Want<Set>().Member("@Level_Manager.tasksDone[3]").Is(true)},
        {"set @Car.braking false", Want<Set>().Member("@Car.braking").Is(false)},
        {"set @Car.speed -1.5", Want<Set>().Member("@Car.speed").Is(-1.5)},
        {"set @Car.speed 1e3", Want<Set>().Member("@Car.speed").Is(1000.0)},
        {"set @Car.speed 2.0", Want<Set>().Member("@Car.speed").Is(2.0)},
        {"set @Hud.title \"Family Day\"", Want<Set>().Member("@Hud.title").Is("Family Day"s)},
        {"set @Hud.title \"true\"", Want<Set>().Member("@Hud.title").Is("true"s)},
        {"set @Hud.title \"\"", Want<Set>().Member("@Hud.title").Is(""s)},
        // expectations
        {"expect active /Canvas/Pause true", Want<ExpectActive>().On("/Canvas/Pause").Flag(true)},
        {"expect visible #hud false", Want<ExpectVisible>().On("#hud")},
        {"expect text #title \"Good morning!\"",
         Want<ExpectText>().On("#title").Text("Good morning!")},
        {"expect text #title \"\"", Want<ExpectText>().On("#title")},
        {"expect kinematic @PlayerHandler.Body true",
         Want<ExpectKinematic>().On("@PlayerHandler.Body").Flag(true)},
        {"expect position #car 1 2 3", Want<ExpectPosition>().On("#car").Numbers({1, 2, 3})},
        {"expect position #car 1 2 -3 0.25",
         Want<ExpectPosition>().On("#car").Numbers({1, 2, -3}).Tolerance(0.25)},
        {"expect position #car at #garage/Spawn",
         Want<ExpectPosition>().On("#car").On("#garage/Spawn")},
        {"expect position #car at @Level_Manager.spawn 0.5",
         Want<ExpectPosition>().On("#car").On("@Level_Manager.spawn").Tolerance(0.5)},
        {"expect rotation #car 0 90 0", Want<ExpectRotation>().On("#car").Numbers({0, 90, 0})},
        {"expect rotation #car 0 90 0 1",
         Want<ExpectRotation>().On("#car").Numbers({0, 90, 0}).Tolerance(1)},
        {"expect anim-bool #mom Walking true",
         Want<ExpectAnimBool>().On("#mom").Word("Walking").Flag(true)},
        {"expect anim-state #mom \"Wave Hello\"",
         Want<ExpectAnimState>().On("#mom").Text("Wave Hello")},
        {"expect slider #volume 0.75", Want<ExpectSlider>().On("#volume").Numbers({0.75})},
        {"expect slider #volume 1 0.01",
         Want<ExpectSlider>().On("#volume").Numbers({1}).Tolerance(0.01)},
        {"expect fill #hold .5", Want<ExpectFill>().On("#hold").Numbers({0.5})},
        {"expect interactable #buy false", Want<ExpectInteractable>().On("#buy")},
        {"expect field @Level_Manager._coinsCash 250",
         Want<ExpectField>().Member("@Level_Manager._coinsCash").Is(250LL)},
        {"expect field @Level_Manager.tasksDone[0] true",
         Want<ExpectField>().Member("@Level_Manager.tasksDone[0]").Is(true)},
        {"expect field @Hud.title \"Family Day\"",
         Want<ExpectField>().Member("@Hud.title").Is("Family Day"s)},
        {"expect pref SelectedBus3 1", Want<ExpectPref>().Word("SelectedBus3").Is(1LL)},
        {"expect pref \"Sound Volume\" 0", Want<ExpectPref>().Word("Sound Volume").Is(0LL)},
        {"expect pref-string PlayerName \"Ann\"",
         Want<ExpectPrefString>().Word("PlayerName").Text("Ann")},
        {"expect scene Gameplay", Want<ExpectScene>().Word("Gameplay")},
        {"expect timescale 0", Want<ExpectTimescale>().Numbers({0})},
        {"expect timescale 1.0", Want<ExpectTimescale>().Numbers({1})},
        {"expect log \"task 3 done\"", Want<ExpectLog>().Text("task 3 done")},
        {"expect ads \"rewarded shown\"", Want<ExpectAds>().Text("rewarded shown")},
        {"expect analytics \"level_start\"", Want<ExpectAnalytics>().Text("level_start")},
        {"dump", Want<Dump>()},
        {"dump #hud", Want<Dump>().On("#hud")},
        {"dump \"/Canvas/Pause Panel\"", Want<Dump>().On("/Canvas/Pause Panel")},
        // comments, blanks and line ends
        {"frames 10 # let the intro play", Want<Frames>().Numbers({10})},
        {"frames 10 #", Want<Frames>().Numbers({10})},
        {"frames 10\t#\ttabbed comment", Want<Frames>().Numbers({10})},
        {"click #hud # the hud's \"pause\" button", Want<Click>().On("#hud")},
        {"expect log \"#1 done\" # a hash in text is text", Want<ExpectLog>().Text("#1 done")},
        {"expect log \"a # b\"", Want<ExpectLog>().Text("a # b")},
        {"frames 5\r", Want<Frames>().Numbers({5})},
        {"expect text #t \"Hi\"\r\n", Want<ExpectText>().On("#t").Text("Hi")},
        {"frames\t7", Want<Frames>().Numbers({7})},
        {"   frames   1   ", Want<Frames>().Numbers({1})},
        {"expect text #t \"tab\there\"", Want<ExpectText>().On("#t").Text("tab\there")},
        {"\xEF\xBB\xBF"
         "frames 2",
         Want<Frames>().Numbers({2})},
    };
}

// Parses the rows one at a time, each as a scenario of its own, so that an error in one line
// cannot hide the result of another.
TEST(ScenarioParser, ParsesEveryCommand) {
    for (const GoodLine& c : GoodLines()) {
        SCOPED_TRACE(QuoteText(c.source));
        std::vector<Command> commands;
        try {
            commands = ParseScenario(c.source, kFile);
        } catch (const ScenarioError& e) {
            ADD_FAILURE() << e.what();
            // Goes on with the next row. The list is still empty after a throw, so falling through
            // would end the whole test at the size check and leave the remaining rows untried.
            continue;
        }
        // A fatal check, since the next line indexes the list. If a row gives no command or two,
        // the test stops here and the rows after it are not run.
        ASSERT_EQ(commands.size(), 1u);
        // Compares line, verb type and arguments together. A command read as a different verb
        // therefore fails even if its arguments happen to agree.
        EXPECT_EQ(commands[0], c.expected);
    }
}

// A value keeps the type it was written with: 2 is an integer, 2.0 a decimal.
TEST(ScenarioParser, ValuesKeepTheirWrittenType) {
    // Returns the verb by value, as the vector it comes from is gone once the call ends. With
    // at(0) an empty result throws instead of being read out of bounds.
    auto only = [](std::string_view line) { return ParseScenario(line, kFile).at(0).verb; };
    // Works only for set lines that carry a plain value. Another verb makes std::get throw, and a
    // line that sets a reference or null has no value to dereference, so such lines do not belong
    // here.
    auto value = [&](std::string_view line) { return *std::get<Set>(only(line)).value; };
    // The written form decides, not the size of the number: 2 is held as long long, while 2.0 is a
    // double although it is whole. The quoted "2" further down stays text. The field's type plays
    // no part at this stage.
    EXPECT_TRUE(std::holds_alternative<long long>(value("set @Car.speed 2")));
    EXPECT_TRUE(std::holds_alternative<double>(value("set @Car.speed 2.0")));
    EXPECT_TRUE(std::holds_alternative<bool>(value("set @Car.on true")));
    EXPECT_TRUE(std::holds_alternative<std::string>(value("set @Car.name \"2\"")));
    // The field's own type judges the range when the value is set.
    EXPECT_EQ(std::get<long long>(value("set @Car.big 9223372036854775807")),
              9223372036854775807LL);
    // A saved integer is an int: the parser holds it to that range.
    EXPECT_EQ(std::get<ExpectPref>(only("expect pref Big 2147483647")).expected, 2147483647);
    // The lowest int is written as a subtraction because 2147483648 does not fit an int, so
    // negating that literal would give a wider type. This and the line before sit on the two ends
    // of the accepted range; the table of bad lines has values beyond the upper end.
    EXPECT_EQ(std::get<PrefsSet>(only("prefs set Big -2147483648")).value, -2147483647 - 1);
}

struct BadLine {
    std::string_view source;
    std::string_view message;  // after "level.scenario:1: "
};

// Messages are compared word for word, so a change of wording in the parser needs the same change
// here. A missing argument is named alone, a wrong bare word adds got "x", and a wrong quoted one
// got text "x". The first word that does not fit is the one reported: in "clock set 2026-03-01
// 08:00:00" the blank splits the time off, so the date alone is blamed. February 29 is refused for
// 2100, a century not divisible by 400, while the good table accepts it for 2000.
const BadLine kBadLines[] = {
    // commands
    {"clik #ok", "unknown command \"clik\""},
    {"Frames 10", "unknown command \"Frames\""},
    {"\"frames\" 10", "a line starts with a command, got text \"frames\""},
    {"prefs", "prefs needs one of set, set-string or clear"},
    {"prefs \"set\" Coins 1", "prefs needs one of set, set-string or clear"},
    {"prefs reset", "unknown command \"prefs reset\"; prefs takes set, set-string or clear"},
    {"clock stop", "unknown command \"clock stop\"; clock takes set or advance"},
    {"ads show", "unknown command \"ads show\"; ads takes policy or unit"},
    {"expect",
     "expect needs one of active, visible, onscreen, offscreen, text, kinematic, position, "
     "rotation, "
     "anim-bool, anim-state, slider, fill, interactable, focus, field, pref, pref-string, "
     "scene, timescale, log, ads, analytics, no, count, enabled, color or sound"},
    {"expect colour #a red",
     "unknown command \"expect colour\"; expect takes active, visible, onscreen, offscreen, "
     "text, kinematic, "
     "position, rotation, anim-bool, anim-state, slider, fill, interactable, focus, field, pref, "
     "pref-string, scene, timescale, log, ads, analytics, no, count, enabled, color or sound"},
    // numbers a save cannot hold
    {"prefs set Coins 99999999999",
     "prefs set: number \"99999999999\" is out of range (a whole number from -2147483648 to "
     "2147483647)"},
    {"expect pref Coins 2147483648",
     "expect pref: number \"2147483648\" is out of range (a whole number from -2147483648 to "
     "2147483647)"},
    // trailing words
    {"prefs clear now", "unexpected \"now\" after the command"},
    {"frames 10 20", "unexpected \"20\" after the command"},
    {"frames 10 \"x\"", "unexpected text \"x\" after the command"},
    {"frames 10 #todo", "unexpected \"#todo\" after the command"},
    {"start Menu Now", "unexpected \"Now\" after the command"},
    {"dump #a #b", "unexpected \"#b\" after the command"},
    {"call @Shop.Buy 1 2 3 4", "unexpected \"4\" after the command"},
    {"place #car at 1 2 3 4", "unexpected \"4\" after the command"},
    {"expect position #a 1 2 3 0.1 0.2", "unexpected \"0.2\" after the command"},
    {"expect position #a at #b 0.1 x", "unexpected \"x\" after the command"},
    // prefs
    {"prefs set", "prefs set needs a key"},
    {"prefs set Coins", "prefs set needs a whole number"},
    {"prefs set Coins 1.5", "prefs set needs a whole number, got \"1.5\""},
    {"prefs set Coins +-1", "prefs set needs a whole number, got \"+-1\""},
    {"prefs set Coins \"1\"", "prefs set needs a whole number, got text \"1\""},
    {"prefs set \"\" 1", "prefs set needs a key, got text \"\""},
    {"prefs set-string Name", "prefs set-string needs \"text\""},
    {"prefs set-string Name hello", "prefs set-string needs \"text\", got \"hello\""},
    // numbers
    {"frames", "frames needs a whole number"},
    {"frames ten", "frames needs a whole number, got \"ten\""},
    {"frames -1", "frames needs a whole number >= 0, got \"-1\""},
    {"frames 1.5", "frames needs a whole number, got \"1.5\""},
    {"frames 10x", "frames needs a whole number, got \"10x\""},
    {"frames \"10\"", "frames needs a whole number, got text \"10\""},
    {"frames -", "frames needs a whole number, got \"-\""},
    {"frames +", "frames needs a whole number, got \"+\""},
    {"frames 99999999999999999999", "frames: number \"99999999999999999999\" is out of range"},
    {"wait", "wait needs a number of seconds"},
    {"wait -1", "wait needs a number of seconds >= 0, got \"-1\""},
    {"wait nan", "wait needs a number of seconds, got \"nan\""},
    {"wait inf", "wait needs a number of seconds, got \"inf\""},
    {"wait -infinity", "wait needs a number of seconds, got \"-infinity\""},
    {"wait 0x10", "wait needs a number of seconds, got \"0x10\""},
    {"wait 1.5s", "wait needs a number of seconds, got \"1.5s\""},
    {"wait 1e", "wait needs a number of seconds, got \"1e\""},
    {"wait .", "wait needs a number of seconds, got \".\""},
    {"wait --1", "wait needs a number of seconds, got \"--1\""},
    {"wait 1e999", "wait: number \"1e999\" is out of range"},
    {"expect timescale fast", "expect timescale needs a time scale, got \"fast\""},
    {"expect slider #s", "expect slider needs a value"},
    {"expect fill #s full", "expect fill needs a value, got \"full\""},
    {"expect pref Coins many", "expect pref needs a whole number, got \"many\""},
    // dates and durations
    {"clock set", "clock set needs a date and time like 2026-03-01T08:00:00"},
    {"clock set 2026-03-01",
     "clock set needs a date and time like 2026-03-01T08:00:00, got \"2026-03-01\""},
    {"clock set 2026-3-1T8:00:00",
     "clock set needs a date and time like 2026-03-01T08:00:00, got \"2026-3-1T8:00:00\""},
    {"clock set 2026-03-01 08:00:00",
     "clock set needs a date and time like 2026-03-01T08:00:00, got \"2026-03-01\""},
    {"clock set 2026-03-01T08:00:00Z",
     "clock set needs a date and time like 2026-03-01T08:00:00, got \"2026-03-01T08:00:00Z\""},
    {"clock set 0000-01-01T00:00:00",
     "clock set: year 0 is out of range 1-9999 in \"0000-01-01T00:00:00\""},
    {"clock set 2026-00-01T08:00:00",
     "clock set: month 0 is out of range 1-12 in \"2026-00-01T08:00:00\""},
    {"clock set 2026-13-01T08:00:00",
     "clock set: month 13 is out of range 1-12 in \"2026-13-01T08:00:00\""},
    {"clock set 2026-03-00T08:00:00",
     "clock set: day 0 is out of range 1-31 in \"2026-03-00T08:00:00\""},
    {"clock set 2026-02-29T08:00:00",
     "clock set: day 29 is out of range 1-28 in \"2026-02-29T08:00:00\""},
    {"clock set 2100-02-29T08:00:00",
     "clock set: day 29 is out of range 1-28 in \"2100-02-29T08:00:00\""},
    {"clock set 2026-04-31T08:00:00",
     "clock set: day 31 is out of range 1-30 in \"2026-04-31T08:00:00\""},
    {"clock set 2026-03-01T24:00:00",
     "clock set: hour 24 is out of range 0-23 in \"2026-03-01T24:00:00\""},
    {"clock set 2026-03-01T08:60:00",
     "clock set: minute 60 is out of range 0-59 in \"2026-03-01T08:60:00\""},
    {"clock set 2026-03-01T08:00:60",
     "clock set: second 60 is out of range 0-59 in \"2026-03-01T08:00:60\""},
    {"clock advance", "clock advance needs a duration like 23h, 90m, 30s or 1h30m"},
    {"clock advance 10", "clock advance needs a duration like 23h, 90m, 30s or 1h30m, got \"10\""},
    {"clock advance --5m",
     "clock advance needs a duration like 23h, 90m, 30s or 1h30m, got \"--5m\""},
    {"clock advance -", "clock advance needs a duration like 23h, 90m, 30s or 1h30m, got \"-\""},
    // record windows
    {"expect no", "expect no needs log, ads or analytics"},
    {"expect no sound \"horn\"", "expect no needs log, ads or analytics, got \"sound\""},
    {"expect no log brushing", "expect no needs \"text\", got \"brushing\""},
    {"expect count log \"x\"", "expect count needs a number of times"},
    {"expect count log \"x\" -1", "expect count needs a number of times >= 0, got \"-1\""},
    {"expect count ads \"x\" 2.5", "expect count needs a number of times, got \"2.5\""},
    {"mark now", "unexpected \"now\" after the command"},
    // components, colours, sounds
    {"expect enabled #car", "expect enabled needs a component type"},
    {"expect enabled #car CarController", "expect enabled needs true or false"},
    {"expect enabled #car CarController yes", "expect enabled needs true or false, got \"yes\""},
    {"expect onscreen", "expect onscreen needs a target"},
    {"expect onscreen #a 101",
     "expect onscreen needs a share of the frame from 0 to 100 percent, got \"101\""},
    {"expect onscreen #a -1",
     "expect onscreen needs a share of the frame in percent >= 0, got \"-1\""},
    {"expect onscreen #a 2%", "expect onscreen needs a share of the frame in percent, got \"2%\""},
    {"expect offscreen #a 5", "unexpected \"5\" after the command"},
    {"expect color #img 1 0", "expect color needs B between 0 and 1"},
    {"expect color #img 1 0 red", "expect color needs B between 0 and 1, got \"red\""},
    {"expect color #img 1 0 2", "expect color needs B between 0 and 1, got \"2\""},
    {"expect color #img 1 0 0 -0.5", "expect color needs A between 0 and 1, got \"-0.5\""},
    {"expect color #img 1 0 0 1 -1", "expect color needs a tolerance >= 0, got \"-1\""},
    {"expect color #img 1 0 0 1 0.1 9", "unexpected \"9\" after the command"},
    {"expect sound horn", "expect sound needs a \"clip\" name, got \"horn\""},
    {"expect sound \"horn\" twice", "expect sound needs a number of times, got \"twice\""},
    // references and two arguments
    {"set @Car.target",
     "set needs true, false, a number, \"text\", a reference target (#id, "
     "/Path, @Type.field) or null"},
    {"set @Car.target @", "bad target \"@\": missing type name"},
    {"set @Car.target null #a", "unexpected \"#a\" after the command"},
    {"call @AnalyticsManager.ZebAnalyticsEvent \"Level\" true",
     "call needs a number or \"text\", got \"true\""},
    // frame rate, touches, gestures, keys
    {"fps", "fps needs a frame rate"},
    {"fps 0", "fps needs a frame rate from 1 to 1000, got \"0\""},
    {"fps 5000", "fps needs a frame rate from 1 to 1000, got \"5000\""},
    {"fps fast", "fps needs a frame rate, got \"fast\""},
    {"safe-area 96 0 0", "safe-area needs LEFT TOP RIGHT BOTTOM insets in pixels"},
    {"safe-area 96 -4 0 0",
     "safe-area needs LEFT TOP RIGHT BOTTOM insets in pixels >= 0, got \"-4\""},
    {"safe-area 96 0 0 20000", "safe-area insets are 0 to 10000 pixels, got \"20000\""},
    {"touch", "touch needs one of down, move or up"},
    {"touch tap 0 1 2", "unknown command \"touch tap\"; touch takes down, move or up"},
    {"touch down 0 640", "touch down needs X Y in layout units"},
    {"touch down -1 640 360", "touch down needs a finger ID >= 0 >= 0, got \"-1\""},
    {"touch move 1001 640 360", "touch move: finger ID 1001 is out of range 0-1000"},
    {"touch up 0 x 360", "touch up needs X Y in layout units, got \"x\""},
    {"drag #stick 0", "drag needs DX DY in layout units"},
    {"drag #stick 0 100 -1", "drag needs a number of seconds >= 0, got \"-1\""},
    {"drag 0 100",
     "bad target \"0\": a target starts with @ (behaviour), / (path from the root) "
     "or # (scene id)"},
    {"pinch #map", "pinch needs a factor > 0"},
    {"pinch #map 0", "pinch needs a factor > 0, got \"0\""},
    {"pinch #map -2", "pinch needs a factor > 0, got \"-2\""},
    {"key down",
     "key down needs a key name (w, a, s, d, q, e, r, f, p, space, escape, return, "
     "tab, backspace, shift, up, down, left, right, left-shoulder, right-shoulder)"},
    {"key up W",
     "key up needs a key name (w, a, s, d, q, e, r, f, p, space, escape, return, tab, "
     "backspace, shift, up, down, left, right, left-shoulder, right-shoulder), got \"W\""},
    {"key tap w", "unknown command \"key tap\"; key takes down, up or press"},
    {"clock advance 30m1h",
     "clock advance needs a duration like 23h, 90m, 30s or 1h30m, got \"30m1h\""},
    {"clock advance 1h1h",
     "clock advance needs a duration like 23h, 90m, 30s or 1h30m, got \"1h1h\""},
    {"clock advance 1h30",
     "clock advance needs a duration like 23h, 90m, 30s or 1h30m, got \"1h30\""},
    {"clock advance 2d", "clock advance needs a duration like 23h, 90m, 30s or 1h30m, got \"2d\""},
    {"clock advance h", "clock advance needs a duration like 23h, 90m, 30s or 1h30m, got \"h\""},
    {"clock advance .h", "clock advance needs a duration like 23h, 90m, 30s or 1h30m, got \".h\""},
    {"clock advance 1.2.3s",
     "clock advance needs a duration like 23h, 90m, 30s or 1h30m, got \"1.2.3s\""},
    {"clock advance 1e3s",
     "clock advance needs a duration like 23h, 90m, 30s or 1h30m, got \"1e3s\""},
    {"clock advance \"1h\"",
     "clock advance needs a duration like 23h, 90m, 30s or 1h30m, got text \"1h\""},
    // ads
    {"ads policy", "ads policy needs fill, fail or fail-first N"},
    {"ads policy sometimes", "ads policy needs fill, fail or fail-first N, got \"sometimes\""},
    {"ads policy fail-first", "ads policy needs a number of failures"},
    {"ads policy fail-first -2", "ads policy needs a number of failures >= 0, got \"-2\""},
    {"ads unit", "ads unit needs an ad unit"},
    {"ads unit banner", "ads unit needs fill or fail"},
    {"ads unit banner fail-first", "ads unit needs fill or fail, got \"fail-first\""},
    // scenes
    {"start", "start needs a scene name"},
    {"load \"\"", "load needs a scene name, got text \"\""},
    {"expect scene", "expect scene needs a scene name"},
    // targets
    {"click", "click needs a target"},
    {"click Resume",
     "bad target \"Resume\": a target starts with @ (behaviour), / (path from "
     "the root) or # (scene id)"},
    {"click @Type.", "bad target \"@Type.\": missing field name"},
    {"click \"Pause Panel\"",
     "bad target \"Pause Panel\": a target starts with @ (behaviour), "
     "/ (path from the root) or # (scene id)"},
    {"down /Canvas//Gas", "bad target \"/Canvas//Gas\": empty step after \"/Canvas/\""},
    // A lone '#' starts a comment, so a bad id only arrives quoted or after id characters.
    {"up #", "up needs a target"},
    {"up # the gas pedal", "up needs a target"},
    {"up \"#\"", "bad target \"#\": missing scene id after \"#\""},
    {"up #gas!", "bad target \"#gas!\": unexpected \"!\" after \"#gas\""},
    {"dump @Hud.items[x]",
     "bad target \"@Hud.items[x]\": bad list index \"x\": it must be a whole number >= 0"},
    {"enter", "enter needs a trigger target"},
    {"enter #shop", "enter needs \"by BODY\""},
    {"enter #shop with #car", "enter needs \"by BODY\", got \"with\""},
    {"exit #shop \"by\" #car", "exit needs \"by BODY\", got text \"by\""},
    {"enter #shop by", "enter needs a body target after \"by\""},
    {"enter #shop by car",
     "bad target \"car\": a target starts with @ (behaviour), / (path "
     "from the root) or # (scene id)"},
    {"place", "place needs a body target"},
    {"place #car", "place needs \"at X Y Z\" or \"at TARGET\""},
    {"place #car to 1 2 3", "place needs \"at X Y Z\" or \"at TARGET\", got \"to\""},
    {"place #car at", "place needs X Y Z or a target after \"at\""},
    {"place #car at home", "place needs X Y Z or a target after \"at\", got \"home\""},
    {"place #car at 1 2", "place needs X Y Z"},
    {"place #car at 1 two 3", "place needs X Y Z, got \"two\""},
    {"place #car at 1e999 0 0", "place: number \"1e999\" is out of range"},
    // bools
    {"activate #hud", "activate needs true or false"},
    {"activate #hud yes", "activate needs true or false, got \"yes\""},
    {"activate #hud True", "activate needs true or false, got \"True\""},
    {"activate #hud \"true\"", "activate needs true or false, got text \"true\""},
    {"expect active #hud 1", "expect active needs true or false, got \"1\""},
    {"expect anim-bool #mom Walking", "expect anim-bool needs true or false"},
    {"expect anim-bool #mom", "expect anim-bool needs an animator parameter"},
    // members and values
    {"call", "call needs @Type.Method"},
    {"call Shop.Buy", "call needs @Type.Method, got \"Shop.Buy\""},
    {"call @Shop", "bad member \"@Shop\": missing \".name\" after the type"},
    {"call @Shop.Buy true", "call needs a number or \"text\", got \"true\""},
    {"call @Shop.Buy many", "call needs a number or \"text\", got \"many\""},
    {"call @Shop.items[1]", "call needs @Type.Method without a list index, got \"@Shop.items[1]\""},
    {"set", "set needs @Type.field"},
    {"set #hud 1", "set needs @Type.field, got \"#hud\""},
    {"set @Car 1", "bad member \"@Car\": missing \".name\" after the type"},
    {"set @Car.", "bad member \"@Car.\": missing field or method name"},
    {"set @Car.speed",
     "set needs true, false, a number, \"text\", a reference target (#id, /Path, @Type.field) "
     "or null"},
    {"set @Car.speed fast",
     "set needs true, false, a number, \"text\", a reference target (#id, /Path, @Type.field) "
     "or null, got \"fast\""},
    {"set @Car.speed TRUE",
     "set needs true, false, a number, \"text\", a reference target (#id, /Path, @Type.field) "
     "or null, got \"TRUE\""},
    {"set @Car.speed 1e999", "set: number \"1e999\" is out of range"},
    {"set @Car.count 99999999999999999999", "set: number \"99999999999999999999\" is out of range"},
    {"expect field @Car.speed", "expect field needs true, false, a number or \"text\""},
    {"expect field Car.speed 1", "expect field needs @Type.field, got \"Car.speed\""},
    // comparisons
    {"expect position #a", "expect position needs X Y Z or \"at TARGET\""},
    {"expect position #a #b", "expect position needs X Y Z or \"at TARGET\", got \"#b\""},
    {"expect position #a \"at\" #b",
     "expect position needs X Y Z or \"at TARGET\", got text \"at\""},
    {"expect position #a 1 2", "expect position needs X Y Z"},
    {"expect position #a at", "expect position needs a target after \"at\""},
    {"expect position #a 1 2 3 -0.1", "expect position needs a tolerance >= 0, got \"-0.1\""},
    {"expect position #a 1 2 3 near", "expect position needs a tolerance, got \"near\""},
    {"expect rotation #a 0 90", "expect rotation needs X Y Z"},
    {"expect slider #s 1 -1", "expect slider needs a tolerance >= 0, got \"-1\""},
    // text
    {"expect text #t", "expect text needs \"text\""},
    {"expect text #t Hello", "expect text needs \"text\", got \"Hello\""},
    {"expect anim-state #mom Idle", "expect anim-state needs a \"State\" name, got \"Idle\""},
    {"expect log", "expect log needs \"text\""},
    {"expect ads rewarded", "expect ads needs \"text\", got \"rewarded\""},
    {"expect analytics", "expect analytics needs \"text\""},
    // quoting
    {"expect text #t \"Hello", "unterminated text"},
    {"expect text #t \"Hello\\\"", "unterminated text"},
    {"expect text #t \"ends in \\", "unterminated text"},
    {"start \"Level 1", "unterminated text"},
    {"expect text #t \"a\\nb\"", "bad escape \\n in text (only \\\" and \\\\ are allowed)"},
    {"expect text #t \"\\'\"", "bad escape \\' in text (only \\\" and \\\\ are allowed)"},
    {"expect text #t \"Hi\"there", "missing blank after text \"Hi\""},
    {"expect text #t \"Hi\"# no blank", "missing blank after text \"Hi\""},
    {"expect text #t \"a\"\"b\"", "missing blank after text \"a\""},
    {"start Le\"vel\"", "unexpected quote inside word \"Le\\\"vel\\\"\""},
};

// Each row must throw a ScenarioError. An exception of another type is not caught here and ends
// the test as a failure, so the remaining rows would not be tried.
TEST(ScenarioParser, RejectsBadLinesWithAPlainMessage) {
    for (const BadLine& c : kBadLines) {
        SCOPED_TRACE(QuoteText(c.source));
        try {
            ParseScenario(c.source, kFile);
            // Reached only if the bad line was accepted. The failure is not fatal, so the loop
            // carries on and one run lists all rows that wrongly parse.
            ADD_FAILURE() << "parsed without an error";
        } catch (const ScenarioError& e) {
            // Checks the assembled text, such as level.scenario:1: unknown command "clik". The
            // checks after it take the same error apart, so that code reading the file, line or
            // message on its own gets the matching pieces.
            EXPECT_EQ(e.what(), std::string(kFile) + ":1: " + std::string(c.message));
            EXPECT_EQ(e.message, c.message);
            EXPECT_EQ(e.file, kFile);
            EXPECT_EQ(e.line, 1);
        }
    }
}

// Text without commands is valid and gives an empty list, not an error. That holds for an empty
// string as well as for lines of blanks, tabs and line ends.
TEST(ScenarioParser, SkipsBlankAndCommentLines) {
    const std::string_view sources[] = {
        "",
        "\n\n",
        "   \t  \r\n",
        "# only a comment",
        "#start Menu",
        "  # indented comment with \"half a quote",
        "#hud is not a target at the start of a line\n# frames ten\n",
    };
    for (std::string_view source : sources) {
        SCOPED_TRACE(QuoteText(source));
        EXPECT_TRUE(ParseScenario(source, kFile).empty());
    }
}

// Comments and blank lines count, so the line in a message is the one an editor shows.
constexpr std::string_view kMorning =
    "# Level 1: the morning\n"        // 1
    "\n"                              // 2
    "start Gameplay\n"                // 3
    "   # wait for the intro\n"       // 4
    "frames 10 # intro\r\n"           // 5
    "\r\n"                            // 6
    "expect scene Gameplay\n"         // 7
    "\t\n"                            // 8
    "click \"/Canvas/Pause Panel\"";  // 9, no final line end

TEST(ScenarioParser, CommandsCarryTheirPhysicalLine) {
    std::vector<Command> commands = ParseScenario(kMorning, kFile);
    // Must be fatal, because the checks below index up to the fourth command.
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].line, 3);
    EXPECT_TRUE(std::holds_alternative<Start>(commands[0].verb));
    EXPECT_EQ(commands[1].line, 5);
    EXPECT_TRUE(std::holds_alternative<Frames>(commands[1].verb));
    EXPECT_EQ(commands[2].line, 7);
    EXPECT_TRUE(std::holds_alternative<ExpectScene>(commands[2].verb));
    // The last line has no line end after it, so this also shows that the final command is not
    // lost when the text just stops.
    EXPECT_EQ(commands[3].line, 9);
    EXPECT_EQ(std::get<Click>(commands[3].verb).target.text, "/Canvas/Pause Panel");
}

// Unlike the one-line table, these texts put the fault further down, so the number in the message
// depends on counting the lines before it.
TEST(ScenarioParser, ReportsTheFirstBadPhysicalLine) {
    struct Case {
        std::string_view source;
        // The complete message with file and line, since the line number is what differs between
        // these cases.
        std::string_view what;
    };
    const Case cases[] = {
        {"# setup\n\nstart Menu\n  # next\nclik #ok\nfrobnicate\n",
         "level.scenario:5: unknown command \"clik\""},
        {"start Menu\r\n\r\n\r\nframes ten\r\n",
         "level.scenario:4: frames needs a whole number, "
         "got \"ten\""},
        {"start Menu\n\n\nexpect text #t \"open", "level.scenario:4: unterminated text"},
        {"\n\n\n\n\n\n\n\n\n\nwait -2",
         "level.scenario:11: wait needs a number of seconds >= 0, "
         "got \"-2\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QuoteText(c.source));
        try {
            ParseScenario(c.source, kFile);
            ADD_FAILURE() << "parsed without an error";
        } catch (const ScenarioError& e) {
            EXPECT_EQ(e.what(), c.what);
        }
    }
}

// The name is the verb with its second word, where it has one, and no arguments. PrintTo and
// messages such as "clock advance needs ..." use the same spelling, so a reader can find the line
// by it.
TEST(ScenarioParser, CommandNameIsHowTheLineIsWritten) {
    // The two "expect position" rows matter together: coordinates and a target are different forms
    // of one command and must share one name. The hyphen in "set-string" and "anim-bool" is part
    // of the word and stays.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"prefs set-string K \"v\"", "prefs set-string"},
        {"clock advance 1h", "clock advance"},
        {"ads unit banner fill", "ads unit"},
        {"click #ok", "click"},
        {"expect position #a 1 2 3", "expect position"},
        {"expect position #a at #b", "expect position"},
        {"expect anim-bool #m Walk true", "expect anim-bool"},
        {"expect analytics \"x\"", "expect analytics"},
        {"dump", "dump"},
    };
    for (const auto& [line, name] : cases) {
        // The source line is streamed into the failure, as there is no trace around this loop. A
        // line that does not parse throws and ends the test.
        EXPECT_EQ(CommandName(ParseScenario(line, kFile).at(0)), name) << line;
    }
}

// Seconds are counted from 1970-01-01T00:00:00, which is 0, with no time zone applied. Times
// before that are negative, so a second earlier is -1.
TEST(ScenarioParser, ClockTimeCountsSecondsFromTheEpoch) {
    // The row for 2000-03-01 checks a leap day in a century year: 30 years of 365 days plus 7 leap
    // days make 10957, and 31 + 29 more days make 11017, times 86400 is 951868800. The years 1 and
    // 9999 are the ends of the range that "clock set" takes, and their seconds do not fit in 32
    // bits.
    const std::pair<CivilTime, long long> cases[] = {
        {{1970, 1, 1, 0, 0, 0}, 0},
        {{1969, 12, 31, 23, 59, 59}, -1},
        {{2000, 3, 1, 0, 0, 0}, 951868800},
        {{2026, 3, 1, 8, 0, 0}, 1772352000},
        {{2028, 2, 29, 23, 59, 59}, 1835481599},
        {{1, 1, 1, 0, 0, 0}, -62135596800},
        {{9999, 12, 31, 23, 59, 59}, 253402300799},
    };
    for (const auto& [time, seconds] : cases) {
        EXPECT_EQ(time.ToSeconds(), seconds) << time.year << '-' << time.month << '-' << time.day;
    }
}

// Gives each file test an empty folder of its own and removes it afterwards. Tests write through
// Write and can rely on nothing else being in dir_.
class ScenarioFile : public ::testing::Test {
protected:
    // Runs before each test body, when the current test is known and its name can go into the
    // path. The tests of this fixture have different names, so they do not share a folder.
    void SetUp() override {
        dir_ = std::filesystem::path(::testing::TempDir()) /
               ("scenario_file_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run may have left, since TearDown does not happen if the
        // process dies. A folder that does not exist is no error here. This has to come before the
        // folder is created.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    // Runs after a failed assertion as well, so a failing test does not leave its folder behind.
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Puts the text in dir_ under the given name, replacing a file of that name, and returns the
    // full path, which the tests need both for loading and for the expected message.
    std::filesystem::path Write(std::string_view name, std::string_view source) {
        std::filesystem::path file = dir_ / name;
        // Binary mode keeps \n and \r\n just as the test wrote them on each platform. The stream
        // is a temporary, so it is flushed and closed at the end of this statement and the file is
        // complete before the path is returned.
        std::ofstream(file, std::ios::binary) << source;
        return file;
    }

    // Set in SetUp and valid for the whole test body. As it exists as a folder, it also serves as
    // the path of something that is not a readable file.
    std::filesystem::path dir_;
};

// Uses the same text as the in-memory test, so the count of 4 and the last line number 9 must come
// out alike whichever way the text arrives.
TEST_F(ScenarioFile, LoadsAFile) {
    auto file = Write("morning.scenario", kMorning);
    std::vector<Command> commands = LoadScenarioFile(file);
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[3].line, 9);
}

// When loading from disk, the name in the message is the path as it was passed in, not just the
// file name. The fault is on the second line so that the number cannot be a fixed 1.
TEST_F(ScenarioFile, ErrorsNameThePathAndLine) {
    auto file = Write("broken.scenario", "start Menu\nclik #ok\n");
    try {
        LoadScenarioFile(file);
        // Fatal, unlike in the table tests, as there is only this one case and nothing after it to
        // go on with.
        FAIL() << "loaded a broken file";
    } catch (const ScenarioError& e) {
        EXPECT_EQ(e.what(), file.string() + ":2: unknown command \"clik\"");
        EXPECT_EQ(e.file, file.string());
    }
}

TEST_F(ScenarioFile, UnreadableFilesReportLineZero) {
    struct Case {
        std::filesystem::path file;
        // The last part of the message, after "cannot read scenario file: ".
        std::string_view reason;
    };
    // The first path was never written, and its reason is the usual system wording for a missing
    // file. The second is the folder made by SetUp: it exists, so it needs a reason of its own.
    const Case cases[] = {
        {dir_ / "missing.scenario", "No such file or directory"},
        {dir_, "it is a directory"},
    };
    for (const Case& c : cases) {
        try {
            LoadScenarioFile(c.file);
            ADD_FAILURE() << "loaded " << c.file;
        } catch (const ScenarioError& e) {
            // Pins the whole text, with the path first and then the 0, in the same file:line: form
            // as a parse error. Both cases are checked even if the first one fails.
            EXPECT_EQ(e.what(),
                      c.file.string() + ":0: cannot read scenario file: " + std::string(c.reason));
            EXPECT_EQ(e.line, 0);
        }
    }
}

}  // namespace
}  // namespace fd::driver
