// The UI data model: rich text, sliders, images, layout and hit testing, buttons and their
// bindings, and the pointer events of the input phase.

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/binding.h"
#include "platform/core/process.h"
#include "platform/core/scene_builder.h"
#include "platform/core/scene_data_error.h"
#include "platform/core/type_builder.h"
#include "platform/device/device_types.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/drawn_color.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_focus.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/ui_types.h"
#include "support/game_lookups.h"
#include "support/test_game.h"

namespace fd {

// Checks the UI layer from text parsing and clamped values through scene loading and layout to
// buttons driven by touch, mouse, keys and a queue. UiHarness starts a game with one process per
// test and offers helpers that build canvases and buttons in code. Buttons are bound to methods of
// UiProbe, which append to one record per process, so a test proves both that a call happened and
// in which order by comparing that list. Input that is fed or queued has no effect until the next
// frame runs, so tests feed, run a frame and then read the calls. Tables of cases often reuse one
// object, which makes the order of their setters matter.
void PrintTo(const TextRun& run, std::ostream* out) {
    *out << "{\"" << run.text << "\", " << run.size << "}";
}

// GoogleTest finds printers by argument-dependent lookup, so this one has to stand in the
// namespace of Rect itself, outside the unnamed namespace below.
void PrintTo(const Rect& r, std::ostream* out) {
    *out << "{x " << r.x << ", y " << r.y << ", w " << r.width << ", h " << r.height << "}";
}

namespace {

using test::FixtureAssets;
using test::TestGame;

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// What the probes were asked to do, in order; process-wide so several probes share one record.
struct ProbeRecord {
    std::vector<std::string> calls;
};

// Stream output drops trailing zeros, so 3 gives "3" and 2.5 gives "2.5"; std::to_string would
// give "3.000000" and the expected calls would not match.
std::string Number(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// A behaviour whose registered methods record their calls.
class UiProbe : public Behaviour {
public:
    // The name by which scene data and qualified bindings such as "UiProbe.RecordInt" refer to
    // this type.
    static constexpr const char* kTypeName = "UiProbe";
    // The strings are what bindings and error messages use, so renaming one breaks the tests that
    // spell it. The click reference is left out because only code sets it.
    static void Describe(TypeBuilder<UiProbe>& t) {
        t.Field("recordUpdates", &UiProbe::recordUpdates)
            .Field("hide", &UiProbe::hide)
            .Field("missing", &UiProbe::missing)
            .Method("Record", &UiProbe::Record)
            .Method("RecordInt", &UiProbe::RecordInt)
            .Method("RecordFloat", &UiProbe::RecordFloat)
            .Method("RecordText", &UiProbe::RecordText)
            .Method("HideTarget", &UiProbe::HideTarget)
            .Method("UseMissing", &UiProbe::UseMissing);
    }

    void Update() override {
        if (recordUpdates) {
            Add("update");
        }
        if (clickInUpdate.IsValid()) {
            // The input phase of this frame is already over when Update runs, so the click is
            // delivered in the next one.
            process().FindSystem<UiInput>()->Queue(clickInUpdate, PointerKind::Click);
            // Cleared so that one assignment queues one click and not one in every frame.
            clickInUpdate = nullptr;
        }
    }
    void Record() { Add("Record"); }
    void RecordInt(int v) { Add("RecordInt " + std::to_string(v)); }
    void RecordFloat(float v) { Add("RecordFloat " + Number(v)); }
    // Adds the text bare, without a prefix, so a button bound to its own name shows up in the
    // record as just that name.
    void RecordText(std::string s) { Add(s); }
    // Needs the reference to be set. The record is written after the hiding, so its entry shows
    // that the hiding went through.
    void HideTarget() {
        hide->SetActive(false);
        Add("HideTarget");
    }
    void UseMissing() {
        // Tests leave this reference unset; using it ends the call here, so the entry on the next
        // line must not turn up in the record.
        missing->SetActive(false);
        Add("UseMissing went on");
    }

    bool recordUpdates = false;
    ObjectRef hide;
    ObjectRef missing;
    ObjectRef clickInUpdate;  // queued for a click by the next Update

private:
    // The record belongs to the process, and each test has its own game, so no calls leak from one
    // test to another.
    void Add(const std::string& what) { process().Statics<ProbeRecord>().calls.push_back(what); }
};

// A fresh environment over the fixture assets and a scratch data folder, with one process.
class UiHarness : public ::testing::Test, public test::GameLookups<UiHarness> {
    friend class test::GameLookups<UiHarness>;  // reaches the process

protected:
    // Registering the probe next to the platform's types is what lets JSON scenes contain it and
    // lets bindings name it.
    UiHarness()
        : game_(std::make_unique<TestGame>(
              FixtureAssets("ui"),
              [](TypeCatalog& t) {
                  RegisterUiTypes(t);
                  RegisterDeviceTypes(t);
                  t.Register<UiProbe>();
              },
              [](Environment& e) {
                  InstallDevice(e);
                  InstallUi(e);
              })) {}

    Process& process() { return game_->process(); }
    UiInput& ui() { return *game_->process().FindSystem<UiInput>(); }
    std::vector<std::string>& Calls() { return game_->process().Statics<ProbeRecord>().calls; }
    // A fixed step of a sixtieth of a second, so frame counts in the tests can be read as time.
    void Frame() { game_->process().RunFrame(1.0 / 60.0); }

    void LoadFixture() { game_->process().scenes().LoadNow("UiFixture"); }
    // Code-built UI ------------------------------------------------------------------------

    SceneObject& MakeObject(const std::string& name, SceneObject* parent = nullptr) {
        return game_->process().CreateObject(name, parent);
    }
    // Canvases of equal sort order fall back on scene order, so tests about stacking pass an
    // explicit value.
    SceneObject& MakeCanvas(const std::string& name, int sortOrder = 0) {
        SceneObject& o = MakeObject(name);
        game_->process().AddComponent<Canvas>(o).SetSortOrder(sortOrder);
        return o;
    }
    SceneObject& MakeProbe() {
        SceneObject& o = MakeObject("Probe");
        game_->process().AddComponent<UiProbe>(o);
        return o;
    }
    // A button covering {x, y, w, h} of its parent, whose click records `name`.
    Button& MakeButton(SceneObject& parent, const std::string& name, Rect r, SceneObject& probe) {
        // With both anchors and the pivot at the lower left, the anchored position is the button's
        // lower-left corner and the size delta its size, so r can be passed through unchanged.
        SceneObject& o = MakeObject(name, &parent);
        auto& rt = game_->process().AddComponent<RectTransform>(o);
        rt.SetAnchorMin({0, 0});
        rt.SetAnchorMax({0, 0});
        rt.SetPivot({0, 0});
        rt.SetAnchoredPosition({r.x, r.y});
        rt.SetSizeDelta({r.width, r.height});
        auto& b = game_->process().AddComponent<Button>(o);
        // Three distinct texts, such as "A down", "A up" and "A", tell press, release and click
        // apart. Bindings that a test adds later run after these.
        b.AddOnClick({probe.Self(), "RecordText", std::string(name)});
        b.AddOnPointerDown({probe.Self(), "RecordText", name + " down"});
        b.AddOnPointerUp({probe.Self(), "RecordText", name + " up"});
        return b;
    }

    // Builds scene data into a scratch scene; the loader's messages, none when it built.
    std::vector<std::string> BuildErrors(const std::string& json) {
        // The scene is a throwaway local, so a failed build leaves nothing behind in the process's
        // own scenes.
        Scene scratch("Scratch", -1);
        SceneBuilder builder(game_->process(), scratch, "inline.scene.json");
        try {
            builder.BuildScene(nlohmann::json::parse(json));
        } catch (const SceneDataError& e) {
            // Only the loader's own error is turned into messages. A malformed JSON literal in a
            // test throws something else and fails the test instead of passing as an expected
            // error.
            return e.Messages();
        }
        return {};
    }

private:
    std::unique_ptr<TestGame> game_;
};

using UiTextTest = UiHarness;
using SliderTest = UiHarness;
using UiImageTest = UiHarness;
using UiSceneTest = UiHarness;
using UiLayoutTest = UiHarness;
using UiInputTest = UiHarness;
using ButtonTest = UiHarness;
using UiVisibilityTest = UiHarness;

// One object "B" with `component`, next to a probe with id "probe".
std::string SceneWith(const std::string& component) {
    // The argument is pasted into the component list as it is, so it has to be complete JSON.
    // References to "#probe" resolve because the first object carries that id.
    return R"({"objects": [{"name": "Probe", "id": "probe", "components": [{"type": "UiProbe"}]},
                           {"name": "B", "components": [)" +
           component + "]}]}";
}

// Rich text --------------------------------------------------------------------------------

struct RichCase {
    const char* name;
    const char* text;
    std::vector<TextRun> runs;  // at base size 20
};

TEST(RichText, SplitsTextIntoRunsBySize) {
    // Sizes nest like a stack: in the nested case 50 falls back to 30 and then to 20. A tag counts
    // only if it is well formed and closed; otherwise its characters remain as text in the
    // surrounding size. So with an unclosed outer tag "<size=30>a" is one literal run at 20, while
    // the closed inner pair still sets "b" to 40. Neighbouring runs of equal size are merged, and
    // empty ones are dropped.
    const RichCase cases[] = {
        {"plain", "Day 1", {{"Day 1", 20}}},
        {"empty", "", {}},
        {"one tag", "<size=40>Day</size> 1", {{"Day", 40}, {" 1", 20}}},
        {"nested",
         "a<size=30>b<size=50>c</size>d</size>e",
         {{"a", 20}, {"b", 30}, {"c", 50}, {"d", 30}, {"e", 20}}},
        {"a tag of the base size joins its neighbours", "<size=20>a</size>b", {{"ab", 20}}},
        {"empty tag", "<size=30></size>x", {{"x", 20}}},
        {"tags only", "<size=30></size>", {}},
        {"upper-case tag", "<SIZE=30>x</Size>", {{"x", 30}}},
        {"unclosed", "<size=30>abc", {{"<size=30>abc", 20}}},
        {"unclosed outer, closed inner",
         "<size=30>a<size=40>b</size>",
         {{"<size=30>a", 20}, {"b", 40}}},
        {"stray close", "a</size>b", {{"a</size>b", 20}}},
        {"close before open", "</size><size=30>x</size>", {{"</size>", 20}, {"x", 30}}},
        {"not a number", "<size=abc>x</size>", {{"<size=abc>x</size>", 20}}},
        {"no number", "<size=>x</size>", {{"<size=>x</size>", 20}}},
        {"negative", "<size=-5>x</size>", {{"<size=-5>x</size>", 20}}},
        {"too many digits", "<size=12345>x</size>", {{"<size=12345>x</size>", 20}}},
        {"blank inside the tag", "<size= 30>x</size>", {{"<size= 30>x</size>", 20}}},
        {"cut off at the end", "x<size=3", {{"x<size=3", 20}}},
        {"other tags stay literal", "<b>bold</b>", {{"<b>bold</b>", 20}}},
        {"comparison signs", "1 < 2 > 0", {{"1 < 2 > 0", 20}}},
        {"a '<' right before a tag", "<<size=30>x</size>", {{"<", 20}, {"x", 30}}},
    };
    for (const RichCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseRichText(c.text, 20), c.runs) << c.text;
    }
}

TEST(RichText, PlainTextDropsOnlyWellFormedMarkUp) {
    // Only tags that the parser would act on disappear: the nested pair leaves "5" and "0", which
    // join to "50", while an unclosed, stray or non-numeric tag stays in full.
    const std::pair<const char*, const char*> cases[] = {
        {"<size=40>Day</size> 1", "Day 1"},
        {"Coins: <size=60><size=80>5</size>0</size>", "Coins: 50"},
        {"<size=30>open", "<size=30>open"},
        {"a</size>", "a</size>"},
        {"<size=abc>x</size>", "<size=abc>x</size>"},
        {"", ""},
    };
    for (const auto& [text, plain] : cases) {
        EXPECT_EQ(StripRichText(text), plain) << text;
    }
}

// Random mixes of tag pieces: the parser never fails, and the runs hold exactly the plain text.
TEST(RichText, AnyTextGivesRunsThatSpellThePlainText) {
    // The pieces are chosen to form whole tags, broken tags and near misses when joined at random,
    // with some text beyond ASCII among them.
    const char* const pieces[] = {"<size=", "12", "abc", ">",        "</size>", "<",
                                  "x",      "=",  "</",  "<size=7>", "\xc3\xa9"};
    // The seed is fixed, and std::mt19937 yields the same numbers on every platform, so a failing
    // round can be repeated.
    std::mt19937 random(20260301);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        // From 0 to 11 pieces, so the empty text comes up as well.
        int count = static_cast<int>(random() % 12);
        for (int i = 0; i < count; ++i) {
            text += pieces[random() % std::size(pieces)];
        }
        std::vector<TextRun> runs = ParseRichText(text, 14);
        std::string joined;
        for (const TextRun& r : runs) {
            EXPECT_FALSE(r.text.empty()) << text;
            joined += r.text;
        }
        EXPECT_EQ(joined, StripRichText(text));
        // Parsing may only take markup away; it must never add characters.
        EXPECT_LE(joined.size(), text.size());
    }
}

TEST_F(UiTextTest, ReadsRunsAndPlainText) {
    SceneObject& o = MakeObject("Label");
    auto& text = process().AddComponent<Text>(o);
    text.SetFontSize(24);
    // The words outside the tag take the font size of 24 set just before; the tag gives an
    // absolute size, not a factor.
    text.SetText("Level <size=48>3</size>");
    EXPECT_EQ(text.text(), "Level <size=48>3</size>");
    EXPECT_EQ(text.PlainText(), "Level 3");
    EXPECT_THAT(text.Runs(), ElementsAre(TextRun{"Level ", 24}, TextRun{"3", 48}));
    // With rich text off the same string is one literal run, tags included.
    text.SetRichText(false);
    EXPECT_EQ(text.PlainText(), "Level <size=48>3</size>");
    EXPECT_THAT(text.Runs(), ElementsAre(TextRun{"Level <size=48>3</size>", 24}));
    // The setter raises 0 to 1, while the same value in scene data is a load error, as the table
    // of data errors shows.
    text.SetFontSize(0);
    EXPECT_EQ(text.fontSize(), 1);
}

// Sliders and images ---------------------------------------------------------------------

struct SliderCase {
    const char* name;
    float min, max;
    bool wholeNumbers;
    float set;
    float expected;
};

TEST_F(SliderTest, ClampsEverySet) {
    // With whole numbers on, halves go away from zero, so 2.5 becomes 3 and not the even 2. A
    // range of one point takes every value to that point, and NaN, which no comparison would
    // clamp, ends at the minimum.
    const SliderCase cases[] = {
        {"inside", 0, 10, false, 2.5f, 2.5f},
        {"below", 0, 10, false, -5, 0},
        {"above", 0, 10, false, 25, 10},
        {"negative range", -5, -1, false, 0, -1},
        {"empty range", 3, 3, false, 7, 3},
        {"whole numbers round down", 0, 10, true, 2.4f, 2},
        {"whole numbers round up", 0, 10, true, 2.6f, 3},
        {"whole numbers round halves away from zero", 0, 10, true, 2.5f, 3},
        {"whole numbers above", 0, 10, true, 10.7f, 10},
        {"whole numbers below", 0, 10, true, -0.4f, 0},
        {"not a number", 1, 10, false, std::nanf(""), 1},
    };
    SceneObject& o = MakeObject("Meter");
    auto& slider = process().AddComponent<Slider>(o);
    for (const SliderCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Rounding is switched off before the range changes, so a whole-number case does not
        // affect how the next one is set up.
        slider.SetWholeNumbers(false);
        // The slider is shared, so going from -5..-1 to 3..3 puts the new minimum above the old
        // maximum for a moment. The setters have to bear that; only the final range counts.
        slider.SetMinValue(c.min);
        slider.SetMaxValue(c.max);
        slider.SetWholeNumbers(c.wholeNumbers);
        slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(slider.value(), c.expected);
    }
}

TEST_F(SliderTest, NormalizedValueAndRangeChanges) {
    auto& slider = process().AddComponent<Slider>(MakeObject("Meter"));
    slider.SetMaxValue(6);
    slider.SetMinValue(2);
    // In the range 2..6 the value 3 is one part of four, hence 0.25, and a half is 4. A normalised
    // 2 is cut to 1, the maximum.
    slider.SetValue(3);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.25f);
    slider.SetNormalizedValue(0.5f);
    EXPECT_FLOAT_EQ(slider.value(), 4);
    slider.SetNormalizedValue(2);
    EXPECT_FLOAT_EQ(slider.value(), 6);
    // A narrower range takes the value with it.
    slider.SetMaxValue(5);
    EXPECT_FLOAT_EQ(slider.value(), 5);
    slider.SetValue(3.4f);
    // Switching to whole numbers rounds the present value at once, 3.4 to 3, without a new set.
    slider.SetWholeNumbers(true);
    EXPECT_FLOAT_EQ(slider.value(), 3);
    // The range is now 5..5. The normalised value of an empty range is 0 rather than the result of
    // a division by zero.
    slider.SetMinValue(5);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0);
}

