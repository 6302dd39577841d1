// Scene data read from the binary form the build bakes: the same values as the text, never a
// stale or damaged file's, the same errors for bad text, and one parse per file and text for
// every game a program run starts.

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/environment.h"
#include "platform/core/json_binary.h"
#include "platform/core/json_file.h"
#include "platform/core/process.h"
#include "platform/core/reflection.h"
#include "platform/core/scene_data_error.h"
#include "platform/core/scene_manager.h"
#include "support/test_game.h"

namespace fd::test {
namespace {

using Json = nlohmann::json;

// The value with the kind of every number spelled out: 3, 3u and 3.0 compare equal as JSON, but
// the loader's codecs tell them apart.
std::string Exactly(const Json& j) {
    switch (j.type()) {
        case Json::value_t::number_integer:
            return "i" + j.dump();
        case Json::value_t::number_unsigned:
            return "u" + j.dump();
        case Json::value_t::number_float:
            return "f" + j.dump();
        case Json::value_t::array: {
            std::string out = "[";
            for (const Json& item : j) {
                out += Exactly(item) + ",";
            }
            return out + "]";
        }
        case Json::value_t::object: {
            std::string out = "{";
            for (const auto& [key, item] : j.items()) {
                out += Json(key).dump() + ":" + Exactly(item) + ",";
            }
            return out + "}";
        }
        default:
            return j.dump();
    }
}

const char* const kTexts[] = {
    "null",
    "[true, false, 0, -0, 7, -7, 18446744073709551615, -9223372036854775808, 0.5, -1e-300, 1.0]",
    R"({"name": "Caf\u00e9 \"at\" \\ noon\n", "empty": "", "nul": "a\u0000b", "":  1})",
    R"({"objects": [{"name": "A", "children": [{"name": "B", "components": []}], "at": {}}]})",
    "// a comment\n{ /* inside */ \"z\": 1, \"a\": [[], [[]], {}], \"m\": {\"y\": null} }",
};

TEST(BakedSceneData, ReadsBackEveryValueExactlyAsTheTextParses) {
    for (const char* text : kTexts) {
        const Json parsed = ParseJsonText(text, "case");
        const std::optional<std::string> baked = EncodeJsonBinary(parsed, text);
        ASSERT_TRUE(baked) << text;
        const std::optional<Json> read = DecodeJsonBinary(*baked, text);
        ASSERT_TRUE(read) << text;
        EXPECT_EQ(Exactly(*read), Exactly(parsed)) << text;
    }
}

TEST(BakedSceneData, IsRefusedForAnyOtherTextOrWhenDamaged) {
    const std::string text = kTexts[3];
    const std::string baked = EncodeJsonBinary(ParseJsonText(text, "case"), text).value();
    // One character changed, one added: the form belongs to another text.
    std::string edited = text;
    edited[edited.find('A')] = 'C';
    EXPECT_FALSE(DecodeJsonBinary(baked, edited));
    EXPECT_FALSE(DecodeJsonBinary(baked, text + " "));
    // Every cut short file, and every single byte changed after the header, is refused or
    // reads some value, and never reads past the end (the sanitizer build checks).
    for (size_t n = 0; n < baked.size(); ++n) {
        EXPECT_FALSE(DecodeJsonBinary(std::string_view(baked).substr(0, n), text)) << n;
    }
    for (size_t at = 24; at < baked.size(); ++at) {
        for (char to : {'\0', '\x7f', '\xff'}) {
            std::string damaged = baked;
            damaged[at] = to;
            (void)DecodeJsonBinary(damaged, text);
        }
    }
    EXPECT_FALSE(DecodeJsonBinary(baked + "x", text));
}

// An assets folder with one scene and one prefab, and a baked folder beside it.
class BakedSceneFiles : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(assets_.path() / "scenes");
        std::filesystem::create_directories(assets_.path() / "prefabs");
        std::ofstream(assets_.path() / "settings.json") << R"({"scenes": ["A"]})";
        std::filesystem::create_directories(baked_.path() / "scenes");
        std::filesystem::create_directories(baked_.path() / "prefabs");
    }

    std::filesystem::path SceneFile() const { return assets_.path() / "scenes" / "A.scene.json"; }
    std::filesystem::path BakedScene() const {
        return baked_.path() / "scenes" / "A.scene.json.bin";
    }

    void WriteScene(const std::string& text) { std::ofstream(SceneFile()) << text; }
    // Bakes `data` as if made from `text`: a baked file that is used shows by its other data.
    void Bake(const Json& data, const std::string& text) {
        const std::string bytes = EncodeJsonBinary(data, text).value();
        std::ofstream(BakedScene(), std::ios::binary) << bytes;
    }

    std::unique_ptr<Environment> Env() {
        EnvironmentOptions options;
        options.assetsDir = assets_.path();
        options.dataDir = data_.path() / std::to_string(++environments_);
        options.bakedDir = baked_.path();
        options.logToConsole = false;
        options.logToFile = false;
        return std::make_unique<Environment>(catalog_, options);
    }

    TypeCatalog catalog_;
    TempFolder assets_, baked_, data_;
    int environments_ = 0;
};

