// Build settings: what settings.json may hold and the messages for what it may not.

#include <fstream>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "platform/core/scene_data_error.h"
#include "platform/core/settings.h"

namespace fd::test {
namespace {

using Lines = std::vector<std::string>;

// Reads a settings text without a file; the second argument only names the source, and comes back
// as displayName(). Asking for what is absent is no error: an unknown address gives an empty
// string and a missing section an empty object.
TEST(CoreSettings, ReadsScenesAutoloadsIdentifierAndAddresses) {
    Settings s = Settings::FromJson(nlohmann::json::parse(R"({
        "appIdentifier": "org.example.day",
        "scenes": ["Menu", "Town", "Home"],
        "autoload": ["Services", "Music"],
        "addresses": {"rate": "https://example.org/rate", "more": "https://example.org/more"},
        "ads": {"policy": "fill"}
    })"),
                                    "settings.json");
    EXPECT_EQ(s.scenes(), (Lines{"Menu", "Town", "Home"}));
    EXPECT_EQ(s.autoload(), (Lines{"Services", "Music"}));
    EXPECT_EQ(s.appIdentifier(), "org.example.day");
    EXPECT_EQ(s.Address("rate"), "https://example.org/rate");
    EXPECT_EQ(s.Address("none"), "");
    // nlohmann::json turns a braced list of pairs that begin with strings into an object, so this
    // is {"policy": "fill"} and not a nested array.
    EXPECT_EQ(s.Section("ads"), nlohmann::json({{"policy", "fill"}}));
    EXPECT_EQ(s.Section("physics"), nlohmann::json::object());
    EXPECT_EQ(s.displayName(), "settings.json");
}

struct SettingsCase {
    const char* name;
    const char* json;
    // The complete list in the order reported; an extra, missing or reordered message fails the
    // case.
    Lines messages;
};

void PrintTo(const SettingsCase& c, std::ostream* os) {
    *os << c.name;
}

class CoreSettingsErrors : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(CoreSettingsErrors, NameTheFileTheKeyAndTheProblem) {
    // Caught by hand because EXPECT_THROW would not give access to the messages. If nothing is
    // thrown, the ADD_FAILURE below reports it.
    try {
        Settings::FromJson(nlohmann::json::parse(GetParam().json), "assets/settings.json");
        ADD_FAILURE() << "accepted";
    } catch (const SceneDataError& e) {
        EXPECT_EQ(e.Messages(), GetParam().messages);
    }
}

// Mistakes are collected, not reported one at a time. "EverythingAtOnce" fixes the order: unknown
// keys first, then scenes, then appIdentifier, whatever their order in the text. List entries are
// named by an index from 0, and for a duplicate it is the later one: "A", "B", "A" gives
// scenes[2]. In "SceneWithBackslash" the doubled backslash is one character on both sides, undone
// by JSON in the input and by C++ in the expected text.
INSTANTIATE_TEST_SUITE_P(
    CoreCases, CoreSettingsErrors,
    ::testing::Values(
        SettingsCase{"NoSceneList",
                     R"({"autoload": []})",
                     {"assets/settings.json: scenes: missing: the list of scenes in build order"}},
        SettingsCase{"EmptySceneList",
                     R"({"scenes": []})",
                     {"assets/settings.json: scenes: needs at least one scene"}},
        SettingsCase{"UnknownKey",
                     R"({"scenes": ["A"], "scense": ["B"]})",
                     {"assets/settings.json: scense: unknown setting"}},
        SettingsCase{"DuplicateScene",
                     R"({"scenes": ["A", "B", "A"]})",
                     {"assets/settings.json: scenes[2]: \"A\" is listed twice"}},
        SettingsCase{"SceneWithSlash",
                     R"({"scenes": ["A", "levels/B"]})",
                     {"assets/settings.json: scenes[1]: \"levels/B\" is not a plain name"}},
        SettingsCase{"SceneWithBackslash",
                     R"({"scenes": ["..\\B"]})",
                     {"assets/settings.json: scenes[0]: \"..\\B\" is not a plain name"}},
        SettingsCase{"SceneListNotAList",
                     R"({"scenes": "A"})",
                     {"assets/settings.json: scenes: expected a list of names"}},
        SettingsCase{"SceneNotAName",
                     R"({"scenes": ["A", 3, ""]})",
                     {"assets/settings.json: scenes[1]: expected a non-empty name",
                      "assets/settings.json: scenes[2]: expected a non-empty name"}},
        SettingsCase{"DuplicateAutoload",
                     R"({"scenes": ["A"], "autoload": ["K", "K"]})",
                     {"assets/settings.json: autoload[1]: \"K\" is listed twice"}},
        SettingsCase{"IdentifierNotAText",
                     R"({"scenes": ["A"], "appIdentifier": 5})",
                     {"assets/settings.json: appIdentifier: expected a text"}},
        SettingsCase{"AddressesNotAnObject",
                     R"({"scenes": ["A"], "addresses": ["x"]})",
                     {"assets/settings.json: addresses: expected an object of names to addresses"}},
        SettingsCase{"AddressNotAText",
                     R"({"scenes": ["A"], "addresses": {"rate": 3}})",
                     {"assets/settings.json: addresses.rate: expected a text"}},
        SettingsCase{
            "NotAnObject", R"(["A"])", {"assets/settings.json: expected an object of settings"}},
        SettingsCase{"EverythingAtOnce",
                     R"({"scenes": ["A", "A"], "colour": 1, "appIdentifier": false})",
                     {"assets/settings.json: colour: unknown setting",
                      "assets/settings.json: scenes[1]: \"A\" is listed twice",
                      "assets/settings.json: appIdentifier: expected a text"}}),
    [](const ::testing::TestParamInfo<SettingsCase>& info) {
        return std::string(info.param.name);
    });

// Writes `text` as settings.json of a fresh assets folder.
class CoreSettingsFile : public ::testing::Test {
protected:
    std::filesystem::path Write(const std::string& text) {
        std::filesystem::path file = folder_.path() / "settings.json";
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before a test loads the file.
        std::ofstream(file) << text;
        return file;
    }
    // googletest builds a new fixture for each test, so no test sees a settings.json written by
    // another.
    TempFolder folder_;
};

TEST_F(CoreSettingsFile, BadJsonNamesLineAndColumn) {
    auto file = Write("// build settings\n{\n  \"scenes\": [\"A\",]\n}\n");
    try {
        Settings::Load(file);
        ADD_FAILURE() << "accepted";
    } catch (const SceneDataError& e) {
        // Stops here if the count is wrong, since the next line reads the first message.
        ASSERT_EQ(e.Messages().size(), 1u);
        // rfind with position 0 matches only at the start. The path, line, column and "bad JSON"
        // are fixed by this, while the parser's own wording after them is left open.
        EXPECT_EQ(e.Messages()[0].rfind(file.string() + ":3:18: bad JSON: ", 0), 0u)
            << e.Messages()[0];
    }
}

TEST_F(CoreSettingsFile, CommentsAreAllowed) {
    // Covers both comment forms, a line comment ahead of the object and a block comment inside it.
    auto file = Write("// build settings\n{\n  /* in order */ \"scenes\": [\"A\"]\n}\n");
    EXPECT_EQ(Settings::Load(file).scenes(), Lines{"A"});
}

TEST_F(CoreSettingsFile, AMissingFileIsNamed) {
    try {
        // Nothing has written this file. The failure has to arrive as a SceneDataError with the
        // full path, just as bad content does.
        Settings::Load(folder_.path() / "nope.json");
        ADD_FAILURE() << "accepted";
    } catch (const SceneDataError& e) {
        EXPECT_EQ(e.Messages(),
                  Lines{(folder_.path() / "nope.json").string() + ": cannot read the file"});
    }
}

// Starting an Environment reads settings.json from its assets folder, and a mistake there leaves
// the constructor as an exception, so no half-started environment remains.
TEST_F(CoreSettingsFile, AnEnvironmentWithBadSettingsDoesNotStart) {
    // The key is close to "autoload" but not a known setting; the path is kept for the expected
    // message.
    auto file = Write(R"({"scenes": ["A"], "autoplay": true})");
    TypeCatalog catalog;
    // The catalog and the data folder are declared outside the try block, so they would outlive
    // the environment if it did start.
    TempFolder data;
    EnvironmentOptions options;
    options.assetsDir = folder_.path();
    options.dataDir = data.path();
    // Both log outputs are off, so the test writes neither to the console nor to a log file.
    options.logToConsole = false;
    options.logToFile = false;
    try {
        Environment env(catalog, options);
        ADD_FAILURE() << "started";
    } catch (const SceneDataError& e) {
        EXPECT_EQ(e.Messages(), Lines{file.string() + ": autoplay: unknown setting"});
    }
}

}  // namespace
}  // namespace fd::test