TEST_F(UiImageTest, FillIsClamped) {
    auto& image = process().AddComponent<Image>(MakeObject("Fill"));
    EXPECT_FLOAT_EQ(image.fillAmount(), 1);
    // NaN ends at 0, the lower bound, just as it ends at the minimum for a slider.
    const std::pair<float, float> cases[] = {{0.3f, 0.3f}, {1.5f, 1}, {-0.2f, 0},
                                             {0, 0},       {1, 1},    {std::nanf(""), 0}};
    for (const auto& [set, expected] : cases) {
        image.SetFillAmount(set);
        EXPECT_FLOAT_EQ(image.fillAmount(), expected) << set;
    }
}

// Scene data -------------------------------------------------------------------------------

TEST_F(UiSceneTest, DataIsReadAndKeptInRange) {
    LoadFixture();
    auto& meter = Get<Slider>("meter");
    EXPECT_FLOAT_EQ(meter.maxValue(), 10);
    EXPECT_FLOAT_EQ(meter.value(), 10) << "value 25 in scene data, range 0..10";
    EXPECT_FLOAT_EQ(meter.normalizedValue(), 1);

    auto& fill = Get<Image>("fill");
    EXPECT_FLOAT_EQ(fill.fillAmount(), 1) << "fillAmount 1.5 in scene data";
    EXPECT_EQ(fill.fillMethod(), FillMethod::Radial360);
    EXPECT_EQ(fill.sprite(), "circle");

    auto& label = Get<Text>("label");
    EXPECT_EQ(label.PlainText(), "Day 1");
    EXPECT_EQ(label.fontSize(), 20);
    EXPECT_EQ(label.alignment(), TextAnchor::MiddleCenter);
    EXPECT_THAT(label.Runs(), ElementsAre(TextRun{"Day", 40}, TextRun{" 1", 20}));

    // Bindings write back as scene data, the target as its path.
    auto& play = Get<Button>("play");
    // Reads the list back through the type's field description, the route by which a component is
    // written as scene data.
    const FieldInfo* onClick = play.Type().FindField("onClick");
    ASSERT_NE(onClick, nullptr);
    nlohmann::json written = onClick->write(onClick->instanceAccess(play));
    // The assertion guards the indexes used below, the highest of which is 4.
    ASSERT_EQ(written.size(), 5u);
    // The method keeps the form it was given in the data: a qualified name stays qualified and, in
    // entry 0, a plain one stays plain. A binding without an argument writes no argument key at
    // all.
    EXPECT_EQ(written[1],
              nlohmann::json::parse(
                  R"({"target": "/Probe", "method": "UiProbe.RecordInt", "argument": 7})"));
    EXPECT_EQ(written[0], nlohmann::json::parse(R"({"target": "/Probe", "method": "Record"})"));
    EXPECT_EQ(written[4]["argument"], "Pause");
    EXPECT_TRUE(play.CheckBindings().empty());
}