// Each step writes a new text: a text already read in this run is not read again.
TEST_F(BakedSceneFiles, TheBakedFormIsUsedOnlyWhileItMatchesTheText) {
    const auto named = [](const std::string& name) {
        return R"({"objects": [{"name": ")" + name + R"("}]})";
    };
    const Json marked = Json::parse(named("FromBaked"));
    // Missing: the text.
    WriteScene(named("Text1"));
    EXPECT_EQ(Env()->SceneData("A")["objects"][0]["name"], "Text1");
    // Made from the present text: the baked data.
    WriteScene(named("Text2"));
    Bake(marked, named("Text2"));
    EXPECT_EQ(Env()->SceneData("A")["objects"][0]["name"], "FromBaked");
    // The text edited since: the text.
    WriteScene(named("Text3"));
    EXPECT_EQ(Env()->SceneData("A")["objects"][0]["name"], "Text3");
    // Damaged: the text.
    WriteScene(named("Text4"));
    std::string bytes = EncodeJsonBinary(marked, named("Text4")).value();
    bytes.resize(bytes.size() - 3);
    std::ofstream(BakedScene(), std::ios::binary | std::ios::trunc) << bytes;
    EXPECT_EQ(Env()->SceneData("A")["objects"][0]["name"], "Text4");
}

TEST_F(BakedSceneFiles, BadTextGivesItsErrorWhateverWasBaked) {
    const std::string good = R"({"objects": []})";
    Bake(Json::parse(good), good);
    WriteScene("{\n  \"objects\": [,]\n}\n");
    try {
        Env()->SceneData("A");
        ADD_FAILURE() << "accepted";
    } catch (const SceneDataError& e) {
        ASSERT_EQ(e.Messages().size(), 1u);
        EXPECT_EQ(e.Messages()[0].rfind(SceneFile().string() + ":2:15: bad JSON: ", 0), 0u)
            << e.Messages()[0];
    }
    std::filesystem::remove(SceneFile());
    try {
        Env()->SceneData("A");
        ADD_FAILURE() << "accepted";
    } catch (const SceneDataError& e) {
        EXPECT_EQ(e.Messages(),
                  std::vector<std::string>{SceneFile().string() + ": cannot read the file"});
    }
}

// The scene builder's messages name file, object and field the same from either form.
TEST_F(BakedSceneFiles, BadDataGivesTheSameMessagesFromTheBakedForm) {
    const std::string text = R"({"objects": [{"name": "Root", "children": [
        {"name": "Leaf", "components": [{"type": "Nowhere", "speed": 2}]},
        {"name": "Other", "parent": "#missing"}]}]})";
    const auto messages = [this] {
        auto env = Env();
        Process process(*env);
        try {
            process.scenes().LoadNow("A");
        } catch (const SceneDataError& e) {
            return e.Messages();
        }
        return std::vector<std::string>{"loaded"};
    };
    WriteScene(text);
    const std::vector<std::string> fromText = messages();
    ASSERT_FALSE(fromText.empty());
    EXPECT_NE(fromText[0].find(SceneFile().string() + ":/Root/Leaf"), std::string::npos)
        << fromText[0];
    // The same data under a new text (a comment added), read from its baked form.
    const std::string edited = text + "\n// edited\n";
    WriteScene(edited);
    Bake(ParseJsonText(edited, "edited"), edited);
    EXPECT_EQ(messages(), fromText);
}

TEST_F(BakedSceneFiles, GamesOfOneRunShareTheDataUntilTheTextChanges) {
    WriteScene(R"({"objects": [{"name": "First"}]})");
    auto first = Env();
    const Json& firstData = first->SceneData("A");
    auto second = Env();
    EXPECT_EQ(&second->SceneData("A"), &firstData);
    WriteScene(R"({"objects": [{"name": "Second"}]})");
    auto third = Env();
    EXPECT_EQ(third->SceneData("A")["objects"][0]["name"], "Second");
    // What the earlier games read stays theirs.
    EXPECT_EQ(firstData["objects"][0]["name"], "First");
    EXPECT_EQ(second->SceneData("A")["objects"][0]["name"], "First");
}

// The build bakes every scene and prefab of the game's assets from their present text.
TEST(BakedSceneData, TheBuildBakedEveryAssetFromItsPresentText) {
    const std::filesystem::path exe = FD_FAMILYDAY_EXE;
    const std::filesystem::path baked = exe.parent_path() / "baked";
    const std::filesystem::path assets = FD_SOURCE_ASSETS;
    int files = 0;
    for (const char* folder : {"scenes", "prefabs"}) {
        for (const auto& entry : std::filesystem::directory_iterator(assets / folder)) {
            const std::string text = ReadTextFile(entry.path(), "asset");
            std::ifstream in(baked / folder / (entry.path().filename().string() + ".bin"),
                             std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), {}};
            const std::optional<Json> read = DecodeJsonBinary(bytes, text);
            ASSERT_TRUE(read) << entry.path() << " is not baked from its present text";
            EXPECT_EQ(Exactly(*read), Exactly(ParseJsonText(text, "asset"))) << entry.path();
            ++files;
        }
    }
    EXPECT_GE(files, 2);
}

}  // namespace
}  // namespace fd::test