struct DataErrorCase {
    const char* name;
    const char* component;
    const char* message;  // a substring of the loader's one message
};

TEST_F(UiSceneTest, ErrorsNameFileObjectAndField) {
    // Each component has one fault, so one message is expected. Where a case spells out the start,
    // the message gives the file, the object's path and then the component or field. List entries
    // are numbered from 0.
    const DataErrorCase cases[] = {
        {"slider range upside down", R"({"type": "Slider", "minValue": 5, "maxValue": 1})",
         "inline.scene.json:/B: Slider: minValue 5 is greater than maxValue 1"},
        {"binding without a method", R"({"type": "Button", "onClick": [{"target": "#probe"}]})",
         "inline.scene.json:/B: Button.onClick: entry 0: missing \"method\""},
        {"binding without a target", R"({"type": "Button", "onClick": [{"method": "Record"}]})",
         "Button.onClick: entry 0: missing \"target\""},
        {"binding to an unknown id",
         R"({"type": "Button", "onPointerUp": [{"target": "#nobody", "method": "Record"}]})",
         "inline.scene.json:/B: Button.onPointerUp: no object with id \"#nobody\""},
        {"target not a reference",
         R"({"type": "Button", "onClick": [{"target": "probe", "method": "Record"}]})",
         "Button.onClick: entry 0: target: expected a reference \"#id\" or null"},
        {"empty method name",
         R"({"type": "Button", "onClick": [{"target": "#probe", "method": ""}]})",
         "entry 0: method: expected a method name"},
        {"method with two dots",
         R"({"type": "Button", "onClick": [{"target": "#probe", "method": "A.B.C"}]})",
         "method: expected \"Method\" or \"Type.Method\", got \"A.B.C\""},
        {"true as an argument",
         R"({"type": "Button", "onClick": [{"target": "#probe", "method": "Record", "argument": true}]})",
         "entry 0: expected an argument that is a whole number, a number or a text, got true"},
        {"argument too large",
         R"({"type": "Button", "onClick": [{"target": "#probe", "method": "RecordInt", "argument": 99999999999}]})",
         "argument: 99999999999 is too large for a whole number"},
        {"misspelt binding key",
         R"({"type": "Button", "onClick": [{"target": "#probe", "method": "Record", "arg": 1}]})",
         "unknown key \"arg\" (a binding has target, method and argument)"},
        {"binding list not a list", R"({"type": "Button", "onClick": {"target": "#probe"}})",
         "Button.onClick: expected a list, got an object"},
        {"binding not an object", R"({"type": "Button", "onClick": ["Record"]})",
         "entry 0: expected a binding"},
        {"unknown alignment", R"({"type": "Text", "alignment": "Middle"})",
         "Text.alignment: unknown value \"Middle\" (one of UpperLeft, UpperCenter"},
        {"unknown fill method", R"({"type": "Image", "fillMethod": "Radial"})",
         "Image.fillMethod: unknown value \"Radial\" (one of None, Horizontal, Vertical, "
         "Radial360)"},
        {"font size zero", R"({"type": "Text", "fontSize": 0})",
         "Text: fontSize must be 1 or more, got 0"},
        {"anchors crossed",
         R"({"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [0, 1]})",
         "RectTransform: anchorMin must not be above or right of anchorMax"},
        {"vector of the wrong size", R"({"type": "RectTransform", "pivot": [0.5]})",
         "RectTransform.pivot: expected [x, y], got a list of 1"},
        {"canvas without size", R"({"type": "Canvas", "referenceWidth": 0})",
         "Canvas: referenceWidth and referenceHeight must be positive"},
        {"misspelt field", R"({"type": "Button", "onclick": []})", "Button.onclick: unknown field"},
        {"unknown sprite", R"({"type": "Image", "sprite": "Star"})",
         "inline.scene.json:/B: Image: sprite: no built-in sprite \"Star\" (rounded, circle"},
        {"unknown shortcut key", R"({"type": "Button", "shortcut": "Enter"})",
         "Button: shortcut: no key named \"Enter\""},
        {"colour above one", R"({"type": "Image", "color": [1.5, 0, 0]})",
         "Image: color: every component must be between 0 and 1"},
    };
    for (const DataErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> errors = BuildErrors(SceneWith(c.component));
        // All the messages are printed on a mismatch, and the assertion keeps errors[0] from being
        // read when there are none.
        ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
        EXPECT_THAT(errors[0], HasSubstr(c.message));
    }
    // The same pieces, well formed, build.
    EXPECT_TRUE(BuildErrors(SceneWith(R"({"type": "Button", "onClick": [
            {"target": "#probe", "method": "RecordFloat", "argument": 1.5},
            {"target": "#probe", "method": "RecordText", "argument": "x"},
            {"target": null, "method": "Record", "argument": null}]})"))
                    .empty());
}

// Layout -------------------------------------------------------------------------------------

struct LayoutCase {
    const char* name;
    Vec2 anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot;
    Rect expected;  // inside a 1280x720 canvas
};

TEST_F(UiLayoutTest, PlacesRectsByAnchors) {
    // The size is the anchor span times the canvas plus the size delta; the pivot then sits at the
    // anchored position from the anchors. For the upper-right case the pivot is at (1280 - 10, 720
    // - 10) and the rectangle reaches back by its full 100x50, giving (1170, 660). Stretched with
    // -40 the width is 1240, and the centred pivot shares the margin out as 20 on each side.
    const LayoutCase cases[] = {
        {"defaults: centred 100x100",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 100},
         {0.5f, 0.5f},
         {590, 310, 100, 100}},
        {"lower-left anchor",
         {0, 0},
         {0, 0},
         {150, 100},
         {200, 100},
         {0.5f, 0.5f},
         {50, 50, 200, 100}},
        {"upper-right corner with a margin",
         {1, 1},
         {1, 1},
         {-10, -10},
         {100, 50},
         {1, 1},
         {1170, 660, 100, 50}},
        {"stretched over the canvas",
         {0, 0},
         {1, 1},
         {0, 0},
         {0, 0},
         {0.5f, 0.5f},
         {0, 0, 1280, 720}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0, 0},
         {-40, -20},
         {0.5f, 0.5f},
         {20, 10, 1240, 700}},
        {"bottom bar", {0, 0}, {1, 0}, {0, 0}, {0, 80}, {0.5f, 0}, {0, 0, 1280, 80}},
        {"pivot at its own corner",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, 20},
         {100, 50},
         {0, 0},
         {650, 380, 100, 50}},
        {"right half, moved up",
         {0.5f, 0},
         {1, 1},
         {0, 30},
         {0, 0},
         {0.5f, 0.5f},
         {640, 30, 640, 720}},
    };
    SceneObject& canvas = MakeCanvas("Canvas");
    SceneObject& o = MakeObject("Widget", &canvas);
    // One transform serves all the cases. Each case sets all five values, so nothing is carried
    // over from the one before.
    auto& rt = process().AddComponent<RectTransform>(o);
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        rt.SetAnchorMin(c.anchorMin);
        rt.SetAnchorMax(c.anchorMax);
        rt.SetAnchoredPosition(c.anchoredPosition);
        rt.SetSizeDelta(c.sizeDelta);
        rt.SetPivot(c.pivot);
        EXPECT_EQ(ComputeRect(o), c.expected);
    }
}

TEST_F(UiLayoutTest, NestsInParentRects) {
    SceneObject& canvas = MakeCanvas("Canvas");
    // With the default centre anchors the panel starts at ((800 - 400) / 2, (600 - 300) / 2) =
    // (200, 150).
    canvas.GetComponent<Canvas>()->SetReferenceSize({800, 600});
    // A 400x300 panel in the middle, a plain grouping object in it, and a close button in the
    // panel's upper-right corner.
    SceneObject& panel = MakeObject("Panel", &canvas);
    auto& panelRt = process().AddComponent<RectTransform>(panel);
    panelRt.SetSizeDelta({400, 300});
    // Has no RectTransform on purpose: it must pass the panel's rectangle on to its children.
    SceneObject& group = MakeObject("Group", &panel);
    SceneObject& close = MakeObject("Close", &group);
    auto& closeRt = process().AddComponent<RectTransform>(close);
    closeRt.SetAnchorMin({1, 1});
    closeRt.SetAnchorMax({1, 1});
    closeRt.SetPivot({1, 1});
    // The panel's upper-right corner is (600, 450), and the pivot there takes 40 off both, which
    // gives (560, 410).
    closeRt.SetSizeDelta({40, 40});

    EXPECT_EQ(ComputeRect(panel), (Rect{200, 150, 400, 300}));
    EXPECT_EQ(ComputeRect(group), ComputeRect(panel)) << "no RectTransform: the parent's rect";
    EXPECT_EQ(ComputeRect(close), (Rect{560, 410, 40, 40}));
    // On a screen twice as wide the canvas widens and the panel stays centred.
    EXPECT_EQ(ComputeRect(close, {1600, 600}), (Rect{960, 410, 40, 40}));
    // Under no canvas the root is 1280x720.
    SceneObject& loose = MakeObject("Loose");
    // The defaults are centre anchors and a size of 100x100, so the corner is at (640 - 50, 360 -
    // 50).
    process().AddComponent<RectTransform>(loose);
    EXPECT_EQ(ComputeRect(loose), (Rect{590, 310, 100, 100}));
}

TEST_F(UiLayoutTest, ScalesTheCanvasToTheScreen) {
    struct ScaleCase {
        int width, height;
        float scale;
        Vec2 size;
    };
    // The scale is the smaller of width / 1280 and height / 720, and the canvas is the screen
    // divided by it. At 2960x1440 the ratios are 2.31 and 2, so the canvas is 1480x720; at 640x720
    // they are 0.5 and 1, so it is 1280x1440. The canvas grows along the roomier side and does not
    // drop below its reference size.
    const ScaleCase cases[] = {
        {1280, 720, 1, {1280, 720}},     {2560, 1440, 2, {1280, 720}},
        {1920, 1080, 1.5f, {1280, 720}}, {1280, 1024, 1, {1280, 1024}},
        {2960, 1440, 2, {1480, 720}},    {640, 720, 0.5f, {1280, 1440}},
    };
    auto& canvas = *MakeCanvas("Canvas").GetComponent<Canvas>();
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_FLOAT_EQ(canvas.ScaleFor(c.width, c.height), c.scale);
        EXPECT_FLOAT_EQ(canvas.SizeOn(c.width, c.height).x, c.size.x);
        EXPECT_FLOAT_EQ(canvas.SizeOn(c.width, c.height).y, c.size.y);
    }
}

TEST(UiRect, ContainsItsLowerEdgesOnly) {
    // Spans 10 up to but not including 110, and 20 up to but not including 70, so two rectangles
    // that touch never both claim a point on their shared edge.
    const Rect r{10, 20, 100, 50};
    EXPECT_TRUE(r.Contains({10, 20}));
    EXPECT_TRUE(r.Contains({109.9f, 69.9f}));
    EXPECT_FALSE(r.Contains({110, 30}));
    EXPECT_FALSE(r.Contains({50, 70}));
    EXPECT_FALSE(r.Contains({9.9f, 30}));
    // A negative width is not flipped round: the point lies between -5 and 0 and is still outside.
    EXPECT_FALSE((Rect{0, 0, -5, 10}).Contains({-1, 1}));
}

TEST_F(UiInputTest, HitTestsTheTopmostShownButton) {
    SceneObject& probe = MakeProbe();
    // The front canvas comes first in scene order but sorts above the main one.
    SceneObject& front = MakeCanvas("Front", 5);
    SceneObject& main = MakeCanvas("Main", 0);
    // A covers 0..200 by 0..100, B 100..300 by 50..150 and C 250..350 by 0..100, so each pair of
    // neighbours overlaps in a strip that the cases probe.
    Button& a = MakeButton(main, "A", {0, 0, 200, 100}, probe);
    Button& b = MakeButton(main, "B", {100, 50, 200, 100}, probe);
    Button& c = MakeButton(front, "C", {250, 0, 100, 100}, probe);
    // Neither of these can be hit: no rect of its own, no canvas.
    process().AddComponent<Button>(MakeObject("NoRect", &main));
    // It covers the whole reference screen, so the case with nothing at (600, 600) would find it
    // if a button without a canvas could be hit.
    MakeButton(MakeObject("NoCanvas"), "Loose", {0, 0, 1280, 720}, probe);

    struct HitCase {
        const char* name;
        Vec2 point;
        Button* expected;
    };
    // Within a canvas the later sibling wins; between canvases the higher sort order wins,
    // whatever the scene order.
    const HitCase cases[] = {
        {"only A", {50, 25}, &a},
        {"A and B: B is later", {150, 75}, &b},
        {"B and C: C's canvas sorts higher", {275, 75}, &c},
        {"only C", {340, 10}, &c},
        {"nothing there", {600, 600}, nullptr},
        {"right edge of C is outside", {350, 10}, nullptr},
    };
    for (const HitCase& hc : cases) {
        SCOPED_TRACE(hc.name);
        EXPECT_EQ(UiInput::ButtonAt(process(), hc.point), hc.expected);
    }
    // From here on B is out of play, which the later checks depend on: the next point falls
    // through to A, and with C's canvas hidden (275, 75) has nothing left.
    b.gameObject().SetActive(false);
    EXPECT_EQ(UiInput::ButtonAt(process(), {150, 75}), &a) << "an inactive button is not hit";
    front.GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(UiInput::ButtonAt(process(), {275, 75}), nullptr) << "a hidden canvas is not hit";
    // Pixels are divided by the canvas scale: on a 2560x1440 screen (scale 2) A spans 0..400.
    Screen::Of(process()).SetSize(2560, 1440);
    // Halved, the point is (195, 95), just inside A; the next one, (205, 5), is just past its
    // right edge.
    EXPECT_EQ(UiInput::ButtonAt(process(), {390, 190}), &a);
    EXPECT_EQ(UiInput::ButtonAt(process(), {410, 10}), nullptr);
    front.GetComponent<Canvas>()->SetEnabled(true);
    EXPECT_EQ(UiInput::ButtonAt(process(), {680, 20}), &c) << "a canvas shown again is hit";
    // Inside the front canvas the main one's buttons sort as the front's.
    main.transform().SetParent(&front.transform());
    EXPECT_EQ(UiInput::ButtonAt(process(), {50, 50}), &a);
    front.SetActive(false);
    EXPECT_EQ(UiInput::ButtonAt(process(), {50, 50}), nullptr) << "nor one under a hidden parent";
}

// Buttons ----------------------------------------------------------------------------------

TEST_F(ButtonTest, ClickRunsBindingsInOrderWithArguments) {
    LoadFixture();
    auto& play = Get<Button>("play");
    // A direct click runs only the click list, without the pointer-down and pointer-up lists;
    // Press further down runs all three in order.
    EXPECT_TRUE(play.Click());
    EXPECT_THAT(Calls(),
                ElementsAre("Record", "RecordInt 7", "RecordFloat 2.5", "RecordFloat 3", "Pause"));
    Calls().clear();
    EXPECT_TRUE(play.PointerDown());
    EXPECT_THAT(Calls(), ElementsAre("down"));
    Calls().clear();
    EXPECT_TRUE(play.PointerUp());
    EXPECT_THAT(Calls(), ElementsAre("up"));
    Calls().clear();
    EXPECT_TRUE(play.Press());
    EXPECT_THAT(Calls(), ElementsAre("down", "up", "Record", "RecordInt 7", "RecordFloat 2.5",
                                     "RecordFloat 3", "Pause"));
}

TEST_F(ButtonTest, DoesNothingUnlessShownAndInteractable) {
    struct PressCase {
        const char* name;
        std::function<void(SceneObject& canvas, SceneObject& panel, SceneObject& object,
                           Button& button)>
            setUp;
        // Kept apart from visible because a button that is not interactable is still drawn.
        bool pressable;
        bool visible;
    };
    const PressCase cases[] = {
        {"shown and interactable", [](SceneObject&, SceneObject&, SceneObject&, Button&) {}, true,
         true},
        {"not interactable",
         [](SceneObject&, SceneObject&, SceneObject&, Button& b) { b.SetInteractable(false); },
         false, true},
        {"object inactive",
         [](SceneObject&, SceneObject&, SceneObject& o, Button&) { o.SetActive(false); }, false,
         false},
        {"parent inactive",
         [](SceneObject&, SceneObject& p, SceneObject&, Button&) { p.SetActive(false); }, false,
         false},
        {"button disabled",
         [](SceneObject&, SceneObject&, SceneObject&, Button& b) { b.SetEnabled(false); }, false,
         false},
        {"canvas disabled",
         [](SceneObject& c, SceneObject&, SceneObject&, Button&) {
             c.GetComponent<Canvas>()->SetEnabled(false);
         },
         false, false},
        {"canvas object inactive",
         [](SceneObject& c, SceneObject&, SceneObject&, Button&) { c.SetActive(false); }, false,
         false},
        {"nested canvas disabled",
         [](SceneObject&, SceneObject& p, SceneObject&, Button&) {
             // A canvas on the panel between button and root: disabling it hides the button
             // although the outer canvas is on.
             p.process().AddComponent<Canvas>(p).SetEnabled(false);
         },
         false, false},
        {"nested canvas enabled",
         [](SceneObject&, SceneObject& p, SceneObject&, Button&) {
             p.process().AddComponent<Canvas>(p);
         },
         true, true},
        {"no canvas at all",
         [](SceneObject& c, SceneObject&, SceneObject&, Button&) {
             // Without any canvas the button counts as visible and can be pressed by a call, even
             // though a hit test does not find it.
             c.process().Destroy(*c.GetComponent<Canvas>());
         },
         true, true},
    };
    SceneObject& probe = MakeProbe();
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& canvas = MakeCanvas("Canvas");
        SceneObject& panel = MakeObject("Panel", &canvas);
        Button& button = MakeButton(panel, "B", {0, 0, 100, 100}, probe);
        c.setUp(canvas, panel, button.gameObject(), button);
        // The case without a canvas depends on this frame, since the destroyed component is still
        // there until it runs.
        Frame();  // component destroys take effect
        Calls().clear();
        EXPECT_EQ(button.CanPress(), c.pressable);
        EXPECT_EQ(IsVisible(button.gameObject()), c.visible);
        EXPECT_EQ(button.Click(), c.pressable);
        EXPECT_EQ(button.PointerDown(), c.pressable);
        EXPECT_EQ(button.PointerUp(), c.pressable);
        EXPECT_EQ(button.Press(), c.pressable);
        // One call each for the click, the down and the up, and three for the press, make six. A
        // refused call must record nothing at all.
        EXPECT_EQ(Calls().size(), c.pressable ? 6u : 0u);
        process().Destroy(canvas);
        // Carries out the destroy, so the next case's canvas does not share the scene with this
        // one.
        Frame();
    }
}

TEST_F(ButtonTest, GraphicColourFollowsInteractable) {
    auto& b = process().AddComponent<Button>(MakeObject("B"));
    EXPECT_EQ(b.graphicColor(), b.normalColor());
    b.SetInteractable(false);
    EXPECT_EQ(b.graphicColor(), b.disabledColor());
    // Were the two colours equal, the checks above would pass without showing anything.
    EXPECT_NE(b.normalColor(), b.disabledColor());
}

// What is drawn: the graphic's own colour times the button's tint of the moment.
TEST_F(ButtonTest, DrawnColourIsTheGraphicTintedByTheButtonState) {
    // Image, text and button share one object, so the button's tint applies to both graphics
    // there.
    SceneObject& object = MakeObject("B");
    auto& image = process().AddComponent<Image>(object);
    auto& text = process().AddComponent<Text>(object);
    image.SetColor({0.8f, 0.4f, 1, 1});
    text.SetColor({1, 1, 1, 0.5f});
    EXPECT_EQ(DrawnColor(image), (Color{0.8f, 0.4f, 1, 1}));  // no button: as it is
    auto& b = process().AddComponent<Button>(object);
    // Tinted colours are float products, so they are compared within a small tolerance; the
    // untinted one above is compared exactly.
    auto near = [](Color a, Color e) {
        return std::fabs(a.r - e.r) < 1e-5f && std::fabs(a.g - e.g) < 1e-5f &&
               std::fabs(a.b - e.b) < 1e-5f && std::fabs(a.a - e.a) < 1e-5f;
    };
    EXPECT_TRUE(near(DrawnColor(image), {0.8f, 0.4f, 1, 1}));
    b.PointerDown();
    EXPECT_TRUE(b.held());
    // The held tint multiplies red, green and blue by 0.784 and leaves alpha alone, so 0.8 becomes
    // about 0.627.
    EXPECT_TRUE(near(DrawnColor(image), {0.8f * 0.784f, 0.4f * 0.784f, 0.784f, 1}));
    EXPECT_TRUE(near(DrawnColor(text), {0.784f, 0.784f, 0.784f, 0.5f}));
    b.PointerUp();
    EXPECT_FALSE(b.held());
    EXPECT_TRUE(near(DrawnColor(image), {0.8f, 0.4f, 1, 1}));
    // Disabled wins over held; a pointer going up clears the hold even then.
    b.PointerDown();
    b.SetInteractable(false);
    // The disabled tint also scales alpha: the text's own 0.5 times 0.502 gives about 0.251.
    EXPECT_TRUE(near(DrawnColor(text), {0.784f, 0.784f, 0.784f, 0.5f * 0.502f}));
    // The button cannot be pressed now, so no binding would run, but the held state still has to
    // be cleared, or it would stay stuck once the button is enabled again.
    b.PointerUp();
    EXPECT_FALSE(b.held());
    // A switched-off button tints nothing.
    b.SetEnabled(false);
    EXPECT_TRUE(near(DrawnColor(image), {0.8f, 0.4f, 1, 1}));
}

TEST_F(ButtonTest, BindingToAMissingMethodLogsOnceAndTheRestRuns) {
    // Scene data cannot hold such a binding (the loader refuses it); code-built UI can.
    SceneObject& probe = MakeProbe();
    SceneObject& canvas = MakeCanvas("Canvas");
    SceneObject& pauseObject = MakeObject("Pause", &canvas);
    auto& pause = process().AddComponent<Button>(pauseObject);
    // The misspelt name comes first, so the "after" calls prove that a failed binding does not
    // stop those behind it.
    pause.AddOnClick({probe.Self(), "Pauze", {}});
    pause.AddOnClick({probe.Self(), "RecordText", std::string("after")});
    const std::string problem =
        "button /Canvas/Pause: onClick[0]: no behaviour on \"Probe\" has a method \"Pauze\"";
    EXPECT_TRUE(pause.Click());
    // The second click shows that the log line is written once for the binding and not once for
    // each click.
    EXPECT_TRUE(pause.Click());
    EXPECT_THAT(Calls(), ElementsAre("after", "after"));
    EXPECT_EQ(CountLog(problem), 1);
    // The check returns the problem again although it has already been logged.
    EXPECT_THAT(pause.CheckBindings(), ElementsAre(problem));
}

TEST_F(ButtonTest, SceneDataBindingToNoMethodIsALoadError) {
    auto errors = BuildErrors(R"({"objects": [
        {"name": "Probe", "id": "probe", "components": [{"type": "UiProbe"}]},
        {"name": "Pause", "components": [{"type": "Button", "onClick": [
            {"target": "#probe", "method": "Record"},
            {"target": "#probe", "method": "Pauze"}]}]}]})");
    // The index counts from 0, so the second binding is named as [1]. The text after it matches
    // what a code-built button logs.
    EXPECT_THAT(errors, ElementsAre("inline.scene.json:/Pause: Button: onClick[1]: no behaviour on "
                                    "\"Probe\" has a method \"Pauze\""));
}

TEST_F(ButtonTest, BindingToADestroyedObjectLogsOnceAndTheFrameGoesOn) {
    LoadFixture();
    Get<UiProbe>("probe").recordUpdates = true;
    process().Destroy(Object("victim"));
    // The destroy takes effect during this frame. The calls are cleared afterwards because the
    // probe records its updates.
    Frame();
    Calls().clear();
    auto& gone = Get<Button>("gone");
    // The dangling target is found without a click.
    EXPECT_THAT(gone.CheckBindings(),
                ElementsAre("button /Canvas/Gone: onClick[0]: the target object was destroyed"));
    for (int i = 0; i < 2; ++i) {
        ui().Queue(Object("gone").Self(), PointerKind::Click);
        Frame();
    }
    // In both frames the binding behind the broken one still runs, and it runs before Update
    // because queued clicks belong to the input phase.
    EXPECT_THAT(Calls(), ElementsAre("after", "update", "after", "update"));
    // Two clicks put each of these texts into the log only once.
    EXPECT_EQ(CountLog("missing reference Button.onClick: its object was destroyed"), 1);
    EXPECT_EQ(CountLog("button /Canvas/Gone: onClick[0]"), 1);
}

TEST_F(ButtonTest, MissingReferenceInABoundMethodEndsThatCallOnly) {
    SceneObject& probe = MakeProbe();
    auto& b = process().AddComponent<Button>(MakeObject("B"));
    // The method is found and called; it is the unset reference inside it that ends the call. The
    // next binding must run all the same.
    b.AddOnClick({probe.Self(), "UseMissing", {}});
    b.AddOnClick({probe.Self(), "Record", {}});
    EXPECT_TRUE(b.Click());
    EXPECT_TRUE(b.Click());
    EXPECT_THAT(Calls(), ElementsAre("Record", "Record"));
    EXPECT_EQ(CountLog("missing reference UiProbe.missing: not set"), 1);
}

TEST_F(ButtonTest, PressChecksOnceEvenIfABindingHidesIt) {
    SceneObject& probe = MakeProbe();
    SceneObject& canvas = MakeCanvas("Canvas");
    Button& b = MakeButton(canvas, "B", {0, 0, 10, 10}, probe);
    // The button is made its own target, so its pointer-down list will hide it.
    probe.GetComponent<UiProbe>()->hide = b.gameObject().Self();
    // The pointer-down binding hides the button; its press still releases and clicks.
    b.AddOnPointerDown({probe.Self(), "HideTarget", {}});
    // Whether the button can be pressed is decided once, before the first binding, so the release
    // and the click still follow. The next press finds it hidden and returns false.
    EXPECT_TRUE(b.Press());
    EXPECT_THAT(Calls(), ElementsAre("B down", "HideTarget", "B up", "B"));
    EXPECT_FALSE(b.Press());
}

struct BindingCheckCase {
    const char* name;
    std::string method;
    MethodArg argument;
    bool nullTarget;
    std::string problem;  // "" when it resolves
};

TEST_F(ButtonTest, BindingProblemsAreNamed) {
    SceneObject& probe = MakeProbe();
    // Carries both a Text and a probe, so a qualified name is needed to say which component is
    // meant.
    SceneObject& label = MakeObject("Label");
    process().AddComponent<Text>(label);
    process().AddComponent<UiProbe>(label);
    // A whole number is accepted where a float is wanted, but 2.5 is not accepted for a whole
    // number. A qualified name can fail in three ways: no such type, type not on the object, or no
    // such method on the type.
    const BindingCheckCase cases[] = {
        {"plain name", "Record", {}, false, ""},
        {"qualified name", "UiProbe.RecordInt", 4, false, ""},
        {"whole number for a float", "RecordFloat", 4, false, ""},
        {"a platform component's method", "Text.SetText", std::string("Hi"), false, ""},
        {"unknown method", "Pauze", {}, false, "no behaviour on \"Probe\" has a method \"Pauze\""},
        {"unknown type",
         "Nope.Record",
         {},
         false,
         "no component type \"Nope\" (in \"Nope.Record\")"},
        {"type not on the object", "Text.SetText", std::string("x"), false,
         "\"Probe\" has no Text component"},
        {"type without the method",
         "UiProbe.Nope",
         {},
         false,
         "UiProbe on \"Probe\" has no method \"Nope\""},
        {"text for a whole number", "RecordInt", std::string("x"), false,
         "UiProbe.RecordInt takes a whole number, the binding gives the text \"x\""},
        {"decimal for a whole number", "RecordInt", 2.5f, false,
         "UiProbe.RecordInt takes a whole number, the binding gives the number 2.5"},
        {"argument for none", "Record", 3, false,
         "UiProbe.Record takes no argument, the binding gives the whole number 3"},
        {"no argument for a text",
         "RecordText",
         {},
         false,
         "UiProbe.RecordText takes a text, the binding gives none"},
        {"no target", "Record", {}, true, "no target object set"},
    };
    for (const BindingCheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Two cases use "Text.SetText". The one that should work goes to the label; the other goes
        // to the probe, which has no Text, to bring out that error.
        SceneObject& target = c.method == "Text.SetText" && c.problem.empty() ? label : probe;
        Binding binding{c.nullTarget ? ObjectRef{} : target.Self(), c.method, c.argument};
        // The error is the empty string for a binding that resolves, so one comparison covers good
        // and bad cases.
        EXPECT_EQ(CheckBinding(binding).error(), c.problem);
        auto& button = process().AddComponent<Button>(MakeObject("Button"));
        button.AddOnClick(binding);
        Calls().clear();
        // The result says that the button could be pressed, not that its bindings worked, so it is
        // true for the broken ones too.
        EXPECT_TRUE(button.Click());
        if (c.problem.empty()) {
            EXPECT_TRUE(button.CheckBindings().empty());
            // SetText changes the label and records nothing, so it is counted by hand; the text
            // itself is checked after the loop.
            EXPECT_EQ(Calls().size() + (c.method == "Text.SetText" ? 1u : 0u), 1u);
        } else {
            EXPECT_THAT(button.CheckBindings(),
                        ElementsAre("button /Button: onClick[0]: " + c.problem));
            EXPECT_TRUE(Calls().empty());
            // An unset target is logged with the wording for missing references, which is checked
            // after the loop.
            if (!c.nullTarget) {
                EXPECT_EQ(CountLog("button /Button: onClick[0]: " + c.problem), 1);
            }
        }
        process().Destroy(button.gameObject());
        Frame();
    }
    EXPECT_EQ(label.GetComponent<Text>()->text(), "Hi");
    EXPECT_EQ(CountLog("missing reference Button.onClick: not set"), 1);
}

TEST_F(UiVisibilityTest, FollowsObjectCanvasAndGraphics) {
    SceneObject& canvas = MakeCanvas("Canvas");
    SceneObject& label = MakeObject("Label", &canvas);
    auto& text = process().AddComponent<Text>(label);
    SceneObject& icon = MakeObject("Icon", &canvas);
    auto& image = process().AddComponent<Image>(icon);
    SceneObject& plain = MakeObject("Plain", &canvas);
    EXPECT_TRUE(IsVisible(label));
    EXPECT_TRUE(IsVisible(icon));
    // An object without any graphic counts as visible as long as it and its canvas are shown.
    EXPECT_TRUE(IsVisible(plain));
    // Disabling the graphic alone hides the object, although the object itself stays active.
    text.SetEnabled(false);
    image.SetEnabled(false);
    EXPECT_FALSE(IsVisible(label));
    EXPECT_FALSE(IsVisible(icon));
    text.SetEnabled(true);
    // The text is enabled again first, so it is the canvas alone that hides the label now.
    canvas.GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_FALSE(IsVisible(label));
    EXPECT_FALSE(IsVisible(plain));
    canvas.GetComponent<Canvas>()->SetEnabled(true);
    plain.SetActive(false);
    EXPECT_FALSE(IsVisible(plain));
    EXPECT_TRUE(IsVisible(label));
}

// Pointer events -----------------------------------------------------------------------------

TEST_F(UiInputTest, DeliversTheQueueInTheNextInputPhaseBeforeUpdate) {
    LoadFixture();
    Get<UiProbe>("probe").recordUpdates = true;
    ui().Queue(Object("play").Self(), PointerKind::Click);
    EXPECT_EQ(ui().queuedCount(), 1u);
    EXPECT_TRUE(Calls().empty()) << "nothing runs between frames";
    Frame();
    // A queued click acts as a whole press, with down and up before the click list. The update
    // comes last because the input phase runs before it.
    EXPECT_THAT(Calls(), ElementsAre("down", "up", "Record", "RecordInt 7", "RecordFloat 2.5",
                                     "RecordFloat 3", "Pause", "update"));
    EXPECT_EQ(ui().queuedCount(), 0u);
    Calls().clear();
    // A second frame shows that the queue was emptied and the click is not delivered twice.
    Frame();
    EXPECT_THAT(Calls(), ElementsAre("update"));
}

TEST_F(UiInputTest, QueuedDownAndUpRunTheirOwnLists) {
    LoadFixture();
    ui().Queue(Object("play").Self(), PointerKind::Down);
    Frame();
    EXPECT_THAT(Calls(), ElementsAre("down"));
    // A queued up runs only the release list; it does not complete a click with the down queued
    // earlier.
    ui().Queue(Object("play").Self(), PointerKind::Up);
    Frame();
    EXPECT_THAT(Calls(), ElementsAre("down", "up"));
    // Queued on a button that cannot be pressed: nothing.
    Get<Button>("play").SetInteractable(false);
    // Whether the button can be pressed is judged for queued actions as well, so this one leaves
    // the record unchanged.
    ui().Queue(Object("play").Self(), PointerKind::Click);
    Frame();
    EXPECT_THAT(Calls(), ElementsAre("down", "up"));
}

TEST_F(UiInputTest, ActionsQueuedDuringAFrameWaitForTheNext) {
    LoadFixture();
    auto& probe = Get<UiProbe>("probe");
    probe.recordUpdates = true;
    probe.clickInUpdate = Object("play").Self();
    // The probe queues its click during this frame's Update, too late for the input phase, so only
    // the update is recorded.
    Frame();
    EXPECT_THAT(Calls(), ElementsAre("update"));
    Calls().clear();
    Frame();
    EXPECT_THAT(Calls(), ElementsAre("down", "up", "Record", "RecordInt 7", "RecordFloat 2.5",
                                     "RecordFloat 3", "Pause", "update"));
}

TEST_F(UiInputTest, DropsActionsOnGoneOrPlainObjects) {
    LoadFixture();
    ui().Queue(Object("label").Self(), PointerKind::Click);
    // Taken before the destroy, so that the test still holds a reference to queue once the object
    // is gone.
    ObjectRef victim = Object("victim").Self();
    process().Destroy(Object("victim"));
    Frame();
    ui().Queue(victim, PointerKind::Click);
    Frame();
    EXPECT_TRUE(Calls().empty());
    // Both drops are silent towards the bindings but are logged, each with its own reason.
    EXPECT_EQ(CountLog("ui: a queued pointer action was dropped: /Canvas/Label has no Button"), 1);
    EXPECT_EQ(CountLog("ui: a queued pointer action was dropped: its object is gone"), 1);
}

TEST_F(UiInputTest, TouchPressesReleasesAndClicksTheButtonUnderTheFinger) {
    LoadFixture();  // Play spans 50..250 x 50..150
    Input& input = Input::Of(process());
    input.FeedTouch(3, TouchEvent::Down, {150, 100});
    Frame();
    EXPECT_THAT(Calls(), ElementsAre("down"));
    // Moving while still inside the button neither releases it nor presses it again.
    input.FeedTouch(3, TouchEvent::Move, {160, 110});
    Frame();
    EXPECT_THAT(Calls(), ElementsAre("down"));
    // The finger has moved by 10 but is lifted inside the same button, so the release counts as a
    // click.
    input.FeedTouch(3, TouchEvent::Up, {160, 110});
    Frame();
    EXPECT_THAT(Calls(), ElementsAre("down", "up", "Record", "RecordInt 7", "RecordFloat 2.5",
                                     "RecordFloat 3", "Pause"));
}

TEST_F(ButtonTest, AShortcutKeyPressesTheTopmostShownButtonLikeAFinger) {
    SceneObject& probe = MakeProbe();
    SceneObject& low = MakeCanvas("Low");
    SceneObject& high = MakeCanvas("High");
    high.GetComponent<Canvas>()->SetSortOrder(5);
    Button& hud = MakeButton(low, "Hud", {0, 0, 100, 100}, probe);
    Button& panel = MakeButton(high, "Panel", {0, 0, 100, 100}, probe);
    Button& other = MakeButton(low, "Other", {200, 0, 100, 100}, probe);
    hud.SetShortcut("E");
    panel.SetShortcut("E");
    // Several keys are separated by blanks, and either of them works the button.
    other.SetShortcut("Return Space");
    Frame();
    Input& input = Input::Of(process());
    // Down presses, up releases and clicks: a hold-to-fill button fills while the key is held.
    input.FeedKey(Key::E, true);
    Frame();
    // The lower canvas's button has the same key but gets nothing: a shortcut goes to one button,
    // the topmost.
    EXPECT_THAT(Calls(), ElementsAre("Panel down"));
    Calls().clear();
    input.FeedKey(Key::E, false);
    Frame();
    EXPECT_THAT(Calls(), ElementsAre("Panel up", "Panel"));
    // With the upper canvas hidden the key reaches the button below.
    Calls().clear();
    high.SetActive(false);
    input.FeedKey(Key::E, true);
    // Two keys in one frame are handled separately, each for its own button.
    input.FeedKey(Key::Space, true);
    Frame();
    EXPECT_THAT(Calls(), ElementsAre("Hud down", "Other down"));
    // Released in the frame the key goes up, whatever became of the canvas order.
    Calls().clear();
    input.FeedKey(Key::E, false);
    input.FeedKey(Key::Space, false);
    Frame();
    EXPECT_THAT(Calls(), ElementsAre("Hud up", "Hud", "Other up", "Other"));
}

TEST_F(ButtonTest, ReturnAndSpacePressTheFocusedButtonAsAFingerWould) {
    SceneObject& probe = MakeProbe();
    SceneObject& canvas = MakeCanvas("Canvas");
    // Left and Right are equally large and Act is smaller, so the focus should start on Left, the
    // first of the two in reading order.
    Button& left = MakeButton(canvas, "Left", {100, 100, 200, 100}, probe);
    MakeButton(canvas, "Right", {400, 100, 200, 100}, probe);
    Button& act = MakeButton(canvas, "Act", {700, 100, 100, 100}, probe);
    act.SetShortcut("Space");
    Frame();
    Input& input = Input::Of(process());
    UiFocus& focus = UiFocus::Of(process());
    // Hidden, Space is still the shortcut of its own button.
    input.FeedKey(Key::Space, true);
    // Down and up within one frame are both delivered in that frame for a key; a touch tapped that
    // fast needs a second frame for its release.
    input.FeedKey(Key::Space, false);
    Frame();
    EXPECT_THAT(Calls(), ElementsAre("Act down", "Act up", "Act"));
    EXPECT_FALSE(focus.shown());
    // Return with nothing of its own shows the focus, on the first of the largest, and presses
    // nothing; the next Return presses it, down while held, up and click on release.
    Calls().clear();
    input.FeedKey(Key::Return, true);
    input.FeedKey(Key::Return, false);
    Frame();
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(focus.ring(), &left);
    // Moves the ring from Left to its neighbour on the right, so the presses below cannot be
    // mistaken for the starting button's.
    input.FeedKey(Key::RightArrow, true);
    Frame();
    input.FeedKey(Key::RightArrow, false);
    input.FeedKey(Key::Return, true);
    Frame();
    EXPECT_THAT(Calls(), ElementsAre("Right down"));
    input.FeedKey(Key::Return, false);
    Frame();
    EXPECT_THAT(Calls(), ElementsAre("Right down", "Right up", "Right"));
    // With the focus shown, Space belongs to the focused button, not to the shortcut.
    Calls().clear();
    input.FeedKey(Key::Space, true);
    input.FeedKey(Key::Space, false);
    Frame();
    EXPECT_THAT(Calls(), ElementsAre("Right down", "Right up", "Right"));
    // A finger hides the ring; Space is the shortcut again.
    Calls().clear();
    // The touch lands on no button, so it can change the focus without recording a call.
    input.FeedTouch(0, TouchEvent::Down, {10, 600});
    input.FeedTouch(0, TouchEvent::Up, {10, 600});
    Frame();
    Frame();
    EXPECT_EQ(focus.ring(), nullptr);
    input.FeedKey(Key::Space, true);
    input.FeedKey(Key::Space, false);
    Frame();
    EXPECT_THAT(Calls(), ElementsAre("Act down", "Act up", "Act"));
}

TEST_F(ButtonTest, AHeldArrowMovesTheFocusAgainAfterAPauseUnlessItSteers) {
    SceneObject& probe = MakeProbe();
    SceneObject& canvas = MakeCanvas("Canvas");
    std::vector<Button*> row;
    for (int i = 0; i < 6; ++i) {
        // The buttons are 150 wide and start every 180, so they are 30 apart and the last ends at
        // 1150. Being of one size and height, they give the arrow a single neighbour in each
        // direction.
        row.push_back(&MakeButton(canvas, "B" + std::to_string(i),
                                  {100.0f + 180.0f * static_cast<float>(i), 300, 150, 100}, probe));
    }
    Frame();
    Input& input = Input::Of(process());
    UiFocus& focus = UiFocus::Of(process());
    // The first Tab only brings up the ring, on the first of the equally large buttons.
    input.FeedKey(Key::Tab, true);
    Frame();
    input.FeedKey(Key::Tab, false);
    ASSERT_EQ(focus.ring(), row[0]);
    input.FeedKey(Key::RightArrow, true);
    Frame();
    EXPECT_EQ(focus.ring(), row[1]) << "a press moves at once";
    for (int i = 0; i < 20; ++i) {
        Frame();  // a third of a second
    }
    EXPECT_EQ(focus.ring(), row[1]) << "no repeat before the pause";
    // The first repeat must fall between 20 and 26 frames after the press, and the second no later
    // than 34 frames after it.
    for (int i = 0; i < 6; ++i) {
        Frame();
    }
    EXPECT_EQ(focus.ring(), row[2]);
    for (int i = 0; i < 8; ++i) {
        Frame();
    }
    EXPECT_EQ(focus.ring(), row[3]) << "then steadily";
    input.FeedKey(Key::RightArrow, false);
    Frame();
    // While a control steers with the arrows in play, they leave the focus and hide it.
    input.NoteSteering(process().time().frameCount());
    input.FeedKey(Key::RightArrow, true);
    Frame();
    EXPECT_EQ(focus.ring(), nullptr);
    // Only the ring is hidden; the focused button is remembered, and the ring returns to it below.
    EXPECT_EQ(focus.focused(), row[3]);
    input.FeedKey(Key::RightArrow, false);
    // Play stopped, they move it again (the first press shows it).
    process().time().SetTimeScale(0);
    // Steering is noted just as before, so the stopped time alone decides that the arrow goes to
    // the focus.
    input.NoteSteering(process().time().frameCount());
    input.FeedKey(Key::RightArrow, true);
    Frame();
    EXPECT_EQ(focus.ring(), row[3]);
}

TEST_F(UiInputTest, LiftingOffTheButtonReleasesWithoutAClick) {
    LoadFixture();
    Input& input = Input::Of(process());
    input.FeedTouch(0, TouchEvent::Down, {150, 100});
    Frame();
    // The finger leaves the button and lifts within one frame. The release still goes to the
    // button that took the press, but there is no click.
    input.FeedTouch(0, TouchEvent::Move, {600, 600});
    input.FeedTouch(0, TouchEvent::Up, {600, 600});
    Frame();
    EXPECT_THAT(Calls(), ElementsAre("down", "up"));
    // A cancelled touch releases too, and never clicks.
    Calls().clear();
    input.FeedTouch(1, TouchEvent::Down, {150, 100});
    Frame();
    // The cancel comes at a point inside the button, so its position cannot be what holds back the
    // click.
    input.FeedTouch(1, TouchEvent::Cancel, {150, 100});
    Frame();
    EXPECT_THAT(Calls(), ElementsAre("down", "up"));
}

TEST_F(UiInputTest, TapInOneFrameAndTheMouseAsAFinger) {
    LoadFixture();
    Input& input = Input::Of(process());
    input.FeedTouch(0, TouchEvent::Down, {150, 100});
    input.FeedTouch(0, TouchEvent::Up, {150, 100});
    Frame();
    // Only the press is handled in the frame of a tap, so the button is seen held for at least one
    // frame.
    EXPECT_THAT(Calls(), ElementsAre("down"));
    Frame();
    // Seven entries: one down, one up and the five of the click list.
    EXPECT_EQ(Calls().size(), 7u) << "released and clicked in the next frame";
    Calls().clear();
    input.FeedMouseMove({10, 10});
    input.FeedMouseButton(true, {150, 100});
    Frame();
    EXPECT_THAT(Calls(), ElementsAre("down"));
    input.FeedMouseButton(false, {150, 100});
    Frame();
    EXPECT_EQ(Calls().size(), 7u);
}

TEST_F(UiInputTest, ButtonOnTopTakesTheTouchEvenWhenNotInteractable) {
    SceneObject& probe = MakeProbe();
    SceneObject& canvas = MakeCanvas("Canvas");
    MakeButton(canvas, "Under", {0, 0, 100, 100}, probe);
    // Same rectangle and same canvas, but created later, so it lies on top of "Under".
    Button& over = MakeButton(canvas, "Over", {0, 0, 100, 100}, probe);
    over.SetInteractable(false);
    Input& input = Input::Of(process());
    input.FeedTouch(0, TouchEvent::Down, {50, 50});
    Frame();
    input.FeedTouch(0, TouchEvent::Up, {50, 50});
    Frame();
    // A disabled button on top swallows the touch rather than letting it through to the one
    // beneath.
    EXPECT_TRUE(Calls().empty());
    over.SetInteractable(true);
    input.FeedTouch(0, TouchEvent::Down, {50, 50});
    Frame();
    input.FeedTouch(0, TouchEvent::Up, {50, 50});
    Frame();
    EXPECT_THAT(Calls(), ElementsAre("Over down", "Over up", "Over"));
}

TEST_F(UiInputTest, ScalesScreenPointsToTheCanvas) {
    LoadFixture();
    // The scale is now 2. Taken as canvas units, neither point would be inside Play's 50..250 by
    // 50..150, so the one "down" shows that the points were halved.
    Screen::Of(process()).SetSize(2560, 1440);
    Input& input = Input::Of(process());
    input.FeedTouch(0, TouchEvent::Down, {480, 280});  // canvas (240, 140): inside Play
    input.FeedTouch(1, TouchEvent::Down, {520, 100});  // canvas (260, 50): outside
    Frame();
    EXPECT_THAT(Calls(), ElementsAre("down"));
}

}  // namespace
}  // namespace fd
